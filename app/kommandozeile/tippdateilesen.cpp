#include "tippdateilesen.h"

#include "store/datenordner.h"
#include "tippreihen/reihen.h"
#include "tippreihen/tippdatei.h"

using namespace Qt::StringLiterals;

namespace reihenprogramm {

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

namespace {

// The rows of what the reading gave, decoded.
Tippdatei dateizeilen(const ziehung::Tippdateiinhalt& inhalt) {
    Tippdatei d;
    d.fehler = inhalt.fehler;
    for (const QString& text : ziehung::tippzeilendecodieren(inhalt.zeilen)) {
        Dateireihe r;
        r.text = text;
        r.zahlen = tipptextzahlen(text);
        if (r.zahlen)
            r.ordnungsnummer = ziehung::ordnungsnummer(*r.zahlen);
        d.reihen.append(r);
    }
    return d;
}

} // namespace

Tippdatei tippdateilesen(const QString& pfad) {
    // The same reading as the tip display's, so both refuse the same files.
    return dateizeilen(ziehung::tippdateilesen(pfad));
}

Tippdatei tippinhaltlesen(const QByteArray& inhalt, const QString& pfad) {
    return dateizeilen(ziehung::tippdateipruefen(datenordner::inhaltlesen(inhalt, pfad)));
}

} // namespace reihenprogramm
