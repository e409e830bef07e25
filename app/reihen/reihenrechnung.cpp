/*
 * Works out the twelve rows for the command line from a single Daten object. spielladen can fill
 * it from the store, basiszahlermitteln then computes in place, and ergebnis reads the finished
 * texts and passes the ordinals to tippreihen. Nothing is kept here between calls, so ergebnis is
 * meaningful only after basiszahlermitteln returned true on the same object.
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
        // An ordinal without a row, such as 0, still keeps its place in the array, so index r
        // stays row r + 1.
        t.zahlen = ziehung::reihe(t.ordnungsnummer);
        // As the drawing run does: the comma list the walk records, then its Tipptext.
        if (t.zahlen)
            t.tipptext = ziehung::tipptext(ziehung::kommaliste(*t.zahlen));
    }
    return reihen;
}

bool basiszahlermitteln(Daten& daten) {
    return daten.basiszahlermitteln([](const QString&) { return Antwort::nein; });
}

Ergebnis ergebnis(const Daten& daten) {
    Ergebnis e;
    e.basiszahl = daten.text(Txtbasiszahl);
    if (daten.angekreuzt(Chhoroskop)) {
        e.sternzeichen =
            Sternzeichen{daten.text(Txthoroeuro), daten.text(Txthorochin), daten.text(Txthoroplanet),
                         daten.text(Txthorohaus), daten.text(Txthoroelement)};
    }
    e.reihen = tippreihen(daten.ordnungsnummern);
    return e;
}

std::optional<QString> spielladen(Daten& daten, const QString& spiel) {
    // A name that could not be a game must not become part of a settings key.
    if (!datenordner::spielnamegueltig(spiel))
        return u"Ungültiger Spielname: „%1“."_s.arg(spiel);
    const QStringList spiele =
        spielliste::spiele(einstellungen::abschnittlesen(spielliste::anwendung, spielliste::abschnitt));
    // Case counts, as the name becomes the first part of the keys read below: with "Anna" stored,
    // "anna" is refused.
    if (!spiele.contains(spiel, Qt::CaseSensitive))
        return u"Das Spiel „%1“ gibt es nicht."_s.arg(spiel);
    daten.laden([&](const QString& feld) { return spielliste::feldgespeichert(spiel, feld); });
    return std::nullopt;
}

} // namespace reihenprogramm
