#pragma once

#include "tippreihen/reihen.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

// The Auslosung: the walk over all rows in lexicographic order that records the
// twelve rows whose ordinal numbers were worked out from the personal data.
namespace ziehung {

inline constexpr qint32 blitzabstand = 500'000;
inline constexpr float erfassungszuwachs = 7.0f;

struct Auslosungsrueckrufe {
    // At the start of each pass of the a- and the b-loop: handle pending events.
    std::function<void()> ereignisse;
    // Every 500,000th row.
    std::function<void()> blitz;
    // Row r (1..12) has just been recorded in tippreihen and gesamtstand has grown;
    // n is the announced tip number (N before it is raised: 2 for the first row
    // recorded, 13 for the twelfth). Shows the announcement and the bars and
    // handles pending events.
    std::function<void(int r, int n)> erfasst;
};

struct Auslosungsergebnis {
    qint32 zaehler = 0; // ordinal number of the last row looked at
    int erfasst = 0;    // rows recorded
    bool abgebrochen = false;
};

// Walks the rows, writing the comma list of row r into tippreihen[r-1] when the
// count meets ordnungsnummern[r-1], and adding 7 to gesamtstand for each. Leaves
// when abbruch is set (looked at in every loop, after every callback), when all
// twelve are recorded, or after the last row. The ordinal numbers are copied at the
// start; the flag is read through the reference, so a callback may set it. The loop
// over the last number allocates nothing.
Auslosungsergebnis auslosung(const Ordnungsnummern& ordnungsnummern, const bool& abbruch, float& gesamtstand,
                             Tippreihen& tippreihen, const Auslosungsrueckrufe& rueckrufe);

// The status text before the walk: tip 1 and its ordinal number.
QString anfangsansage(const Ordnungsnummern& ordnungsnummern);

// The status text after row r was recorded as the n-th announcement (n as passed to
// erfasst); empty after the twelfth recorded row, which is not announced.
QString ansage(int r, int n, const Ordnungsnummern& ordnungsnummern);

// Width of the phase bar in the Auslosung for N after it was raised; from 13 on it
// is wider than the frame, which clips it.
double auslosungsbalken(int n);

} // namespace ziehung
