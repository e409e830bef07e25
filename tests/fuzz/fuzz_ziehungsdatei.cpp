// The file of past draws on any bytes, and the counting of twelve rows over what it gives.
// Input: the file's bytes; the draws written for the round trip and the rows counted are made
// from the same bytes.

#include "fuzzhilfe.h"
#include "pruefen/vergleich.h"
#include "pruefen/ziehungsdatei.h"
#include "tippreihen/reihen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

QString beschreibung(const QByteArray& inhalt) {
    return fuzzhilfe::sichtbar(QString::fromLatin1(inhalt.first(std::min<qsizetype>(inhalt.size(), 400))));
}

bool steuerzeichen(const QByteArray& inhalt) {
    return std::any_of(inhalt.begin(), inhalt.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 32 && b != '\t' && b != '\r' && b != '\n') || b == 127;
    });
}

// The lines that hold more than blanks, with LF, CR LF and CR as line ends, past a byte order
// mark: what the reader is to account for, each as a draw, a problem or the header.
qsizetype zeilenmitinhalt(QByteArrayView inhalt, qsizetype& alle) {
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt = inhalt.sliced(3);
    qsizetype zahl = 0;
    alle = 0;
    bool inhaltda = false;
    bool offen = false;
    for (qsizetype i = 0; i < inhalt.size(); ++i) {
        const char c = inhalt[i];
        if (c == '\r' || c == '\n') {
            ++alle;
            zahl += inhaltda;
            inhaltda = false;
            offen = false;
            if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n')
                ++i;
            continue;
        }
        offen = true;
        // A field of double quotes alone is empty too, so such a line may be passed over; it
        // is counted only as "may hold something" below.
        if (c != ' ' && c != '\t')
            inhaltda = true;
    }
    if (offen) {
        ++alle;
        zahl += inhaltda;
    }
    return zahl;
}

QString ziehungstext(const pruefung::Ziehung& z) {
    QString t = z.datum().toString(Qt::ISODate);
    for (const int zahl : z.zahlen())
        t += u' ' + QString::number(zahl);
    return t + u" SZ "_s + (z.superzahl() ? QString::number(*z.superzahl()) : u"-"_s);
}

bool gueltig(const pruefung::Ziehung& z) {
    std::uint64_t schon = 0;
    for (const int zahl : z.zahlen()) {
        if (zahl < 1 || zahl > 49 || (schon >> zahl & 1))
            return false;
        schon |= std::uint64_t{1} << zahl;
    }
    const std::optional<int> superzahl = z.superzahl();
    const QDate tag = z.datum();
    return (!superzahl || (*superzahl >= 0 && *superzahl <= 9)) && tag.isValid() && tag.year() >= 1000 &&
           tag.year() <= 9999;
}

