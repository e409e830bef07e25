/*
 * Works out the rows from personal data, taken either from a stored game or from the options of
 * the call. Both ways fill the same Daten object and must find a base number before the result is
 * taken from it. The rows are then printed or, when the call names something to check against,
 * handed to the check. The day to reckon with is settled first, because Daten depends on it.
 */
#include "modi.h"
#include "personal/datum.h"
#include "reihenrechnung.h"
#include "store/einstellungen.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace persdaten;

namespace reihenprogramm {

namespace {

// Ticks and fills as a user would, in the panel's order; the birthday as leaving its box
// normalises it. A German reason when the data cannot be entered so.
std::optional<QString> eintragen(Daten& daten, const QCommandLineParser& parser, const Optionen& optionen) {
    QList<Angabe> gegeben;
    // optionen.angaben and angaben() run in parallel: place i of one belongs to place i of the
    // other. Reordering only one would put values into the wrong fields.
    for (qsizetype i = 0; i < angaben().size(); ++i) {
        if (parser.isSet(optionen.angaben[i]))
            gegeben.append(angaben()[i]);
    }
    // Sorting by field makes the result independent of the order in which the options were typed.
    std::sort(gegeben.begin(), gegeben.end(),
              [](const Angabe& a, const Angabe& b) { return a.feld < b.feld; });
    for (const Angabe& a : gegeben) {
        const QString wert = parser.value(a.name);
        daten.ankreuzen(a.kasten, true);
        daten.textsetzen(a.feld, wert);
        if (a.feld == Txtgeburtstag) {
            daten.fokusverlust();
            // Leaving the box empties it when it holds no date.
            if (daten.text(Txtgeburtstag).isEmpty())
                return u"Ungültiges Datum für --geburtstag: „%1“."_s.arg(wert);
        }
    }
    if (parser.isSet(optionen.sternzeichen)) {
        // The box can be ticked only while the birthday box holds a valid date.
        if (!daten.aktiv(Chhoroskop))
            return u"--sternzeichen braucht einen gültigen --geburtstag."_s;
        daten.ankreuzen(Chhoroskop, true);
    }
    return std::nullopt;
}

} // namespace

Ausgang datenreihen(const QCommandLineParser& parser, const Optionen& optionen, QDate heute,
                    const Pruefauftrag& auftrag) {
    // Must come before Daten is built: the lambda below copies heute, so a later change would not
    // reach it. The given text is itself read with the caller's day as reference.
    if (parser.isSet(optionen.heute)) {
        const QString text = parser.value(optionen.heute);
        const std::optional<QDate> tag = datum::lesen(text, heute);
        if (!tag)
            return fehler(u"Ungültiges Datum für --heute: „%1“."_s.arg(text));
        heute = *tag;
    }
    Daten daten([heute] { return heute; });

    if (parser.isSet(optionen.spiel)) {
        const QString spiel = parser.value(optionen.spiel);
        // The stored details stand for themselves; a property given as well is refused rather than
        // mixed in or silently dropped.
        for (const QCommandLineOption& o :
             optionen.angaben + QList<QCommandLineOption>{optionen.sternzeichen}) {
            if (parser.isSet(o))
                return fehler(
                    u"--spiel liest die gespeicherten Angaben des Spiels und lässt sich nicht mit %1 "
                    u"verbinden."_s.arg(optionsname(o.names().last())));
        }
        // Opened only on this way, so a call with its own details does not touch the settings.
        einstellungen::Speicher speicher;
        if (const auto grund = spielladen(daten, speicher, spiel))
            return fehler(*grund);
        if (!basiszahlermitteln(daten))
            return fehler(
                u"Aus den Angaben des Spiels „%1“ lässt sich keine Basiszahl ermitteln."_s.arg(spiel));
    } else {
        bool etwas = false;
        for (const QCommandLineOption& o : optionen.angaben)
            etwas = etwas || parser.isSet(o);
        // --sternzeichen alone passes here on purpose: eintragen then gives the more exact message
        // that a birthday is needed.
        if (!etwas && !parser.isSet(optionen.sternzeichen))
            return fehler(u"Keine Angaben: bitte mindestens eine Eigenschaft (etwa --vorname), --spiel oder "
                          u"--datei angeben (Hilfe: %1 --help)."_s.arg(programm));
        // Checked before anything is entered, so an option without the one it depends on gets its
        // own message.
        for (const Abhaengig& a : abhaengige()) {
            if (parser.isSet(a.name) && !parser.isSet(a.haupt))
                return fehler(u"--%1 gilt nur zusammen mit --%2."_s.arg(a.name, a.haupt));
        }
        if (const auto grund = eintragen(daten, parser, optionen))
            return fehler(*grund);
        if (!basiszahlermitteln(daten))
            return fehler(u"Aus diesen Angaben lässt sich keine Basiszahl ermitteln."_s);
    }
    // Both ways have found a base number by now; either one returns early with an error otherwise.
    const Ergebnis e = ergebnis(daten);
    if (auftrag.gegeben()) {
        QList<Pruefreihe> reihen;
        // Rows without numbers are passed on too, so the places in the check stay those of the
        // plain list.
        for (const Tippreihe& t : e.reihen)
            reihen.append({t.tipptext, t.zahlen});
        return pruefausgabe(reihen, auftrag, parser.isSet(optionen.json));
    }
    return {0, parser.isSet(optionen.json) ? jsonausgabe(e) : textausgabe(e), {}, {}};
}

} // namespace reihenprogramm
