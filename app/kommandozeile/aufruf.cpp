#include "aufruf.h"

#include "ausgabe.h"
#include "personal/datum.h"
#include "pruefen/ziehungsablage.h"
#include "pruefen/ziehungsabruf.h"
#include "pruefen/ziehungsdatei.h"
#include "reihenrechnung.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"
#include "tippdateilesen.h"
#include "window/aufrufantwort.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace persdaten;

namespace reihenprogramm {

namespace {

const QString programm = u"fortolan-reihen"_s;

// An option for one datum of the panel: given, it ticks the box and fills the field.
struct Angabe {
    QString name;
    QString wertname;
    QString beschreibung;
    Steuer kasten;
    Steuer feld;
};

// In the order the panel shows them.
const QList<Angabe>& angaben() {
    static const QList<Angabe> liste{
        {u"vorname"_s, u"TEXT"_s, u"Vorname"_s, Chvorname, Txtvorname},
        {u"nachname"_s, u"TEXT"_s, u"Nachname"_s, Chnachname, Txtnachname},
        {u"geburtsort"_s, u"TEXT"_s, u"Geburtsort"_s, Chgeburtsort, Txtgeburtsort},
        {u"geburtstag"_s, u"DATUM"_s, u"Geburtstag, etwa 05.02.75 oder 5.2.1975"_s, Chgeburtstag,
         Txtgeburtstag},
        {u"geschlecht"_s, u"TEXT"_s, u"Geschlecht: weiblich, männlich"_s, Chgeschlecht, comgeschlecht},
        {u"haarfarbe"_s, u"TEXT"_s, u"Haarfarbe: Weis, Blond, Braun, Grau, Schwarz"_s, Chhaarfarbe,
         Comhaarfarbe},
        {u"haarart"_s, u"TEXT"_s, u"Haarart: hell, mittel, dunkel (nur mit --haarfarbe)"_s, Chhaarfarbe,
         Comhaarart},
        {u"augenfarbe"_s, u"TEXT"_s, u"erste Augenfarbe: grün, blau, grau, braun, schwarz"_s, Chaugenfarbe,
         Comaugenfarbe},
        {u"aug2"_s, u"TEXT"_s, u"zweite Augenfarbe (nur mit --augenfarbe)"_s, Chaugenfarbe, Comaug2},
        {u"aug3"_s, u"TEXT"_s, u"dritte Augenfarbe (nur mit --augenfarbe)"_s, Chaugenfarbe, Comaug3},
    };
    return liste;
}

// A datum that counts only together with the main field of its box.
struct Abhaengig {
    QString name;
    QString haupt;
};
const Abhaengig abhaengige[]{
    {u"haarart"_s, u"haarfarbe"_s}, {u"aug2"_s, u"augenfarbe"_s}, {u"aug3"_s, u"augenfarbe"_s}};

struct Optionen {
    QList<QCommandLineOption> angaben;
    QCommandLineOption sternzeichen{u"sternzeichen"_s,
                                    u"Sternbildangaben verwenden (nur mit einem gültigen --geburtstag)"_s};
    QCommandLineOption heute{u"heute"_s,
                             u"der Tag, für den gerechnet wird (Vorgabe: heute). Mit Sternzeichen hängen die "
                             u"Reihen von ihm ab; ein Geburtstag ohne Jahr liegt in seinem Jahr."_s,
                             u"DATUM"_s};
    QCommandLineOption spiel{
        u"spiel"_s,
        u"die gespeicherten Angaben des Spiels NAME, so wie \"weiter zur Ziehung\" sie "
        u"verwendet; die Sternzeichen zählen, wenn das Spiel sie gespeichert hat. Ein "
        u"angekreuztes Feld ohne Eintrag (etwa eine Haarart ohne Haarfarbe) gilt als mit "
        u"\"Nein\" beantwortet: diese Angabe entfällt."_s,
        u"NAME"_s};
    QCommandLineOption spiele{u"spiele"_s, u"listet die Namen der gespeicherten Spiele, einen je Zeile, so "
                                           u"geordnet wie die Spielliste des Programms"_s};
    QCommandLineOption datei{u"datei"_s,
                             u"entschlüsselt eine Tippdatei (die12.txt eines Spiels) und zeigt ihre Reihen"_s,
                             u"PFAD"_s};
    QCommandLineOption pruefen{u"pruefen"_s,
                               u"vergleicht die zwölf Reihen mit einer Ziehung: ihre sechs Gewinnzahlen, "
                               u"getrennt durch Leerzeichen, etwa \"3 17 22 30 41 49\""_s,
                               u"ZAHLEN"_s};
    QCommandLineOption superzahl{u"superzahl"_s, u"die Superzahl der Ziehung, 0 bis 9 (nur mit --pruefen)"_s,
                                 u"N"_s};
    QCommandLineOption endziffer{
        u"endziffer"_s,
        u"die letzte Ziffer der Losnummer, 0 bis 9 (mit --pruefen oder --ziehungen); "
        u"die Superzahl zählt, wenn sie mit ihr übereinstimmt"_s,
        u"N"_s};
    QCommandLineOption ziehungen{u"ziehungen"_s,
                                 u"zählt, wie die zwölf Reihen in den Ziehungen der DATEI abgeschnitten "
                                 u"hätten: das JSON des Lotto-Archivs oder je Zeile ein Datum, sechs Zahlen "
                                 u"und wahlweise die Superzahl. Ohne DATEI: die aufbewahrten Ziehungen "
                                 u"(--ziehungen-holen oder zuletzt im Programm geladen)"_s,
                                 u"DATEI"_s};
    QCommandLineOption zeitraum{
        u"zeitraum"_s,
        u"die Ziehungen, über die gezählt wird (mit --ziehungen): \"erstellung\" seit Erstellung der "
        u"Tipps des Spiels (nur mit --spiel), \"klassen\" seit 04.05.2013, als die heutigen "
        u"Gewinnklassen begannen, \"alle\" (Vorgabe) oder ein DATUM, ab dem gezählt wird. Gewertet wird "
        u"stets nach den heutigen Gewinnklassen."_s,
        u"ZEITRAUM"_s};
    QCommandLineOption haeufigkeit{
        u"haeufigkeit"_s,
        u"zählt, wie oft jede Zahl von 1 bis 49 gezogen wurde und wann zuletzt, in den Ziehungen von "
        u"--ziehungen (ohne: den aufbewahrten) im --zeitraum; ohne Reihen"_s};
    QCommandLineOption ziehungenholen{
        u"ziehungen-holen"_s, u"holt das Archiv aller Ziehungen über HTTPS von der Ziehungsquelle der "
                              u"Einstellungen und bewahrt es für --ziehungen und das Programm auf"_s};
    QCommandLineOption json{u"json"_s, u"gibt ein JSON-Objekt aus statt Text"_s};
    QCommandLineOption hilfe{QStringList{u"h"_s, u"help"_s}, u"zeigt diese Hilfe"_s};
    QCommandLineOption version{u"version"_s, u"zeigt Version, Copyright und Lizenz"_s};

