/*
 * Turns the argument list of one call into an exit status and the texts for the output streams.
 * ausfuehren parses the arguments, answers help and version itself, refuses stray, repeated and
 * empty options, and only then lets rechnen pick the mode. A failure travels as an Ausgang with a
 * filled fehler; whether that text is empty decides if the next step runs. The program's name and
 * the cleaning of control characters are added once at the end, so messages from the modes pass
 * through there too.
 */
#include "aufruf.h"

#include "modi.h"
#include "optionen.h"
#include "window/aufrufantwort.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace reihenprogramm {

// Output and hints stay empty, so an error stands alone with its status.
Ausgang fehler(const QString& text) {
    return {fehlerstatus, {}, text, {}};
}

// A line to print may hold nothing that moves the terminal: the message stays one line.
QString einzeilig(QString text) {
    // Replaced in place, one character for one: "a", line feed, "b" becomes "a?b". The two
    // separators are named because Unicode does not class them as control characters.
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u'?';
    }
    return text;
}

namespace {

// Why the parser refused the arguments, in German: Qt's own messages are English.
QString aufruffehler(const QCommandLineParser& parser, const QStringList& argumente,
                     const QList<QCommandLineOption>& optionen) {
    if (!parser.unknownOptionNames().isEmpty())
        return u"Unbekannte Option %1 (Hilfe: %2 --help)."_s.arg(
            optionsname(parser.unknownOptionNames().first()), programm);
    // The parser does not say which argument it stumbled over, so the walk reads them again in its
    // manner. It starts at 1, as place 0 holds the program's name.
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (a == u"--"_s)
            break;
        if (!a.startsWith(u'-') || a == u"-"_s)
            continue;
        QString name = a.mid(a.startsWith(u"--"_s) ? 2 : 1);
        const qsizetype gleich = name.indexOf(u'=');
        const bool mitwert = gleich >= 0;
        // "--vorname=Anna" becomes the name "vorname" with mitwert true; uncut, the lookup below
        // would find no option.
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
            // The argument after such an option is its value, even with a leading dash, and must
            // not be looked at as an option.
            ++i;
        }
    }
    return u"Die Aufrufargumente sind fehlerhaft (Hilfe: %1 --help)."_s.arg(programm);
}

// Each option at most once: with two values it would be unclear which one counts.
QString doppelt(const QCommandLineParser& parser, const QList<QCommandLineOption>& optionen) {
    // optionNames() lists an option once per use, under the name used. Adding up the names of one
    // option therefore also catches two different spellings of it: 1 + 1 gives 2.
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

// The first mode that matches wins. The check order is built only for the last two, which can use
// it, and its errors are reported before any rows are read.
Ausgang rechnen(const QCommandLineParser& parser, const Optionen& optionen, QDate heute) {
    if (parser.isSet(optionen.ziehungenholen))
        return ziehungenholen(parser, optionen);
    if (parser.isSet(optionen.spiele))
        return spieleliste(parser, optionen);
    if (parser.isSet(optionen.haeufigkeit))
        return haeufigkeitzaehlen(parser, optionen, heute);
    const Pruefauftrag auftrag = pruefauftrag(parser, optionen, heute);
    if (!auftrag.fehler.isEmpty())
        return fehler(auftrag.fehler);
    if (parser.isSet(optionen.datei))
        return dateireihen(parser, optionen, auftrag);
    return datenreihen(parser, optionen, heute, auftrag);
}

} // namespace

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
        // In "--ziehungen --json" the parser would otherwise take "--json" for the file name.
        if ((gelesen[i] == u"--ziehungen"_s || gelesen[i] == u"-ziehungen"_s) &&
            (i + 1 == gelesen.size() || gelesen[i + 1].startsWith(u'-')))
            gelesen[i] = u"--ziehungen="_s;
    }

    Ausgang ausgang;
    // The order of the branches is the precedence: a call that cannot be parsed fails even with
    // --help, but --help wins over stray arguments and repeated options.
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
        // Repeats are ruled out by now, so value() is the one value given. --ziehungen is exempt
        // because its empty value is the mark set above.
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
