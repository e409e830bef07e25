#pragma once

#include "personal/persdaten.h"
#include "store/einstellungen.h"
#include "tippreihen/reihen.h"

#include <QString>
#include <array>
#include <optional>

// The twelve rows of the personal data without a window: the base number as "weiter zur
// Ziehung" works it out and the rows the drawing records for its ordinal numbers.
namespace reihenprogramm {

// One tip row as the drawing records it.
struct Tippreihe {
    qint32 ordnungsnummer = 0;
    // None for an ordinal outside 1..13,983,816: the drawing never meets it.
    std::optional<ziehung::Reihe> zahlen;
    // The row's comma list turned into its Tipptext; empty when the drawing meets no row.
    QString tipptext;
};

// The rows of twelve ordinals, in the order of their indices (index 0 is row 1). The one
// place where the command line turns ordinals into rows: hand it the ordnungsnummern of a
// persdaten::Daten after a base number that went through.
std::array<Tippreihe, 12> tippreihen(const std::array<qint32, 12>& ordnungsnummern);

// The base number as "weiter zur Ziehung" runs it, with no one to ask: a ticked datum
// without entry is answered "Nein", so it is left out and its box unticked. False when no
// base number could be made.
bool basiszahlermitteln(persdaten::Daten& daten);

// The five star-sign boxes, under the labels the panel gives them.
struct Sternzeichen {
    QString tierkreis;
    QString chinesisch;
    QString planet;
    QString haus;
    QString element;
};

struct Ergebnis {
    QString basiszahl;
    // Only when "Sternbildangaben verwenden" is ticked.
    std::optional<Sternzeichen> sternzeichen;
    std::array<Tippreihe, 12> reihen;
};

// What a successful base number left in the data: the shown number, the star signs when
// they are used, and the twelve rows.
Ergebnis ergebnis(const persdaten::Daten& daten);

// Loads a game's stored record as opening the panel does. The name must be a valid game
// name that names a game of the settings file, and the file must be readable: otherwise
// nothing is loaded and the German reason comes back.
std::optional<QString> spielladen(persdaten::Daten& daten, einstellungen::Speicher& speicher,
                                  const QString& spiel);

} // namespace reihenprogramm