    Optionen() {
        for (const Angabe& a : reihenprogramm::angaben())
            angaben.append(QCommandLineOption(a.name, a.beschreibung, a.wertname));
    }
    QList<QCommandLineOption> alle() const {
        return angaben + QList<QCommandLineOption>{sternzeichen, heute,    spiel,       spiele,
                                                   datei,        pruefen,  superzahl,   endziffer,
                                                   ziehungen,    zeitraum, haeufigkeit, ziehungenholen,
                                                   json,         hilfe,    version};
    }
};

QString optionsname(const QString& name) {
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// "  --vorname TEXT" and its description, wrapped lines indented under it.
QString optionstext(const QCommandLineOption& o) {
    QStringList namen;
    for (const QString& n : o.names())
        namen.append(optionsname(n));
    QString kopf = u"  "_s + namen.join(u", "_s);
    if (!o.valueName().isEmpty())
        kopf += u' ' + o.valueName();
    constexpr int breite = 24;
    constexpr int zeilenbreite = 79;
    const QString einzug(breite, u' ');
    QString text = kopf.size() < breite ? kopf.leftJustified(breite) : kopf + u'\n' + einzug;
    qsizetype spalte = breite;
    bool zeilenanfang = true;
    for (const QString& wort : o.description().split(u' ', Qt::SkipEmptyParts)) {
        if (!zeilenanfang && spalte + 1 + wort.size() > zeilenbreite) {
            text += u'\n' + einzug;
            spalte = breite;
            zeilenanfang = true;
        }
        if (!zeilenanfang) {
            text += u' ';
            ++spalte;
        }
        text += wort;
        spalte += wort.size();
        zeilenanfang = false;
    }
    return text + u'\n';
}

Ausgang fehler(const QString& text) {
    return {fehlerstatus, {}, text, {}};
}

// Why the parser refused the arguments, in German: Qt's own messages are English.
QString aufruffehler(const QCommandLineParser& parser, const QStringList& argumente,
                     const QList<QCommandLineOption>& optionen) {
    if (!parser.unknownOptionNames().isEmpty())
        return u"Unbekannte Option %1 (Hilfe: %2 --help)."_s.arg(
            optionsname(parser.unknownOptionNames().first()), programm);
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (a == u"--"_s)
            break;
        if (!a.startsWith(u'-') || a == u"-"_s)
            continue;
        QString name = a.mid(a.startsWith(u"--"_s) ? 2 : 1);
        const qsizetype gleich = name.indexOf(u'=');
        const bool mitwert = gleich >= 0;
        if (mitwert)
            name.truncate(gleich);
        const auto option = std::find_if(optionen.begin(), optionen.end(), [&](const QCommandLineOption& o) {
            return o.names().contains(name);
        });
        if (option == optionen.end())
            continue;
        if (option->valueName().isEmpty()) {
            if (mitwert)
                return u"%1 nimmt keinen Wert an."_s.arg(optionsname(name));
        } else if (!mitwert) {
            if (i + 1 == argumente.size())
                return u"Nach %1 fehlt ein Wert."_s.arg(optionsname(name));
            ++i;
        }
    }
    return u"Die Aufrufargumente sind fehlerhaft (Hilfe: %1 --help)."_s.arg(programm);
}

// Each option at most once: with two values it would be unclear which one counts.
QString doppelt(const QCommandLineParser& parser, const QList<QCommandLineOption>& optionen) {
    const QStringList gefunden = parser.optionNames();
    for (const QCommandLineOption& o : optionen) {
        qsizetype anzahl = 0;
        for (const QString& n : o.names())
            anzahl += gefunden.count(n);
        if (anzahl > 1)
            return u"%1 ist mehrfach angegeben."_s.arg(optionsname(o.names().last()));
    }
    return {};
}

// Ticks and fills as a user would, in the panel's order; the birthday as leaving its box
// normalises it. A German reason when the data cannot be entered so.
std::optional<QString> eintragen(Daten& daten, const QCommandLineParser& parser, const Optionen& optionen) {
    QList<Angabe> gegeben;
    for (qsizetype i = 0; i < angaben().size(); ++i) {
        if (parser.isSet(optionen.angaben[i]))
            gegeben.append(angaben()[i]);
    }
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

// A line to print may hold nothing that moves the terminal: the message stays one line.
QString einzeilig(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u'?';
    }
    return text;
}

// The names of the games as the game list orders them, one a line. A name holding a line end or
// another control character (the program makes none) could not stand on one line and is left out.
// Settings that cannot be read give no list, but the reason.
Ausgang spieleausgabe() {
    einstellungen::Speicher speicher;
    const std::optional<QStringList> namen = spielliste::spielelesen(speicher);
    if (!namen)
        return fehler(u"Die Einstellungsdatei „%1“ lässt sich nicht lesen."_s.arg(speicher.pfad()));
    QByteArray text;
    for (const QString& name : *namen) {
        if (einzeilig(name) == name)
            text += name.toUtf8() + '\n';
    }
    return {0, text, {}, {}};
}

// What is asked of the rows beyond showing them: a draw to check them against (--pruefen), or
// a file of past draws to count them over (--ziehungen).
struct Pruefauftrag {
    bool pruefen = false;
    bool ziehungen = false;
    bool haeufigkeit = false;
    pruefung::Ziehung ziehung;
    std::optional<int> endziffer;
    pruefung::Ziehungsdaten daten;
    pruefung::Zeitraum zeitraum;
    QStringList hinweise;
    QString fehler;

