// The base number of any record on any day: it ends, and gives twelve distinct ordinal numbers
// in 1 to 13,983,816 or fails cleanly; without star signs the day has no effect.
//
// Input, one item a line (a missing line is empty):
//   today (fuzzhilfe::tag), another day,
//   the ticks: one character each for Geschlecht, Geburtstag, Haarfarbe, Augenfarbe, Geburtsort,
//   Vorname, Nachname and "Sternbildangaben verwenden", an odd code ("1") ticks,
//   then the texts: Geschlecht, the birthday's jahrwert, monatwert, tagwert, its Chinese and
//   western sign, Haarfarbe, Haarart, Augenfarbe, aug2, aug3, Geburtsort, Vorname, Nachname
//   (UTF-8, or UTF-16 after a first byte 0xFF).

#include "fuzzhilfe.h"
#include "personal/basiszahl.h"

#include <QList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

enum Zeile : int {
    heutezeile,
    anderertagzeile,
    haekchenzeile,
    geschlecht,
    jahrwert,
    monatwert,
    tagwert,
    horochin,
    horoeuro,
    haarfarbe,
    haarart,
    augenfarbe,
    aug2,
    aug3,
    geburtsort,
    vorname,
    nachname,
};

enum Haekchen : int {
    hgeschlecht,
    hgeburtstag,
    hhaarfarbe,
    haugenfarbe,
    hgeburtsort,
    hvorname,
    hnachname,
    hhoroskop
};

struct Eingabe {
    QList<QByteArray> zeilen;

    QByteArray bytes(Zeile z) const { return z < zeilen.size() ? zeilen[z] : QByteArray(); }
    // UTF-8; a line that begins with the byte 0xFF holds UTF-16 code units (low byte first) instead,
    // so that unpaired surrogates come too.
    QString text(Zeile z) const {
        const QByteArray b = bytes(z);
        if (!b.startsWith('\xff'))
            return QString::fromUtf8(b);
        QString t;
        for (qsizetype i = 1; i + 1 < b.size(); i += 2)
            t += QChar(static_cast<char16_t>(static_cast<unsigned char>(b[i]) |
                                             static_cast<unsigned char>(b[i + 1]) << 8));
        return t;
    }
    bool an(Haekchen h) const {
        const QByteArray k = bytes(haekchenzeile);
        return h < k.size() && (static_cast<unsigned char>(k[h]) & 1) != 0;
    }
    std::optional<QString> feld(Haekchen h, Zeile z) const {
        return an(h) ? std::optional<QString>(text(z)) : std::nullopt;
    }
};

basiszahl::Angaben angaben(const Eingabe& e) {
    basiszahl::Angaben a;
    a.geschlecht = e.feld(hgeschlecht, geschlecht);
    if (e.an(hgeburtstag))
        a.geburtstag = basiszahl::Geburtstagsbeitrag{e.text(jahrwert), e.text(monatwert), e.text(tagwert),
                                                     e.text(horochin), e.text(horoeuro)};
    a.haarfarbe = e.feld(hhaarfarbe, haarfarbe);
    a.haarart = e.text(haarart);
    a.augenfarbe = e.feld(haugenfarbe, augenfarbe);
    a.aug2 = e.text(aug2);
    a.aug3 = e.text(aug3);
    a.geburtsort = e.feld(hgeburtsort, geburtsort);
    a.vorname = e.feld(hvorname, vorname);
    a.nachname = e.feld(hnachname, nachname);
    a.horoskop = e.an(hhoroskop);
    return a;
}

// A ticked datum counts when its main field holds a text; the birthday always counts.
bool etwasangegeben(const basiszahl::Angaben& a) {
    const auto zaehlt = [](const std::optional<QString>& f) { return f && !f->isEmpty(); };
    return a.geburtstag || zaehlt(a.geschlecht) || zaehlt(a.haarfarbe) || zaehlt(a.augenfarbe) ||
           zaehlt(a.geburtsort) || zaehlt(a.vorname) || zaehlt(a.nachname);
}

bool nurziffern(const QString& text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString zeigen(const basiszahl::Ergebnis& e) {
    QString t = (e.ok ? u"ok "_s : u"gescheitert "_s) + e.anzeige + u" aus "_s + e.ziffernfolge.left(80) +
                u" (Länge %1, gewachsen auf %2):"_s.arg(e.ziffernfolge.size()).arg(e.endlaenge);
    for (const qint32 n : e.ordnungsnummern)
        t += u' ' + QString::number(n);
    return t;
}

bool gleich(const basiszahl::Ergebnis& x, const basiszahl::Ergebnis& y) {
    return x.ok == y.ok && x.anzeige == y.anzeige && x.ordnungsnummern == y.ordnungsnummern &&
           x.ziffernfolge == y.ziffernfolge && x.endlaenge == y.endlaenge;
}

// Either twelve distinct ordinal numbers in 1 to 13,983,816 and a shown number, or a clean failure.
void pruefen(const basiszahl::Angaben& a, const basiszahl::Ergebnis& e) {
    const auto was = [&] { return zeigen(e); };
    EIGENSCHAFT(nurziffern(e.ziffernfolge), was());
    EIGENSCHAFT(e.ziffernfolge.isEmpty() == !etwasangegeben(a), was());
    EIGENSCHAFT(e.endlaenge >= e.ziffernfolge.size() && e.endlaenge <= 3 * basiszahl::laengengrenze, was());
    if (!e.ok) {
        EIGENSCHAFT(e.anzeige == basiszahl::keineangabe, was());
        EIGENSCHAFT(e.ordnungsnummern == (std::array<qint32, 12>{}), was());
        return;
    }
    EIGENSCHAFT(!e.ziffernfolge.isEmpty(), was());
    for (std::size_t i = 0; i < e.ordnungsnummern.size(); ++i) {
        EIGENSCHAFT(e.ordnungsnummern[i] >= 1 && e.ordnungsnummern[i] <= 13983816, was());
        for (std::size_t j = 0; j < i; ++j)
            EIGENSCHAFT(e.ordnungsnummern[i] != e.ordnungsnummern[j], was());
    }
    // One sum of two digits for each pair from both ends towards the middle.
    const qsizetype paare = (e.ziffernfolge.size() + 1) / 2;
    EIGENSCHAFT(nurziffern(e.anzeige) && e.anzeige.size() >= paare && e.anzeige.size() <= 2 * paare, was());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    Eingabe eingabe{
        QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)).split('\n')};
    const basiszahl::Angaben a = angaben(eingabe);
    const QDate heute = fuzzhilfe::tag(eingabe.bytes(heutezeile));
    QDate anderertag = fuzzhilfe::tag(eingabe.bytes(anderertagzeile));
    if (anderertag == heute)
        anderertag = heute.addDays(1);

    const basiszahl::Ergebnis e = basiszahl::berechnen(a, heute);
    pruefen(a, e);
    const basiszahl::Ergebnis f = basiszahl::berechnen(a, anderertag);
    pruefen(a, f);
    const auto was = [&] {
        return heute.toString(Qt::ISODate) + u": "_s + zeigen(e) + u"\n    "_s +
               anderertag.toString(Qt::ISODate) + u": "_s + zeigen(f);
    };
    // The day only chooses where the pieces are cut with star signs; the digits are the data's.
    EIGENSCHAFT(e.ziffernfolge == f.ziffernfolge, was());
    if (e.ok && f.ok)
        EIGENSCHAFT(e.anzeige == f.anzeige, was());
    if (!a.horoskop)
        EIGENSCHAFT(gleich(e, f), was());
    return 0;
}
