#pragma once

#include <QString>
#include <QStringList>

// State that the panels share for the whole run of the program.
namespace lotto {

// Stop flag of the drawing; also reports a failed read of a game file.
inline bool abbruch = false;
// The current game, chosen with "Spiel beginnen".
inline QString spielname;
// The data folder with its trailing separator; empty until the game list is first filled.
inline QString datenpfad;
// Lines of the last game file read, index 0 here is the first line.
inline QStringList zeilen;

} // namespace lotto
