/*
 * Fetches the archive of draws and stores it for later calls. The address and time limit come from
 * the settings, a local event loop turns the asynchronous fetch into a blocking call, and the
 * content is checked against the kept draws before anything is written. Each step that fails ends
 * the call with its reason.
 */
#include "modi.h"
#include "pruefen/ziehungsablage.h"
#include "pruefen/ziehungsabruf.h"
#include "store/einstellungen.h"

#include <QEventLoop>

using namespace Qt::StringLiterals;

namespace reihenprogramm {

namespace {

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
    // The lambda writes to locals of this function by reference, which holds because the function
    // does not return before the fetch has reported.
    QObject::connect(&abruf, &Ziehungsabruf::fertig, &schleife,
                     [&](const QByteArray& geholt, const QString& warum, bool) {
                         erledigt = true;
                         inhalt = geholt;
                         grund = warum;
                         schleife.quit();
                     });
    abruf.starten(quelle.url, quelle.zeitlimit);
    // If fertig was already emitted inside starten, its quit() met a loop that was not running and
    // had no effect; exec() would then wait for a signal that never comes again.
    if (!erledigt)
        schleife.exec();
    if (!grund.isEmpty())
        return fehler(grund);
    const pruefung::Ziehungsdaten d = ziehungsablage::abrufpruefen(inhalt, ziehungsablage::lesen());
    if (!d.fehler.isEmpty())
        return fehler(d.fehler);
    // A value returned here is the reason why writing failed; an empty optional means success.
    if (const auto nichtgeschrieben = ziehungsablage::schreiben(d.ziehungen))
        return fehler(*nichtgeschrieben);
    return {0, (u"Ziehungen geholt: "_s + ziehungsablage::umfang(d.ziehungen) + u'\n').toUtf8(), {}, {}};
}

} // namespace

Ausgang ziehungenholen(const QCommandLineParser& parser, const Optionen& optionen) {
    for (const QCommandLineOption& o : optionen.alle()) {
        const QString name = o.names().last();
        if (name != u"ziehungen-holen"_s && parser.isSet(o))
            return fehler(u"--ziehungen-holen lässt sich mit keiner anderen Option verbinden, auch nicht mit "
                          u"%1."_s.arg(optionsname(name)));
    }
    return holen();
}

} // namespace reihenprogramm
