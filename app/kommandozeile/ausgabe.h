#pragma once

#include "pruefen/ziehungsdatei.h"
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

// A row to check against draws: its text as shown, and its numbers when it is a row.
struct Pruefreihe {
    QString text;
    std::optional<ziehung::Reihe> zahlen;
};

// "Gewinnzahlen: 3 17 22 30 41 49; Superzahl: 7; Endziffer: 7 (die Superzahl zählt)", then one
// line a row: its index (2 places), its text and its result ("5 Treffer + Superzahl,
// Gewinnklasse 3"), separated by two blanks; "keine Reihe" for a text that is none.
QByteArray pruefungstextausgabe(const QList<Pruefreihe>& reihen, const pruefung::Ziehung& ziehung,
                                std::optional<int> endziffer);

// {"ziehung": {"zahlen", "superzahl", "endziffer", "superzahlzaehlt"}, "reihen": [{"text",
// "zahlen", "treffer", "trefferzahlen", "superzahl", "klasse"}, …]}; for a text that is no row
// "zahlen" and the rest are null, as is "klasse" below class 9 and a missing Superzahl.
QByteArray pruefungsjsonausgabe(const QList<Pruefreihe>& reihen, const pruefung::Ziehung& ziehung,
                                std::optional<int> endziffer);

// Over the draws of the period: "Ziehungen: 5234 vom 05.01.2000 bis 28.12.2024; Endziffer: 7",
// "Zeitraum: alle Ziehungen, nach den heutigen Gewinnklassen, …", then a table: per row the
// draws with 3, 4, 5 and 6 hits, the draws in each prize class 1..9 and the best result.
QByteArray ziehungentextausgabe(const QList<Pruefreihe>& reihen, const pruefung::Ziehungsdaten& daten,
                                const pruefung::Zeitraum& zeitraum, std::optional<int> endziffer);

// {"ziehungen": {"anzahl", "erste", "letzte", "zeitraum", "ab", "endziffer", "uebersprungen": [{"zeile",
// "grund"}, …], "uebersprungenzahl", "wiederholt": [{"zeile", "grund"}, …], "wiederholtzahl"}, "reihen":
// [{"text", "zahlen", "treffer": [draws with 0..6 hits], "klassen": [draws in class 1..9], "bestes":
// {"klasse", "treffer", "datum"}, "gewinne": [{"datum", "zahlen", "superzahl", "treffer", "klasse"}, …]},
// …]}; the counts over the period's draws.
QByteArray ziehungenjsonausgabe(const QList<Pruefreihe>& reihen, const pruefung::Ziehungsdaten& daten,
                                const pruefung::Zeitraum& zeitraum, std::optional<int> endziffer);

// How often each number was drawn in the period: "Ziehungen: …", "Zeitraum: …", then
// "Zahl  Anzahl  zuletzt" and one line a number: " 1     612  22.07.2026" ("-" for never).
QByteArray haeufigkeitstextausgabe(const pruefung::Ziehungsdaten& daten, const pruefung::Zeitraum& zeitraum);
// {"ziehungen": {"anzahl", "erste", "letzte", "zeitraum", "ab"}, "zahlen": [{"zahl", "anzahl",
// "zuletzt"}, …]}; "zuletzt" null for a number never drawn.
QByteArray haeufigkeitsjsonausgabe(const pruefung::Ziehungsdaten& daten, const pruefung::Zeitraum& zeitraum);

} // namespace reihenprogramm
