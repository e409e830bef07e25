#pragma once

#include <QString>
#include <QStringList>
#include <array>

// State that the panels share for the whole run of the program.
namespace lotto {

// Stop flag of the drawing; also reports a failed read of a game file.
inline bool abbruch = false;
// The current game, chosen with "Spiel beginnen".
inline QString spielname;
// The data folder with its trailing separator; empty until the game list is first filled.
inline QString datenpfad;
// The ordinals of the twelve tip rows, from the last base number worked out; index 0 is row 1.
inline std::array<qint32, 12> ordnungsnummern{};
// The twelve rows of the drawing: comma lists while it runs, then Tipptexts; after the
// tip display the rows it decoded, which the print page prints. Index 0 is row 1.
inline std::array<QString, 12> tippreihen{};
// Lines of the last game file read, index 0 here is the first line.
inline QStringList zeilen;
// Which hint the hint window shows: 0, 1, 2 at the start of a drawing, 6 for rows made without star signs.
inline qint16 hinweisnum = 0;

} // namespace lotto
