#include "basiszahl.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace basiszahl {

namespace {

// Windows-1252 from 128 to 159, where it differs from Latin-1. The five codes it leaves
// undefined keep the control character of the same number, as Windows maps them.
constexpr std::array<char16_t, 32> zeichen128bis159{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr int fragezeichen = 63;

// A birthday part read as a decimal number. datumswert gives at most three digits; any
// other text counts as 0, so that the product can never overflow.
qint64 teilwert(const QString& text) {
    if (text.size() > 4)
        return 0;
    qint64 wert = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return 0;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return wert;
}

bool eintrag(const std::optional<QString>& feld) {
    return feld && !feld->isEmpty();
}

int ziffer(char c) {
    return c - '0';
}

qint64 quersumme(qint64 zahl) {
    zahl = zahl < 0 ? -zahl : zahl;
    qint64 summe = 0;
    for (; zahl > 0; zahl /= 10)
        summe += zahl % 10;
    return summe;
}

// A whole quotient rounded to the nearest, a half to the even neighbour.
qint32 gerundet(qint32 zaehler, qint32 nenner) {
    qint32 quotient = zaehler / nenner;
    const qint32 rest = zaehler % nenner;
    if (2 * rest > nenner || (2 * rest == nenner && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// The working digit string, positions counted from 1 as the rules count them.
class Folge {
public:
    explicit Folge(const QString& ziffern) : z(ziffern.toStdString()) {}

    qsizetype laenge() const { return static_cast<qsizetype>(z.size()); }
    int an(qsizetype position) const { return ziffer(z[static_cast<std::size_t>(position - 1)]); }

    // The number written by the digits from position von on; no digits give 0.
    qint64 stueck(qsizetype von, qsizetype anzahl) const {
        qint64 wert = 0;
        for (qsizetype i = 0; i < anzahl; ++i)
            wert = wert * 10 + an(von + i);
        return wert;
    }

    // Appends the sums of the digit at basis with each digit behind it. False when
    // nothing can be appended (basis at the end) or the string is already at the limit.
    bool erweitern(qsizetype basis) {
        const qsizetype m = laenge();
        if (basis >= m || m >= laengengrenze)
            return false;
        const int b = an(basis);
        z.reserve(static_cast<std::size_t>(m + 2 * (m - basis)));
        for (qsizetype k = basis + 1; k <= m; ++k) {
            const int s = b + an(k);
            if (s >= 10)
                z += '1';
            z += static_cast<char>('0' + s % 10);
        }
        return true;
    }

private:
    std::string z;
};

using Nummern = std::array<qint32, 12>;

// Cuts the twelve pieces. nullopt when the string would have to grow and cannot.
std::optional<std::array<qint64, 13>> schneiden(Folge& f, bool horoskop, qsizetype p, int r) {
    std::array<qint64, 13> o{}; // o[1] to o[12], as the pieces are numbered
    qsizetype laenge = r;
    qsizetype q = 1;
    qsizetype n = 1;
    while (n <= 12) {
        if (p + laenge < f.laenge()) {
            for (;;) {
                o[n] = f.stueck(p, laenge);
                bool angenommen = true;
                for (qsizetype i = 1; i < n; ++i) {
                    if (o[i] == o[n] || o[i] == 0) {
                        // The entry before is taken again, further on.
                        ++p;
                        --n;
                        angenommen = false;
                        break;
                    }
                }
                while (p + laenge >= f.laenge()) {
                    if (!f.erweitern(q))
                        return std::nullopt;
                }
                if (angenommen)
                    break;
            }
            const qsizetype a = laenge;
            if (a > 8)
                laenge = r;
            if (horoskop) {
                if (laenge <= 5)
                    laenge = 8;
                if (laenge == 6 || laenge == 7)
                    ++laenge;
            } else {
                laenge = laenge > 4 ? 1 : laenge + 1;
            }
            p += a;
        } else {
            while (p + laenge >= f.laenge()) {
                if (!f.erweitern(q))
                    return std::nullopt;
                ++q;
            }
            --n;
        }
        ++n;
    }
    return o;
}

// The first pair of equal entries, as the scan finds it; -1 when all differ.
std::pair<int, int> gleichespaar(const Nummern& o) {
    for (int j = 0; j < 11; ++j) {
        for (int k = j + 1; k < 12; ++k) {
            if (o[static_cast<std::size_t>(j)] == o[static_cast<std::size_t>(k)])
                return {j, k};
        }
    }
    return {-1, -1};
}

// Makes the entries distinct. The scan moves the later entry of the first equal pair;
// it can come back to an arrangement it has had before and would then go round for
// ever. At the first arrangement that comes back, the scan stops, and each entry from the
// second on that equals one before it moves up by one (after the last row comes the
// first) until it equals none.
void unterscheiden(Nummern& o) {
    std::set<Nummern> gesehen;
    for (;;) {
        const auto [j, k] = gleichespaar(o);
        if (j < 0)
            return;
        if (!gesehen.insert(o).second)
            break;
        qint32& wert = o[static_cast<std::size_t>(k)];
        const qint32 stelle = k + 1;
        wert = wert >= stelle ? gerundet(wert, stelle) : stelle * wert;
    }
    for (std::size_t k = 1; k < o.size(); ++k) {
        for (std::size_t j = 0; j < k;) {
            if (o[j] == o[k]) {
                o[k] = o[k] % reihenzahl + 1;
                j = 0;
            } else {
                ++j;
            }
        }
    }
}

} // namespace

int zeichencode(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<int>(zeichen);
    for (std::size_t i = 0; i < zeichen128bis159.size(); ++i) {
        if (zeichen128bis159[i] == zeichen)
            return 128 + static_cast<int>(i);
    }
    return fragezeichen;
}

qint64 summe(const QString& text) {
    qint64 s = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            s += zeichencode(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else {
            s += zeichencode(c);
        }
    }
    return s;
}

QString ziffernfolge(const Angaben& a) {
    QString z;
    if (eintrag(a.geschlecht))
        z += QString::number(summe(*a.geschlecht));
    if (a.geburtstag) {
        const Geburtstagsbeitrag& g = *a.geburtstag;
        z += QString::number(teilwert(g.jahrwert) * 365 * teilwert(g.monatwert) * 12 * teilwert(g.tagwert));
        if (!g.horochin.isEmpty())
            z += QString::number(summe(g.horochin));
        if (!g.horoeuro.isEmpty())
            z += QString::number(summe(g.horoeuro));
    }
    if (eintrag(a.haarfarbe))
        z += QString::number(summe(*a.haarfarbe) + summe(a.haarart));
    if (eintrag(a.augenfarbe))
        z += QString::number(summe(*a.augenfarbe) + summe(a.aug2) + summe(a.aug3));
    if (eintrag(a.geburtsort))
        z += QString::number(summe(*a.geburtsort));
    if (eintrag(a.vorname))
        z += QString::number(summe(*a.vorname));
    if (eintrag(a.nachname))
        z += QString::number(summe(*a.nachname));
    return z;
}

QString anzeige(const QString& ziffernfolge) {
    const auto wert = [](QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0; };
    QString text;
    for (qsizetype i = 0, k = ziffernfolge.size() - 1; i <= k; ++i, --k)
        text += QString::number(wert(ziffernfolge[i]) + wert(ziffernfolge[k]));
    return text;
}

Ergebnis berechnen(const Angaben& a, QDate heute) {
    Ergebnis e;
    e.anzeige = keineangabe;
    e.ziffernfolge = ziffernfolge(a);
    e.endlaenge = e.ziffernfolge.size();
    if (e.ziffernfolge.isEmpty())
        return e;

    Folge f(e.ziffernfolge);
    // Start position: the digital sum of today's date, reduced while it lies beyond the string.
    qint64 d = quersumme(heute.day()) + quersumme(heute.month()) + quersumme(heute.year());
    while (d > f.laenge() && d > 9)
        d = quersumme(d);
    qsizetype p = std::max<qint64>(d, 1);

    qint64 wurzel = 0;
    for (qsizetype i = 1; i <= f.laenge(); ++i)
        wurzel += f.an(i);
    while (wurzel > 9)
        wurzel = quersumme(wurzel);
    int r = static_cast<int>(wurzel);
    if (!a.horoskop) {
        r = 1;
        p = 1;
    }

    const auto stuecke = schneiden(f, a.horoskop, p, r);
    e.endlaenge = f.laenge();
    if (!stuecke)
        return e;

    // r is 0 only for a string of zeros, which gives no twelve pieces; teiler is above 1.
    const double teiler = (10.0 + r) / 10.0;
    Nummern o{};
    for (std::size_t n = 1; n <= 12; ++n) {
        qint64 wert = (*stuecke)[n];
        if (wert == 0)
            wert = static_cast<qint64>(n);
        while (wert > reihenzahl)
            wert = static_cast<qint64>(std::nearbyint(static_cast<double>(wert) / teiler));
        o[n - 1] = static_cast<qint32>(wert);
    }
    unterscheiden(o);

    e.ok = true;
    e.anzeige = anzeige(e.ziffernfolge);
    e.ordnungsnummern = o;
    return e;
}

} // namespace basiszahl
