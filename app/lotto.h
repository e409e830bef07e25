#pragma once

#include "basis/zufall.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace lotto {

// What the panels and the drawing share for the whole run of the program. The main
// window owns one and hands it by reference to the panels and the drawing run; tests
// make their own.
struct Zustand {
    // The user stopped the drawing: "Ziehung abbrechen", Ende or Esc. Nothing else sets it:
    // a failed step tells its caller by what it returns.
    bool abbruch = false;
    // Ende was clicked, or the window closed while a drawing ran.
    bool endeklick = false;
    // The current game, chosen with "Spiel beginnen": the game every panel loads, stores and draws.
    QString spielname;
    // The data folder with its trailing separator; empty until the game list is first filled.
    QString datenpfad;
    // The ordinals of the twelve tip rows, from the last base number worked out; index 0 is row 1.
    std::array<qint32, 12> ordnungsnummern{};
    // The twelve rows of the current game as the tip display decoded them, which the print
    // page prints. Index 0 is row 1.
    std::array<QString, 12> tippreihen{};
    // Which hint the hint window shows: 0, 1, 2 at the start of a drawing, 6 for rows made without star
    // signs.
    qint16 hinweisnum = 0;
    // The program's one sequence of random numbers, for the balls of the drawing only.
    Zufall zufall{programmsaat};
};

} // namespace lotto
