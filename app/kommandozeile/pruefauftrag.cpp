/*
 * Turns the options for checking and counting into one Pruefauftrag and later picks the output
 * that belongs to it. First the combinations of options are checked, then the period is read, and
 * only then are the numbers of a draw parsed or a file of draws loaded, so a contradictory call
 * fails before the draws are read. Errors travel in the field fehler, not as exceptions; callers
 * look at it before they use the rest. Skipped or repeated lines are no error and are collected as
 * hints.
 */
#include "pruefauftrag.h"

#include "modi.h"
#include "personal/datum.h"
#include "pruefen/ziehungsablage.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace reihenprogramm {

namespace {

// The period as --zeitraum names it; the reason when it names none. "erstellung" reads the
// creation date of the rows of --spiel.
std::optional<QString> zeitraumlesen(const QCommandLineParser& parser, const Optionen& optionen, QDate heute,
                                     pruefung::Zeitraum& zeitraum) {
    // Without the option the period keeps the value it was given when the Pruefauftrag was
    // created.
    if (!parser.isSet(optionen.zeitraum))
        return std::nullopt;
    const QString text = parser.value(optionen.zeitraum).trimmed();
    // The three keywords are compared exactly, apart from blanks around them, and come before the
    // attempt to read a date; "Alle" with a capital letter is not taken as the keyword.
    if (text == u"alle"_s) {
        zeitraum = {pruefung::Zeitraumart::alle, {}};
    } else if (text == u"klassen"_s) {
        zeitraum = {pruefung::Zeitraumart::heutigeklassen, {}};
    } else if (text == u"erstellung"_s) {
        // The creation date belongs to a stored game, so there is nothing to look up without
        // --spiel.
        if (!parser.isSet(optionen.spiel))
            return u"--zeitraum erstellung gilt nur zusammen mit --spiel."_s;
        const QString spiel = parser.value(optionen.spiel);
        einstellungen::Speicher speicher;
        const std::optional<spielliste::Satz> satz = spielliste::satzlesen(speicher, spiel);
        if (!satz)
            return u"Die Einstellungsdatei „%1“ lässt sich nicht lesen."_s.arg(speicher.pfad());
        // A game whose stored date cannot be read ends in a message; counting over all draws
        // instead would give figures for a period the user did not ask for.
        const std::optional<QDate> erstellt = datum::lesen(satz->value(u"erstelldat"_s), heute);
        if (!erstellt)
            return u"Für das Spiel „%1“ ist kein Tag gespeichert, an dem seine Tipps erstellt wurden; wählen "
                   u"Sie einen anderen --zeitraum."_s.arg(spiel);
        zeitraum = {pruefung::Zeitraumart::seiterstellung, *erstellt};
    } else if (const std::optional<QDate> ab = datum::lesen(text, heute)) {
        zeitraum = {pruefung::Zeitraumart::abdatum, *ab};
    } else {
        return u"--zeitraum: „%1“ ist weder erstellung, klassen, alle noch ein Datum."_s.arg(text);
    }
    return std::nullopt;
}

} // namespace

