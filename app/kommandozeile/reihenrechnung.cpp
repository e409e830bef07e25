/*
 * Gives the command line its twelve rows by driving a persdaten::Daten the way the panel would,
 * leaving the arithmetic to persdaten and ziehung. That Daten is the only state the steps share:
 * spielladen can fill it, basiszahlermitteln works on it, and ergebnis then reads it. Ask ergebnis
 * only after basiszahlermitteln returned true.
 */
#include "reihenrechnung.h"

#include "store/datenordner.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"

using namespace Qt::StringLiterals;
using namespace persdaten;

namespace reihenprogramm {

std::array<Tippreihe, 12> tippreihen(const std::array<qint32, 12>& ordnungsnummern) {
    std::array<Tippreihe, 12> reihen;
    for (std::size_t r = 0; r < reihen.size(); ++r) {
        Tippreihe& t = reihen[r];
        t.ordnungsnummer = ordnungsnummern[r];
        t.zahlen = ziehung::reihe(t.ordnungsnummer);
        // As the drawing run does: the comma list the walk records, then its Tipptext.
        if (t.zahlen)
            t.tipptext = ziehung::tipptext(ziehung::kommaliste(*t.zahlen));
    }
    return reihen;
}

bool basiszahlermitteln(Daten& daten) {
    // With "nein" as the constant answer no empty field ends the run; on false the ordinals keep
    // their earlier values.
    return daten.basiszahlermitteln([](const QString&) { return Antwort::nein; });
}

Ergebnis ergebnis(const Daten& daten) {
    Ergebnis e;
    e.basiszahl = daten.text(Txtbasiszahl);
    if (daten.angekreuzt(Chhoroskop)) {
        // All five are QStrings filled by position, so a swapped pair would still compile.
        e.sternzeichen =
            Sternzeichen{daten.text(Txthoroeuro), daten.text(Txthorochin), daten.text(Txthoroplanet),
                         daten.text(Txthorohaus), daten.text(Txthoroelement)};
    }
    e.reihen = tippreihen(daten.ordnungsnummern);
    return e;
}

std::optional<QString> spielladen(Daten& daten, einstellungen::Speicher& speicher, const QString& spiel) {
    // A name that could not be a game must not become part of a settings key.
    if (!datenordner::spielnamegueltig(spiel))
        return u"Ungültiger Spielname: „%1“."_s.arg(spiel);
    // One reading serves both the name check and the record.
    const auto eintraege = speicher.abschnitt(spielliste::abschnitt);
    if (!eintraege)
        return u"Die Einstellungsdatei „%1“ lässt sich nicht lesen."_s.arg(speicher.pfad());
    if (!spielliste::spiele(*eintraege).contains(spiel, Qt::CaseSensitive))
        return u"Das Spiel „%1“ gibt es nicht."_s.arg(spiel);
    daten.laden(spielliste::satz(*eintraege, spiel));
    // Empty means success, so a caller's plain truth test is true on failure.
    return std::nullopt;
}

} // namespace reihenprogramm
