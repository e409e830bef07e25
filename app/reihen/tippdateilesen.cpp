#include "tippdateilesen.h"

#include "drawing/reihen.h"
#include "drawing/tippdatei.h"
#include "store/datenordner.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace reihenprogramm {

namespace {

// The writer's codes are never control characters, so a file holding one was not written
// by it; this also turns away binary files before they are decoded into noise.
bool steuerzeichenfrei(const QByteArray& inhalt) {
    for (const char c : inhalt) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 32 && b != '\r' && b != '\n') || b == 127)
            return false;
    }
    return true;
}

Tippdatei fehler(const QString& text) {
    Tippdatei d;
    d.fehler = text;
    return d;
}

} // namespace

std::optional<std::array<int, 6>> tipptextzahlen(const QString& text) {
    if (text.size() != ziehung::tipptextlaenge)
        return std::nullopt;
    std::array<int, 6> zahlen{};
    for (int k = 0; k < 6; ++k) {
        const QChar zehner = text[3 * k];
        const QChar einer = text[3 * k + 1];
        if (text[3 * k + 2] != u',' || einer < u'0' || einer > u'9')
            return std::nullopt;
        if (zehner != u' ' && (zehner < u'1' || zehner > u'9'))
            return std::nullopt;
        const int z = zehner == u' ' ? 0 : zehner.unicode() - u'0';
        zahlen[k] = z * 10 + (einer.unicode() - u'0');
    }
    return zahlen;
}

Tippdatei tippdateilesen(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.exists())
        return fehler(u"Die Datei „%1“ gibt es nicht."_s.arg(pfad));
    // A folder, a pipe or a device is no tip file; a pipe could also block the read for ever.
    if (!info.isFile())
        return fehler(u"„%1“ ist keine Datei."_s.arg(pfad));

    QFile kanal(pfad);
    if (!kanal.open(QIODevice::ReadOnly))
        return fehler(u"Die Datei „%1“ lässt sich nicht lesen."_s.arg(pfad));
    // One byte more than the bound tells a file that is too large from one that just fits.
    const QByteArray inhalt = kanal.read(lotto::zeilenlesengrenze + 1);
    if (kanal.error() != QFileDevice::NoError)
        return fehler(u"Die Datei „%1“ lässt sich nicht lesen."_s.arg(pfad));
    return tippinhaltlesen(inhalt, pfad);
}

Tippdatei tippinhaltlesen(const QByteArray& inhalt, const QString& pfad) {
    if (inhalt.size() > lotto::zeilenlesengrenze)
        return fehler(u"Die Datei „%1“ ist keine Tippdatei: sie ist größer als 1 MiB."_s.arg(pfad));
    if (!steuerzeichenfrei(inhalt))
        return fehler(u"Die Datei „%1“ ist keine Tippdatei: sie enthält Steuerzeichen."_s.arg(pfad));

    const QStringList zeilen = lotto::zeilenteilen(inhalt);
    if (zeilen.isEmpty())
        return fehler(u"Die Datei „%1“ enthält keine Tippzeile."_s.arg(pfad));

    Tippdatei d;
    for (const QString& text : ziehung::tippzeilendecodieren(zeilen)) {
        Dateireihe r;
        r.text = text;
        r.zahlen = tipptextzahlen(text);
        if (r.zahlen)
            r.ordnungsnummer = ziehung::ordnungsnummer(*r.zahlen);
        d.reihen.append(r);
    }
    return d;
}

} // namespace reihenprogramm