    bool gegeben() const { return pruefen || ziehungen; }
};

// The period as --zeitraum names it; the reason when it names none. "erstellung" reads the
// creation date of the rows of --spiel.
std::optional<QString> zeitraumlesen(const QCommandLineParser& parser, const Optionen& optionen, QDate heute,
                                     pruefung::Zeitraum& zeitraum) {
    if (!parser.isSet(optionen.zeitraum))
        return std::nullopt;
    const QString text = parser.value(optionen.zeitraum).trimmed();
    if (text == u"alle"_s) {
        zeitraum = {pruefung::Zeitraumart::alle, {}};
    } else if (text == u"klassen"_s) {
        zeitraum = {pruefung::Zeitraumart::heutigeklassen, {}};
    } else if (text == u"erstellung"_s) {
        if (!parser.isSet(optionen.spiel))
            return u"--zeitraum erstellung gilt nur zusammen mit --spiel."_s;
        const QString spiel = parser.value(optionen.spiel);
        einstellungen::Speicher speicher;
        const std::optional<spielliste::Satz> satz = spielliste::satzlesen(speicher, spiel);
        if (!satz)
            return u"Die Einstellungsdatei „%1“ lässt sich nicht lesen."_s.arg(speicher.pfad());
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

Pruefauftrag pruefauftrag(const QCommandLineParser& parser, const Optionen& optionen, QDate heute) {
    Pruefauftrag a;
    a.pruefen = parser.isSet(optionen.pruefen);
    a.haeufigkeit = parser.isSet(optionen.haeufigkeit);
    // The frequency is counted over draws: those of --ziehungen, or the kept ones.
    a.ziehungen = parser.isSet(optionen.ziehungen) || a.haeufigkeit;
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
    if (parser.isSet(optionen.endziffer) && !a.gegeben())
        return fehler(u"--endziffer gilt nur zusammen mit --pruefen oder --ziehungen."_s);
    if (parser.isSet(optionen.zeitraum) && !a.ziehungen)
        return fehler(u"--zeitraum gilt nur zusammen mit --ziehungen oder --haeufigkeit."_s);
    if (const auto grund = zeitraumlesen(parser, optionen, heute, a.zeitraum))
        return fehler(*grund);
    if (a.pruefen) {
        // The numbers as one argument, split at blanks (commas and semicolons are taken too).
        const QStringList zahlen =
            parser.value(optionen.pruefen).split(QRegularExpression(u"[\\s,;]+"_s), Qt::SkipEmptyParts);
        const pruefung::Eingabe e = pruefung::eingabelesen(zahlen, parser.value(optionen.superzahl),
                                                           parser.value(optionen.endziffer));
        if (!e.ziehung) {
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
        const QString stelle = a.daten.art == pruefung::Dateiart::json ? u"Eintrag"_s : u"Zeile"_s;
        for (const pruefung::Zeilenproblem& p : a.daten.probleme)
            a.hinweise.append(u"%1: %2 %3 der Ziehungsdatei übersprungen: %4"_s.arg(programm, stelle)
                                  .arg(p.zeile)
                                  .arg(einzeilig(p.grund)));
        if (const qsizetype weitere = a.daten.problemzahl - a.daten.probleme.size(); weitere > 0)
            a.hinweise.append(
                u"%1: %2 weitere Zeilen der Ziehungsdatei übersprungen."_s.arg(programm).arg(weitere));
        for (const pruefung::Zeilenproblem& p : a.daten.wiederholungen)
            a.hinweise.append(u"%1: %2 %3 der Ziehungsdatei: %4"_s.arg(programm, stelle)
                                  .arg(p.zeile)
                                  .arg(einzeilig(p.grund)));
        if (const qsizetype weitere = a.daten.wiederholungszahl - a.daten.wiederholungen.size(); weitere > 0)
            a.hinweise.append(
                u"%1: %2 weitere Wiederholungen in der Ziehungsdatei, je einmal gezählt."_s.arg(programm).arg(
                    weitere));
    }
    return a;
}

Ausgang pruefausgabe(const QList<Pruefreihe>& reihen, const Pruefauftrag& a, bool alsjson) {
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

// The archive fetched from the source the settings name and kept, or why not; the kept draws
// stay as they were on any failure.
Ausgang holen() {
    einstellungen::Speicher speicher;
    const ziehungsablage::Quelle quelle = ziehungsablage::quelle(speicher);
    if (!quelle.fehler.isEmpty())
        return fehler(quelle.fehler);
    Ziehungsabruf abruf;
    QEventLoop schleife;
    bool erledigt = false;
    QByteArray inhalt;
    QString grund;
    QObject::connect(&abruf, &Ziehungsabruf::fertig, &schleife,
                     [&](const QByteArray& geholt, const QString& warum, bool) {
                         erledigt = true;
                         inhalt = geholt;
                         grund = warum;
                         schleife.quit();
                     });
    abruf.starten(quelle.url, quelle.zeitlimit);
    if (!erledigt)
        schleife.exec();
    if (!grund.isEmpty())
        return fehler(grund);
    const pruefung::Ziehungsdaten d = ziehungsablage::abrufpruefen(inhalt, ziehungsablage::lesen());
    if (!d.fehler.isEmpty())
        return fehler(d.fehler);
    if (const auto nichtgeschrieben = ziehungsablage::schreiben(d.ziehungen))
        return fehler(*nichtgeschrieben);
    return {0, (u"Ziehungen geholt: "_s + ziehungsablage::umfang(d.ziehungen) + u'\n').toUtf8(), {}, {}};
}

Ausgang rechnen(const QCommandLineParser& parser, const Optionen& optionen, QDate heute) {
    if (parser.isSet(optionen.ziehungenholen)) {
        for (const QCommandLineOption& o : optionen.alle()) {
            const QString name = o.names().last();
            if (name != u"ziehungen-holen"_s && parser.isSet(o))
                return fehler(
                    u"--ziehungen-holen lässt sich mit keiner anderen Option verbinden, auch nicht mit "
                    u"%1."_s.arg(optionsname(name)));
        }
        return holen();
    }
    if (parser.isSet(optionen.spiele)) {
        for (const QCommandLineOption& o : optionen.alle()) {
            const QString name = o.names().last();
            if (name != u"spiele"_s && parser.isSet(o))
                return fehler(
                    u"--spiele lässt sich mit keiner anderen Option verbinden, auch nicht mit %1."_s.arg(
                        optionsname(name)));
        }
        return spieleausgabe();
    }
    if (parser.isSet(optionen.haeufigkeit)) {
        const QStringList erlaubt{u"haeufigkeit"_s, u"ziehungen"_s, u"zeitraum"_s, u"spiel"_s,
                                  u"json"_s,        u"heute"_s,     u"help"_s};
        for (const QCommandLineOption& o : optionen.alle()) {
            const QString name = o.names().last();
            if (!erlaubt.contains(name) && parser.isSet(o))
                return fehler(
                    u"--haeufigkeit lässt sich nur mit --ziehungen, --zeitraum, --spiel (für "
                    u"--zeitraum erstellung) und --json verbinden, nicht mit %1."_s.arg(optionsname(name)));
        }
    }
    const Pruefauftrag auftrag = pruefauftrag(parser, optionen, heute);
    if (!auftrag.fehler.isEmpty())
        return fehler(auftrag.fehler);
    if (auftrag.haeufigkeit)
        return {0,
                parser.isSet(optionen.json) ? haeufigkeitsjsonausgabe(auftrag.daten, auftrag.zeitraum)
                                            : haeufigkeitstextausgabe(auftrag.daten, auftrag.zeitraum),
                {},
                auftrag.hinweise};
    if (parser.isSet(optionen.datei)) {
        const QStringList erlaubt{u"datei"_s,     u"json"_s,      u"help"_s,      u"pruefen"_s,
                                  u"superzahl"_s, u"endziffer"_s, u"ziehungen"_s, u"zeitraum"_s};
        for (const QCommandLineOption& o : optionen.alle()) {
            const QString name = o.names().last();
            if (!erlaubt.contains(name) && parser.isSet(o))
                return fehler(
                    u"--datei lässt sich nur mit --json, --pruefen, --superzahl, --endziffer, "
                    u"--ziehungen und --zeitraum verbinden, nicht mit %1."_s.arg(optionsname(name)));
        }
        const Tippdatei d = tippdateilesen(parser.value(optionen.datei));
        if (!d.fehler.isEmpty())
            return fehler(d.fehler);
        if (auftrag.gegeben()) {
            QList<Pruefreihe> reihen;
            for (const Dateireihe& r : d.reihen)
                reihen.append({r.text, pruefung::tipptextreihe(r.text)});
            return pruefausgabe(reihen, auftrag, parser.isSet(optionen.json));
        }
        return {
            0, parser.isSet(optionen.json) ? dateijsonausgabe(d.reihen) : dateitextausgabe(d.reihen), {}, {}};
    }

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
        for (const QCommandLineOption& o :
             optionen.angaben + QList<QCommandLineOption>{optionen.sternzeichen}) {
            if (parser.isSet(o))
                return fehler(
                    u"--spiel liest die gespeicherten Angaben des Spiels und lässt sich nicht mit %1 "
                    u"verbinden."_s.arg(optionsname(o.names().last())));
        }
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
        if (!etwas && !parser.isSet(optionen.sternzeichen))
            return fehler(u"Keine Angaben: bitte mindestens eine Eigenschaft (etwa --vorname), --spiel oder "
                          u"--datei angeben (Hilfe: %1 --help)."_s.arg(programm));
        for (const Abhaengig& a : abhaengige) {
            if (parser.isSet(a.name) && !parser.isSet(a.haupt))
                return fehler(u"--%1 gilt nur zusammen mit --%2."_s.arg(a.name, a.haupt));
        }
        if (const auto grund = eintragen(daten, parser, optionen))
            return fehler(*grund);
        if (!basiszahlermitteln(daten))
            return fehler(u"Aus diesen Angaben lässt sich keine Basiszahl ermitteln."_s);
    }
    const Ergebnis e = ergebnis(daten);
    if (auftrag.gegeben()) {
        QList<Pruefreihe> reihen;
        for (const Tippreihe& t : e.reihen)
            reihen.append({t.tipptext, t.zahlen});
        return pruefausgabe(reihen, auftrag, parser.isSet(optionen.json));
    }
    return {0, parser.isSet(optionen.json) ? jsonausgabe(e) : textausgabe(e), {}, {}};
}

} // namespace

QString hilfetext() {
    const Optionen optionen;
    QString text = u"Aufruf: %1 [ANGABEN] [--sternzeichen] [--heute DATUM] [PRÜFUNG] [--json]\n"
                   u"  oder: %1 --spiel NAME [--heute DATUM] [PRÜFUNG] [--json]\n"
                   u"  oder: %1 --datei PFAD [PRÜFUNG] [--json]\n"
                   u"  oder: %1 --spiele\n"
                   u"  oder: %1 --haeufigkeit [--ziehungen [DATEI]] [--zeitraum ZEITRAUM] [--json]\n"
                   u"  oder: %1 --ziehungen-holen\n"
                   u"PRÜFUNG: --pruefen ZAHLEN [--superzahl N] [--endziffer N]\n"
                   u"     oder --ziehungen [DATEI] [--zeitraum ZEITRAUM] [--endziffer N]\n"
                   u"\n"
                   u"Ermittelt ohne Fenster die Basiszahl und die zwölf Tippreihen von Fortolan. Dieselben\n"
                   u"Angaben ergeben am selben Tag dieselben Reihen wie die Ziehung im Programm.\n"
                   u"\n"
                   u"Optionen:\n"
                   u"Angaben (jede gegebene zählt als angekreuztes Feld mit diesem Eintrag; die Listen\n"
                   u"nennen die Einträge des Programms, andere Texte gelten ebenso):\n"_s.arg(programm);
    for (const QCommandLineOption& o : optionen.angaben)
        text += optionstext(o);
    text += optionstext(optionen.sternzeichen);
    text += u"\nWeitere Optionen:\n"_s;
    for (const QCommandLineOption& o : {optionen.heute, optionen.spiel, optionen.spiele, optionen.datei,
                                        optionen.json, optionen.hilfe, optionen.version})
        text += optionstext(o);
    text += u"\nPrüfung der zwölf Reihen (der Angaben, des Spiels oder der Tippdatei):\n"_s;
    for (const QCommandLineOption& o :
         {optionen.pruefen, optionen.superzahl, optionen.endziffer, optionen.ziehungen, optionen.zeitraum,
          optionen.haeufigkeit, optionen.ziehungenholen})
        text += optionstext(o);
    text += u"\n"
            u"Ausgabe als Text: die Zeile \"Basiszahl: …\", mit Sternzeichen die Zeilen\n"
            u"\"Tierkreis: …\", \"Chinesisch: …\", \"Planet: …\", \"Haus: …\" und \"Element: …\",\n"
            u"dann zwölf Zeilen mit der Nummer der Reihe (2 Stellen), ihrer Ordnungsnummer\n"
            u"(8 Stellen) und ihrem Tipptext, getrennt durch je zwei Leerzeichen (Beispiele:\n"
            u"man fortolan-reihen).\n"
            u"\n"
            u"Ausgabe mit --json: ein Objekt in einer Zeile mit \"basiszahl\" (die Ziffernfolge\n"
            u"als Text), \"sternzeichen\" (null oder ein Objekt mit \"tierkreis\", \"chinesisch\",\n"
            u"\"planet\", \"haus\" und \"element\") und \"reihen\": zwölf Objekte mit\n"
            u"\"ordnungsnummer\" und \"zahlen\" (sechs Zahlen).\n"
            u"\n"
            u"Mit --datei: je nicht leerer Zeile der Datei (höchstens zwölf) eine Zeile wie\n"
            u"oben; ergibt eine Zeile keine Reihe, steht \"-\" statt der Ordnungsnummer. Mit\n"
            u"--json: {\"reihen\": [...]}, je Zeile ein Objekt mit \"text\", dazu \"zahlen\",\n"
            u"wenn der Text ein Tipptext aus sechs Zahlen ist, und \"ordnungsnummer\", wenn\n"
            u"sie eine Reihe bilden.\n"
            u"\n"
            u"Mit --pruefen: die Zeile \"Gewinnzahlen: …; Superzahl: …; Endziffer: …\", dann je\n"
            u"Reihe eine Zeile mit ihrer Nummer, ihrem Tipptext und ihrem Ergebnis, etwa\n"
            u"\"5 Treffer + Superzahl, Gewinnklasse 3\". Gewinnklassen: 1 sechs Treffer und\n"
            u"Superzahl, 2 sechs, 3 fünf und Superzahl, 4 fünf, 5 vier und Superzahl, 6 vier,\n"
            u"7 drei und Superzahl, 8 drei, 9 zwei und Superzahl; die Superzahl zählt, wenn sie\n"
            u"mit der Endziffer der Losnummer übereinstimmt. Mit --json: {\"ziehung\": {...},\n"
            u"\"reihen\": [...]}, je Reihe \"text\", \"zahlen\", \"treffer\", \"trefferzahlen\",\n"
            u"\"superzahl\" und \"klasse\" (null ohne Gewinnklasse).\n"
            u"\n"
            u"Mit --ziehungen: die Zeilen \"Ziehungen: …\" (die des Zeitraums) und \"Zeitraum: …\"\n"
            u"(welche Ziehungen, nach den heutigen Gewinnklassen), dann eine Tabelle: je Reihe die\n"
            u"Ziehungen mit 3, 4, 5 und 6 Treffern, die Ziehungen je Gewinnklasse und das beste\n"
            u"Ergebnis. Die Datei ist das JSON des Lotto-Archivs ({\"data\": [{\"date\": ...,\n"
            u"\"Lottozahl\": [...], \"Superzahl\": ...}, ...]}) oder Text (UTF-8 oder UTF-16 mit\n"
            u"Byte-Order-Mark) mit je Zeile einem Datum (T.M.JJJJ oder JJJJ-MM-TT), sechs Zahlen\n"
            u"und wahlweise der Superzahl, getrennt durch \";\", \",\" oder Tabulator; eine\n"
            u"Kopfzeile ist erlaubt; stehen zwei Felder nach den Zahlen, gilt das letzte als\n"
            u"Superzahl (das andere ist die Zusatzzahl alter Ziehungen). Zeilen, die sich nicht\n"
            u"lesen lassen, werden übersprungen und auf der Fehlerausgabe genannt; dieselbe\n"
            u"Ziehung zweimal zählt einmal, verschiedene Zahlen am selben Tag zählen nicht. Mit\n"
            u"--json: {\"ziehungen\": {...}, \"reihen\": [...]}, je Reihe \"treffer\"\n"
            u"(Ziehungen mit 0 bis 6 Treffern), \"klassen\" (Ziehungen je Gewinnklasse 1 bis 9),\n"
            u"\"bestes\" (die beste Gewinnklasse, unter gleichen die späteste Ziehung) und\n"
            u"\"gewinne\" (jede Ziehung mit Gewinnklasse, die späteste zuerst).\n"
            u"\n"
            u"Mit --haeufigkeit: die Zeilen \"Ziehungen: …\" und \"Zeitraum: …\", dann je Zahl\n"
            u"von 1 bis 49 eine Zeile mit der Zahl, wie oft sie gezogen wurde, und dem Tag, an\n"
            u"dem sie zuletzt gezogen wurde (\"-\" für nie). Mit --json: {\"ziehungen\": {...},\n"
            u"\"zahlen\": [{\"zahl\", \"anzahl\", \"zuletzt\"}, ...]}.\n"
            u"\n"
            u"Rückgabewert: 0 bei Erfolg, 2 bei einem Fehler; der Grund steht dann in einer\n"
            u"Zeile auf der Fehlerausgabe.\n"_s;
    return text;
}

Ausgang ausfuehren(const QStringList& argumente, QDate heute) {
    const Optionen optionen;
    QCommandLineParser parser;
    // "-vorname" is read as "--vorname", not as six one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(optionen.alle());
    // --ziehungen without a file (last, or before another option) means the kept draws: given
    // an empty value here, which no file has.
    QStringList gelesen = argumente;
    for (qsizetype i = 1; i < gelesen.size(); ++i) {
        if (gelesen[i] == u"--"_s)
            break;
        if ((gelesen[i] == u"--ziehungen"_s || gelesen[i] == u"-ziehungen"_s) &&
            (i + 1 == gelesen.size() || gelesen[i + 1].startsWith(u'-')))
            gelesen[i] = u"--ziehungen="_s;
    }

    Ausgang ausgang;
    if (!parser.parse(gelesen)) {
        ausgang = fehler(aufruffehler(parser, argumente, optionen.alle()));
    } else if (parser.isSet(optionen.hilfe)) {
        ausgang = {0, hilfetext().toUtf8(), {}, {}};
    } else if (parser.isSet(optionen.version)) {
        ausgang = {0, aufrufantwort::versionsausgabe(programm).toUtf8(), {}, {}};
    } else if (!parser.positionalArguments().isEmpty()) {
        ausgang = fehler(u"Unerwartetes Argument „%1“ (Optionen beginnen mit --)."_s.arg(
            parser.positionalArguments().first()));
    } else if (const QString zweimal = doppelt(parser, optionen.alle()); !zweimal.isEmpty()) {
        ausgang = fehler(zweimal);
    } else {
        for (const QCommandLineOption& o : optionen.alle()) {
            if (!o.valueName().isEmpty() && parser.isSet(o) && parser.value(o).isEmpty() &&
                o.names().last() != u"ziehungen"_s) {
                ausgang = fehler(
                    u"%1 braucht einen Wert, der nicht leer ist."_s.arg(optionsname(o.names().last())));
                break;
            }
        }
        if (ausgang.fehler.isEmpty())
            ausgang = rechnen(parser, optionen, heute);
    }
    if (!ausgang.fehler.isEmpty())
        ausgang.fehler = programm + u": "_s + einzeilig(ausgang.fehler);
    return ausgang;
}

} // namespace reihenprogramm
