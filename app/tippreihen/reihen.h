#pragma once

#include "personal/basiszahl.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// Tip rows of "6 aus 49" and their two text forms.
namespace ziehung {

// Six numbers 1..49, strictly ascending.
using Reihe = std::array<int, 6>;

// The twelve rows of a game; index 0 is row 1.
using Ordnungsnummern = std::array<qint32, 12>;
using Tippreihen = std::array<QString, 12>;

inline constexpr qint32 reihenzahl = basiszahl::reihenzahl;

// Whether the six numbers form a row: 1 <= a < b < ... < f <= 49.
bool istreihe(const Reihe& reihe);

// The row with this ordinal number (1 = 1,2,3,4,5,6, lexicographic order);
// none outside 1..13,983,816.
std::optional<Reihe> reihe(qint32 ordnungsnummer);

// The ordinal number of a row; 0 for six numbers that are no row.
qint32 ordnungsnummer(const Reihe& reihe);

// "3,17,22,30,41,49,": each number in decimal followed by a comma.
QString kommaliste(const Reihe& reihe);

// The 18-character form " 3,17,22,30,41,49,": the list cut after each comma,
// a piece of two characters gets a blank in front. Empty gives empty.
QString tipptext(const QString& kommaliste);
inline constexpr int tipptextlaenge = 18;

// The six numbers a Tipptext shows (tens digit or blank, units digit, comma, six times),
// whether or not they form a row; none for any other text.
std::optional<std::array<int, 6>> tipptextzahlen(const QString& text);

// The row a Tipptext shows; none for any other text and for six numbers that are no row.
std::optional<Reihe> tipptextreihe(const QString& text);

} // namespace ziehung