// What the reader gives, held to its documented rules.
void gelesenespruefen(const QByteArray& inhalt, const pruefung::Ziehungsdaten& d) {
    const auto was = [&] { return beschreibung(inhalt) + u" Fehler "_s + d.fehler; };
    EIGENSCHAFT(d.fehler.isEmpty() == !d.ziehungen.isEmpty(), was());
    // UTF-16 is read once it is decoded, and JSON counts entries, not lines: for them the
    // draws are held to the rules, the lines are not counted.
    QByteArrayView anfang(inhalt);
    if (anfang.startsWith("\xEF\xBB\xBF"))
        anfang = anfang.sliced(3);
    const auto erstes = std::find_if(anfang.begin(), anfang.end(),
                                     [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
    if (inhalt.startsWith("\xFF\xFE") || inhalt.startsWith("\xFE\xFF") ||
        (erstes != anfang.end() && (*erstes == '{' || *erstes == '['))) {
        for (const pruefung::Ziehung& z : d.ziehungen)
            EIGENSCHAFT(gueltig(z), was() + u" Ziehung "_s + ziehungstext(z));
        EIGENSCHAFT(d.probleme.size() <= pruefung::problemhoechstzahl && d.problemzahl >= d.probleme.size(),
                    was());
        return;
    }
    if (steuerzeichen(inhalt)) {
        EIGENSCHAFT(!d.fehler.isEmpty() && d.probleme.isEmpty() && d.problemzahl == 0 && !d.kopfzeile, was());
        return;
    }
    for (const pruefung::Ziehung& z : d.ziehungen)
        EIGENSCHAFT(gueltig(z), was() + u" Ziehung "_s + ziehungstext(z));
    qsizetype alle = 0;
    const qsizetype mitinhalt = zeilenmitinhalt(inhalt, alle);
    EIGENSCHAFT(d.probleme.size() <= pruefung::problemhoechstzahl, was());
    EIGENSCHAFT(d.problemzahl >= d.probleme.size(), was());
    EIGENSCHAFT(d.problemzahl == d.probleme.size() || d.probleme.size() == pruefung::problemhoechstzahl,
                was());
    // Every line is read once: a draw, a problem, a repeat or the header; lines of blanks (or of
    // empty quotes) are none of them.
    const qsizetype gezaehlt =
        d.ziehungen.size() + d.problemzahl + d.wiederholungszahl + (d.kopfzeile ? 1 : 0);
    const auto zaehlung = [&] { return was() + u" gezählt %1, Zeilen %2"_s.arg(gezaehlt).arg(mitinhalt); };
    EIGENSCHAFT(gezaehlt <= mitinhalt, zaehlung());
    if (!inhalt.contains('"'))
        EIGENSCHAFT(gezaehlt == mitinhalt, zaehlung());
    // The message names each problem kept, then how many more there were.
    const QString text = pruefung::problemtext(d, 3);
    const qsizetype genannt = std::min<qsizetype>(d.probleme.size(), 3);
    EIGENSCHAFT(text.count(u'\r') == std::max<qsizetype>(0, genannt - 1 + (d.problemzahl > genannt ? 1 : 0)),
                was() + u" Text "_s + fuzzhilfe::sichtbar(text));
    qsizetype vorige = 0;
    for (const pruefung::Zeilenproblem& p : d.probleme) {
        EIGENSCHAFT(p.zeile > vorige && p.zeile <= alle && !p.grund.isEmpty(),
                    was() + u" Zeile %1 von %2"_s.arg(p.zeile).arg(alle));
        vorige = p.zeile;
    }
}

// Bytes taken from the input in turn, zero when it is used up.
struct Quelle {
    QByteArrayView b;
    qsizetype i = 0;
    unsigned naechstes() { return i < b.size() ? static_cast<unsigned char>(b[i++]) : 0u; }
};

// A draw made from the bytes: six distinct numbers in the drawn order, maybe a Superzahl, a day.
pruefung::Ziehung ziehungaus(Quelle& q) {
    pruefung::Ziehung z;
    std::array<int, 49> topf{};
    std::iota(topf.begin(), topf.end(), 1);
    for (int k = 0; k < 6; ++k) {
        const unsigned j = static_cast<unsigned>(k) + q.naechstes() % (49u - static_cast<unsigned>(k));
        std::swap(topf[std::size_t(k)], topf[j]);
        z.setzezahl(std::size_t(k), topf[std::size_t(k)]);
    }
    const unsigned s = q.naechstes();
    if (s % 3 != 0)
        z.setzesuperzahl(static_cast<int>(s % 10));
    const unsigned tage = q.naechstes() << 8;
    z.setzedatum(QDate(1955, 10, 9).addDays(static_cast<qint64>(tage | q.naechstes())));
    return z;
}

// The draws written as a user's file may hold them, in forms chosen by the bytes.
QByteArray dateiaus(const QList<pruefung::Ziehung>& ziehungen, Quelle& q, bool& kopf) {
    const std::array<char, 3> trenner{';', ',', '\t'};
    const std::array<QByteArray, 3> enden{"\n", "\r\n", "\r"};
    const unsigned art = q.naechstes();
    const char t = trenner[art % 3];
    const QByteArray ende = enden[art / 3 % 3];
    QByteArray datei;
    if (art & 0x10)
        datei += "\xEF\xBB\xBF";
    kopf = art & 0x20;
    if (kopf)
        datei += "Datum" + QByteArray(1, t) + "Zahlen" + ende;
    for (const pruefung::Ziehung& z : ziehungen) {
        const unsigned form = q.naechstes();
        const QString datum = z.datum().toString(form & 1 ? u"d.M.yyyy"_s : u"dd.MM.yyyy"_s);
        datei += (form & 2 ? " " : "") + datum.toLatin1();
        for (const int zahl : z.zahlen()) {
            datei += t;
            const QByteArray text = QByteArray::number(zahl);
            datei += form & 4 ? '"' + text + '"' : text;
        }
        // The Superzahl alone, or behind an old Zusatzzahl (then its field is there, empty or
        // not); without one, maybe an empty field.
        const QByteArray superzahl = z.superzahl() ? QByteArray::number(*z.superzahl()) : QByteArray();
        if (form & 8)
            datei += t + QByteArray::number(1 + q.naechstes() % 49) + t + superzahl;
        else if (z.superzahl() || form & 16)
            datei += t + superzahl;
        datei += ende;
    }
    return datei;
}

bool gleich(const pruefung::Ziehung& a, const pruefung::Ziehung& b) {
    return a.zahlen() == b.zahlen() && a.superzahl() == b.superzahl() && a.datum() == b.datum();
}

// Draws written well are read back as they were; a line of the input set among them (one
// line: no line end, no control character) takes nothing from the others.
void rundweg(const QByteArray& inhalt) {
    Quelle q{inhalt};
    QList<pruefung::Ziehung> ziehungen;
    const unsigned zahl = 1 + q.naechstes() % 8;
    for (unsigned k = 0; k < zahl; ++k) {
        // One draw a day: a day named twice is read as a repeat or as a conflict.
        pruefung::Ziehung z = ziehungaus(q);
        while (std::any_of(ziehungen.begin(), ziehungen.end(),
                           [&z](const pruefung::Ziehung& y) { return y.datum() == z.datum(); }))
            z.setzedatum(z.datum().addDays(1));
        ziehungen.append(z);
    }
    bool kopf = false;
    const QByteArray datei = dateiaus(ziehungen, q, kopf);
    const auto was = [&](const pruefung::Ziehungsdaten& d) {
        QString t = beschreibung(inhalt) + u"\n    Datei "_s + beschreibung(datei) + u"\n    gelesen:"_s;
        for (const pruefung::Ziehung& z : d.ziehungen)
            t += u' ' + ziehungstext(z) + u';';
        return t + u" Fehler "_s + d.fehler + u" Probleme %1"_s.arg(d.problemzahl);
    };

    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(datei);
    EIGENSCHAFT(d.fehler.isEmpty() && d.problemzahl == 0 && d.kopfzeile == kopf, was(d));
    EIGENSCHAFT(d.ziehungen.size() == ziehungen.size(), was(d));
    for (qsizetype k = 0; k < ziehungen.size(); ++k)
        EIGENSCHAFT(gleich(d.ziehungen[k], ziehungen[k]), was(d));

    if (inhalt.contains('\n') || inhalt.contains('\r') || steuerzeichen(inhalt) || inhalt.size() > 1000)
        return;
    // After the first line (the header, or the first draw), so the line is never a header.
    qsizetype stelle = datei.indexOf('\n');
    if (stelle < 0)
        stelle = datei.indexOf('\r');
    const QByteArray mitzeile = datei.first(stelle + 1) + inhalt + "\n" + datei.sliced(stelle + 1);
    const pruefung::Ziehungsdaten m = pruefung::ziehungenlesen(mitzeile);
    gelesenespruefen(mitzeile, m);
    EIGENSCHAFT(m.fehler.isEmpty(), was(m));
    const QList<pruefung::Ziehung>& gelesen = m.ziehungen;
    // The added line is a draw of its own, a problem, a repeat, passed over as empty, or a draw
    // on the day of one of the others, which then counts no more than it.
    const qsizetype zusatz = gelesen.size() - ziehungen.size();
    EIGENSCHAFT(zusatz >= -1 && zusatz <= 1, was(m));
    EIGENSCHAFT(m.problemzahl + zusatz + m.wiederholungszahl <= 1 && m.kopfzeile == kopf, was(m));
    EIGENSCHAFT(zusatz >= 0 || m.problemzahl == 2, was(m));
    qsizetype a = 0;
    for (qsizetype k = 0; k < gelesen.size() && a < ziehungen.size(); ++k)
        a += gleich(gelesen[k], ziehungen[a]);
    EIGENSCHAFT(a == ziehungen.size() - (zusatz < 0 ? 1 : 0), was(m));
}

// The prize classes of "6 aus 49": 1 six hits and Superzahl, 2 six, 3 five and Superzahl, 4 five,
// 5 four and Superzahl, 6 four, 7 three and Superzahl, 8 three, 9 two and Superzahl.
int klasse(int treffer, bool superzahl) {
    if (treffer < 2 || (treffer == 2 && !superzahl))
        return 0;
    return 2 * (6 - treffer) + (superzahl ? 1 : 2);
}

// Twelve rows made from the bytes counted over the draws: each row's counts add up to the draws,
// each class agrees with its hits, and the best result is one that was reached.
void bilanzpruefen(const QByteArray& inhalt, const QList<pruefung::Ziehung>& ziehungen) {
    Quelle q{inhalt};
    pruefung::Reihenliste reihen;
    for (std::size_t k = 0; k < reihen.size(); ++k) {
        unsigned wert = q.naechstes();
        wert = wert << 8 | q.naechstes();
        wert = wert << 8 | q.naechstes();
        if (wert % 13 == 0)
            continue;
        // Some rows are a draw's numbers, or all but one of them, so that the high classes come up.
        if (wert % 13 <= 2 && !ziehungen.isEmpty()) {
            ziehung::Reihe r = ziehungen[qsizetype(wert / 13 % unsigned(ziehungen.size()))].zahlen();
            if (wert % 13 == 2) {
                int neu = 1;
                while (std::find(r.begin(), r.end(), neu) != r.end())
                    ++neu;
                r[0] = neu;
            }
            std::sort(r.begin(), r.end());
            reihen[k] = r;
            continue;
        }
        reihen[k] =
            ziehung::reihe(static_cast<qint32>(wert % static_cast<unsigned>(ziehung::reihenzahl)) + 1);
    }
    const std::optional<int> endziffer =
        q.naechstes() % 2 ? std::optional<int>(static_cast<int>(q.naechstes() % 10)) : std::nullopt;
    const std::array<pruefung::Reihenbilanz, 12> b = pruefung::bilanz(reihen, ziehungen, endziffer);
    for (std::size_t k = 0; k < reihen.size(); ++k) {
        const auto was = [&] { return beschreibung(inhalt) + u" Reihe %1"_s.arg(k + 1); };
        EIGENSCHAFT(b[k].gewertet == reihen[k].has_value(), was());
        if (!reihen[k])
            continue;
        const int summetreffer = std::accumulate(b[k].nachtreffer.begin(), b[k].nachtreffer.end(), 0);
        const int summeklassen = std::accumulate(b[k].nachklasse.begin(), b[k].nachklasse.end(), 0);
        EIGENSCHAFT(summetreffer == ziehungen.size() && summeklassen == ziehungen.size(), was());
        // Without a class, the best is the most hits of any draw.
        if (b[k].besteklasse == 0)
            for (int t = b[k].bestetreffer + 1; t <= 6; ++t)
                EIGENSCHAFT(b[k].nachtreffer[std::size_t(t)] == 0, was());
        std::array<int, 10> klassen{};
        for (const pruefung::Ziehung& z : ziehungen) {
            const pruefung::Ergebnis e = pruefung::vergleichen(*reihen[k], z, endziffer);
            // Hits, Superzahl and class worked out here by hand, number by number.
            int treffer = 0;
            const std::array<int, 6> zahlen = z.zahlen();
            for (std::size_t n = 0; n < 6; ++n) {
                const bool gezogen = std::find(zahlen.begin(), zahlen.end(), (*reihen[k])[n]) != zahlen.end();
                EIGENSCHAFT(e.getroffen[n] == gezogen, was());
                treffer += gezogen;
            }
            const bool superzahl = z.superzahl() && endziffer && *z.superzahl() == *endziffer;
            EIGENSCHAFT(e.treffer == treffer && e.superzahl == superzahl, was());
            EIGENSCHAFT(e.klasse == klasse(treffer, superzahl), was());
            ++klassen[std::size_t(e.klasse)];
        }
        EIGENSCHAFT(klassen == b[k].nachklasse, was());
        EIGENSCHAFT(b[k].besteklasse == 0 || b[k].nachklasse[std::size_t(b[k].besteklasse)] > 0, was());
        for (int kl = 1; kl < b[k].besteklasse; ++kl)
            EIGENSCHAFT(b[k].nachklasse[std::size_t(kl)] == 0, was());
        EIGENSCHAFT(ziehungen.isEmpty() || b[k].nachtreffer[std::size_t(b[k].bestetreffer)] > 0, was());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);
    gelesenespruefen(inhalt, d);
    rundweg(inhalt);
    bilanzpruefen(inhalt, d.ziehungen);
    return 0;
}
