/*
 * Counts how often the lottery numbers were drawn, without any rows of tips. Options that do not
 * fit are refused first; then pruefauftrag loads the draws and the period, and the count goes out
 * as JSON or text together with the hints about skipped lines.
 */
#include "modi.h"

using namespace Qt::StringLiterals;

namespace reihenprogramm {

Ausgang haeufigkeitzaehlen(const QCommandLineParser& parser, const Optionen& optionen, QDate heute) {
    const QStringList erlaubt{u"haeufigkeit"_s, u"ziehungen"_s, u"zeitraum"_s, u"spiel"_s,
                              u"json"_s,        u"heute"_s,     u"help"_s};
    for (const QCommandLineOption& o : optionen.alle()) {
        // The last name is the long one, so -h and --help are both compared as "help".
        const QString name = o.names().last();
        if (!erlaubt.contains(name) && parser.isSet(o))
            return fehler(
                u"--haeufigkeit lässt sich nur mit --ziehungen, --zeitraum, --spiel (für "
                u"--zeitraum erstellung) und --json verbinden, nicht mit %1."_s.arg(optionsname(name)));
    }
    const Pruefauftrag auftrag = pruefauftrag(parser, optionen, heute);
    if (!auftrag.fehler.isEmpty())
        return fehler(auftrag.fehler);
    return {0,
            parser.isSet(optionen.json) ? haeufigkeitsjsonausgabe(auftrag.daten, auftrag.zeitraum)
                                        : haeufigkeitstextausgabe(auftrag.daten, auftrag.zeitraum),
            {},
            auftrag.hinweise};
}

} // namespace reihenprogramm
