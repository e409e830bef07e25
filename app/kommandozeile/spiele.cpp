#include "modi.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"

using namespace Qt::StringLiterals;

namespace reihenprogramm {

namespace {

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

} // namespace

Ausgang spieleliste(const QCommandLineParser& parser, const Optionen& optionen) {
    for (const QCommandLineOption& o : optionen.alle()) {
        const QString name = o.names().last();
        if (name != u"spiele"_s && parser.isSet(o))
            return fehler(
                u"--spiele lässt sich mit keiner anderen Option verbinden, auch nicht mit %1."_s.arg(
                    optionsname(name)));
    }
    return spieleausgabe();
}

} // namespace reihenprogramm
