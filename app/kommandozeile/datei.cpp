/*
 * Prints the rows decoded from a tip file or, if the call asks for it, checks them against draws.
 * Unsuitable options are refused before the file is read.
 */
#include "modi.h"
#include "tippdateilesen.h"

using namespace Qt::StringLiterals;

namespace reihenprogramm {

Ausgang dateireihen(const QCommandLineParser& parser, const Optionen& optionen, const Pruefauftrag& auftrag) {
    const QStringList erlaubt{u"datei"_s,     u"json"_s,      u"help"_s,      u"pruefen"_s,
                              u"superzahl"_s, u"endziffer"_s, u"ziehungen"_s, u"zeitraum"_s};
    // Goes through the whole option list, so a newly added option is refused here until it is
    // listed above.
    for (const QCommandLineOption& o : optionen.alle()) {
        const QString name = o.names().last();
        if (!erlaubt.contains(name) && parser.isSet(o))
            return fehler(u"--datei lässt sich nur mit --json, --pruefen, --superzahl, --endziffer, "
                          u"--ziehungen und --zeitraum verbinden, nicht mit %1."_s.arg(optionsname(name)));
    }
    const Tippdatei d = tippdateilesen(parser.value(optionen.datei));
    if (!d.fehler.isEmpty())
        return fehler(d.fehler);
    if (auftrag.gegeben()) {
        QList<Pruefreihe> reihen;
        // A text that yields no numbers stays in the list, so the printed indexes match those of
        // the plain output.
        for (const Dateireihe& r : d.reihen)
            reihen.append({r.text, ziehung::tipptextreihe(r.text)});
        return pruefausgabe(reihen, auftrag, parser.isSet(optionen.json));
    }
    return {0, parser.isSet(optionen.json) ? dateijsonausgabe(d.reihen) : dateitextausgabe(d.reihen), {}, {}};
}

} // namespace reihenprogramm
