#pragma once

#include "reihenrechnung.h"
#include "tippdateilesen.h"

#include <QByteArray>

// What the command line prints, as text or as one JSON object on one line, in UTF-8.
namespace reihenprogramm {

// "Basiszahl: 618", then with star signs "Tierkreis: …", "Chinesisch: …", "Planet: …",
// "Haus: …", "Element: …", then twelve lines: the row's index (2 places), its ordinal
// number (8 places) and its Tipptext, separated by two blanks:
// " 1         2   1, 2, 3, 4, 5, 7,".
QByteArray textausgabe(const Ergebnis& e);

// {"basiszahl": "618", "sternzeichen": null or {"tierkreis", "chinesisch", "planet", "haus",
// "element"}, "reihen": [{"ordnungsnummer": 2, "zahlen": [1, 2, 3, 4, 5, 7]}, …]}; the base
// number is a digit string of any length, so it stays text.
QByteArray jsonausgabe(const Ergebnis& e);

// One line per decoded line, laid out as the rows above; "-" stands in the ordinal's place
// when the text is no row.
QByteArray dateitextausgabe(const QList<Dateireihe>& reihen);

// {"reihen": [{"text": " 1, 2, 3, 4, 5, 7,", "zahlen": [1, 2, 3, 4, 5, 7], "ordnungsnummer": 2}, …]}:
// "zahlen" only when the text is a Tipptext, "ordnungsnummer" only when its numbers form a row.
QByteArray dateijsonausgabe(const QList<Dateireihe>& reihen);

} // namespace reihenprogramm
