#include "tippdateilesen.h"

#include "store/datenordner.h"
#include "tippreihen/reihen.h"
#include "tippreihen/tippdatei.h"

using namespace Qt::StringLiterals;

namespace reihenprogramm {

namespace {

// The rows of what the reading gave, decoded.
Tippdatei dateizeilen(const ziehung::Tippdateiinhalt& inhalt) {
    Tippdatei d;
    d.fehler = inhalt.fehler;
    for (const QString& text : ziehung::tippzeilendecodieren(inhalt.zeilen)) {
        Dateireihe r;
        r.text = text;
        r.zahlen = ziehung::tipptextzahlen(text);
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