// pruefen and ziehungen are never both set in a result without fehler. When neither is set, the
// result comes back without a draw or draws, and gegeben() is false.
Pruefauftrag pruefauftrag(const QCommandLineParser& parser, const Optionen& optionen, QDate heute) {
    Pruefauftrag a;
    a.pruefen = parser.isSet(optionen.pruefen);
    a.haeufigkeit = parser.isSet(optionen.haeufigkeit);
    // The frequency is counted over draws: those of --ziehungen, or the kept ones.
    a.ziehungen = parser.isSet(optionen.ziehungen) || a.haeufigkeit;
    // Sets the reason in a and returns a copy of it, so that every refusal below is a single
    // return. Within this function it hides the free function fehler, which returns an Ausgang
    // instead.
    const auto fehler = [&a](const QString& text) {
        a.fehler = text;
        return a;
    };
    if (a.pruefen && a.haeufigkeit)
        return fehler(u"--pruefen und --haeufigkeit lassen sich nicht verbinden."_s);
    if (a.pruefen && a.ziehungen)
        return fehler(u"--pruefen und --ziehungen lassen sich nicht verbinden."_s);
    if (a.haeufigkeit && parser.isSet(optionen.endziffer))
        return fehler(u"--haeufigkeit zählt nur die Zahlen und gilt nicht mit --endziffer."_s);
    if (parser.isSet(optionen.superzahl) && !a.pruefen)
        return fehler(u"--superzahl gilt nur zusammen mit --pruefen."_s);
    // gegeben() also holds for --haeufigkeit, which sets ziehungen; that combination has therefore
    // been refused separately above.
    if (parser.isSet(optionen.endziffer) && !a.gegeben())
        return fehler(u"--endziffer gilt nur zusammen mit --pruefen oder --ziehungen."_s);
    if (parser.isSet(optionen.zeitraum) && !a.ziehungen)
        return fehler(u"--zeitraum gilt nur zusammen mit --ziehungen oder --haeufigkeit."_s);
    if (const auto grund = zeitraumlesen(parser, optionen, heute, a.zeitraum))
        return fehler(*grund);
    // The value "3, 17;22" is split into 3, 17 and 22: a run of separators counts as one, and
    // empty parts are dropped. How many numbers there are and whether they are valid is left to
    // eingabelesen.
    if (a.pruefen) {
        // The numbers as one argument, split at blanks (commas and semicolons are taken too).
        const QStringList zahlen =
            parser.value(optionen.pruefen).split(QRegularExpression(u"[\\s,;]+"_s), Qt::SkipEmptyParts);
        const pruefung::Eingabe e = pruefung::eingabelesen(zahlen, parser.value(optionen.superzahl),
                                                           parser.value(optionen.endziffer));
        if (!e.ziehung) {
            // The three values are checked in one call, so feld tells which of them was wrong, and
            // the message starts with the option the user has to correct. Any other field is put
            // down to --pruefen.
            const QString option = e.feld == pruefung::feldsuperzahl   ? u"--superzahl"_s
                                   : e.feld == pruefung::feldendziffer ? u"--endziffer"_s
                                                                       : u"--pruefen"_s;
            return fehler(option + u": "_s + e.fehler);
        }
        a.ziehung = *e.ziehung;
        a.endziffer = e.endziffer;
    }
    if (a.ziehungen) {
        const pruefung::Ziffer ziffer = pruefung::zifferlesen(parser.value(optionen.endziffer));
        if (!ziffer.gueltig)
            return fehler(u"--endziffer: Die Endziffer der Losnummer ist eine Ziffer von 0 bis 9."_s);
        a.endziffer = ziffer.wert;
        // Also the way of --haeufigkeit without --ziehungen, as an option that was not given has
        // an empty value.
        if (parser.value(optionen.ziehungen).isEmpty()) {
            std::optional<pruefung::Ziehungsdaten> aufbewahrt = ziehungsablage::lesen();
            if (!aufbewahrt)
                return fehler(u"Es sind keine Ziehungen aufbewahrt: holen Sie sie mit %1 --ziehungen-holen "
                              u"oder nennen Sie eine Datei."_s.arg(programm));
            a.daten = *aufbewahrt;
        } else {
            a.daten = pruefung::ziehungsdateilesen(parser.value(optionen.ziehungen));
        }
        // A refused file names its first faults as the window does, on the one line.
        if (!a.daten.fehler.isEmpty())
            return fehler(a.daten.problemzahl > 0
                              ? a.daten.fehler + u' ' + pruefung::problemtext(a.daten, 3).replace(u'\r', u' ')
                              : a.daten.fehler);
        // A JSON archive is counted in entries, a text file in lines; the hints use the matching
        // word.
        const QString stelle = a.daten.art == pruefung::Dateiart::json ? u"Eintrag"_s : u"Zeile"_s;
        // The reason goes in last, so a percent sign followed by a digit in it is not taken for a
        // placeholder. einzeilig keeps it on one line, since it may quote the file.
        for (const pruefung::Zeilenproblem& p : a.daten.probleme)
            a.hinweise.append(u"%1: %2 %3 der Ziehungsdatei übersprungen: %4"_s.arg(programm, stelle)
                                  .arg(p.zeile)
                                  .arg(einzeilig(p.grund)));
        const bool json = a.daten.art == pruefung::Dateiart::json;
        // problemzahl counts all the problems, probleme holds those listed one by one. With 25
        // counted and 20 listed, one more hint speaks of 5 others; with equal numbers none is
        // added. A single one has its own wording because German needs the singular.
        if (const qsizetype weitere = a.daten.problemzahl - a.daten.probleme.size(); weitere == 1)
            a.hinweise.append(u"%1: %2 der Ziehungsdatei übersprungen."_s.arg(
                programm, json ? u"ein weiterer Eintrag"_s : u"eine weitere Zeile"_s));
        else if (weitere > 1)
            a.hinweise.append(
                u"%1: %2 weitere %3 der Ziehungsdatei übersprungen."_s.arg(programm).arg(weitere).arg(
                    json ? u"Einträge"_s : u"Zeilen"_s));
        for (const pruefung::Zeilenproblem& p : a.daten.wiederholungen)
            a.hinweise.append(u"%1: %2 %3 der Ziehungsdatei: %4"_s.arg(programm, stelle)
                                  .arg(p.zeile)
                                  .arg(einzeilig(p.grund)));
        // The same difference for repeated draws, which are reported apart from the skipped lines.
        if (const qsizetype weitere = a.daten.wiederholungszahl - a.daten.wiederholungen.size(); weitere > 0)
            a.hinweise.append(
                u"%1: %2 weitere Wiederholungen in der Ziehungsdatei, je einmal gezählt."_s.arg(programm).arg(
                    weitere));
    }
    return a;
}

Ausgang pruefausgabe(const QList<Pruefreihe>& reihen, const Pruefauftrag& a, bool alsjson) {
    // A single draw has no hints to pass on, since they are filled only while a draws file is
    // read. Everything that is not pruefen is counted over a.daten, so a must come from a call of
    // pruefauftrag that left fehler empty.
    if (a.pruefen)
        return {0,
                alsjson ? pruefungsjsonausgabe(reihen, a.ziehung, a.endziffer)
                        : pruefungstextausgabe(reihen, a.ziehung, a.endziffer),
                {},
                {}};
    return {0,
            alsjson ? ziehungenjsonausgabe(reihen, a.daten, a.zeitraum, a.endziffer)
                    : ziehungentextausgabe(reihen, a.daten, a.zeitraum, a.endziffer),
            {},
            a.hinweise};
}

} // namespace reihenprogramm
