#include "ziehungsdatei.h"

#include "personal/datum.h"
#include "pruefen/ziehungslesen.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace pruefung {

namespace {

bool trenner(char c) {
    return c == ';' || c == ',' || c == '\t';
}

bool leer(char c) {
    return c == ' ' || c == '\t';
}

// A field without the blanks around it and without enclosing double quotes.
QByteArrayView bereinigt(QByteArrayView feld) {
    while (!feld.isEmpty() && leer(feld.front()))
        feld = feld.sliced(1);
    while (!feld.isEmpty() && leer(feld.back()))
        feld.chop(1);
    if (feld.size() >= 2 && feld.front() == '"' && feld.back() == '"') {
        feld = feld.sliced(1, feld.size() - 2);
        while (!feld.isEmpty() && leer(feld.front()))
            feld = feld.sliced(1);
        while (!feld.isEmpty() && leer(feld.back()))
            feld.chop(1);
    }
    return feld;
}

// ASCII digits only, between mindest and hoechst of them.
std::optional<int> ziffern(QByteArrayView text, qsizetype mindest, qsizetype hoechst) {
    if (text.size() < mindest || text.size() > hoechst)
        return std::nullopt;
    int wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

bool hatbuchstaben(QByteArrayView zeile) {
    for (const char c : zeile) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0x80)
            return true;
    }
    return false;
}

// One line: a draw, or why it is none.
struct Zeilenergebnis {
    std::optional<Ziehung> ziehung;
    QString grund;
    bool datumvorn = false;
};

Zeilenergebnis zeilelesen(QByteArrayView zeile) {
    Zeilenergebnis e;
    if (zeile.size() > zeilenhoechstlaenge) {
        e.grund = u"länger als %1 Zeichen."_s.arg(zeilenhoechstlaenge);
        return e;
    }
    // Only the first nine fields can count; beyond them, only whether any holds something.
    std::array<QByteArrayView, 9> felder{};
    qsizetype anzahl = 0;
    qsizetype letztevolle = -1;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i <= zeile.size(); ++i) {
        if (i == zeile.size() || trenner(zeile[i])) {
            const QByteArrayView feld = bereinigt(zeile.sliced(anfang, i - anfang));
            if (anzahl < qsizetype(felder.size()))
                felder[std::size_t(anzahl)] = feld;
            if (!feld.isEmpty())
                letztevolle = anzahl;
            ++anzahl;
            anfang = i + 1;
        }
    }
    const std::optional<QDate> tag = lesen::datum(felder[0]);
    if (!tag) {
        e.grund = felder[0].isEmpty() ? u"das Datum fehlt."_s
                                      : lesen::zitat(felder[0]) + u" ist kein Datum (etwa 04.05.2013)."_s;
        return e;
    }
    e.datumvorn = true;
    // Separators at the end of the line leave empty fields behind the last one that counts. Not
    // the eighth field: files of all draws hold "…;Zusatzzahl;" for the years without a Superzahl.
    if (anzahl > 9)
        anzahl = std::max<qsizetype>(9, letztevolle + 1);
    const qsizetype zahlen = anzahl - 1;
    if (zahlen < 6) {
        e.grund = u"nach dem Datum stehen %1 statt sechs Zahlen."_s.arg(zahlen);
        return e;
    }
    if (zahlen > 8) {
        e.grund = u"zu viele Felder (%1 nach dem Datum; höchstens sechs Zahlen, Zusatzzahl und "
                  u"Superzahl)."_s.arg(zahlen);
        return e;
    }
    Ziehung z;
    z.setzedatum(*tag);
    std::uint64_t schon = 0;
    for (int k = 0; k < 6; ++k) {
        const QByteArrayView feld = felder[std::size_t(k + 1)];
        const std::optional<int> wert = ziffern(feld, 1, 2);
        if (!wert || *wert < 1 || *wert > 49) {
            e.grund = feld.isEmpty() ? u"die %1. Zahl fehlt."_s.arg(k + 1)
                                     : lesen::zitat(feld) + u" ist keine Zahl von 1 bis 49."_s;
            return e;
        }
        if (schon >> *wert & 1) {
            e.grund = u"die Zahl %1 steht zweimal da."_s.arg(*wert);
            return e;
        }
        schon |= std::uint64_t{1} << *wert;
        z.setzezahl(std::size_t(k), *wert);
    }
    // With two fields after the numbers the first is the old Zusatzzahl, which no class uses.
    if (zahlen >= 7) {
        const QByteArrayView feld = felder[std::size_t(anzahl - 1)];
        if (!feld.isEmpty()) {
            const std::optional<int> wert = ziffern(feld, 1, 1);
            if (!wert) {
                e.grund = lesen::zitat(feld) + u" ist keine Superzahl von 0 bis 9."_s;
                return e;
            }
            z.setzesuperzahl(*wert);
        }
    }
    e.ziehung = z;
    return e;
}

// The lines of a text file of draws, of which there are zeilen. stellen gets, for each draw,
// its line number.
void textlesen(QByteArrayView rest, qsizetype zeilen, Ziehungsdaten& d, lesen::Stellen& stellen) {
    // Room for all draws at once and no more: one a line, and the shortest, "1.1.55;1;2;3;4;5;6"
    // with its line end, takes 19 bytes.
    d.ziehungen.reserve(std::min(zeilen, rest.size() / 19 + 1));
    qsizetype nummer = 0;
    bool erste = true;
    const char* p = rest.data();
    const char* const ende = p + rest.size();
    while (p < ende) {
        const char* zeilenende = p;
        while (zeilenende < ende && *zeilenende != '\n' && *zeilenende != '\r')
            ++zeilenende;
        const QByteArrayView zeile(p, zeilenende - p);
        ++nummer;
        p = zeilenende;
        if (p < ende && *p == '\r' && p + 1 < ende && p[1] == '\n')
            p += 2;
        else if (p < ende)
            ++p;

        if (bereinigt(zeile).isEmpty())
            continue;
        const Zeilenergebnis e = zeilelesen(zeile);
        const bool kopf =
            erste && !e.datumvorn && zeile.size() <= zeilenhoechstlaenge && hatbuchstaben(zeile);
        erste = false;
        if (e.ziehung) {
            d.ziehungen.append(*e.ziehung);
            stellen.anhaengen(nummer);
        } else if (kopf) {
            d.kopfzeile = true;
        } else {
            lesen::problem(d, nummer, e.grund);
        }
    }
}

// The same draw: the same numbers, in whatever order, and the same Superzahl or none.
bool gleicheziehung(const Ziehung& a, const Ziehung& b) {
    std::array<int, 6> x = a.zahlen();
    std::array<int, 6> y = b.zahlen();
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y && a.superzahl() == b.superzahl();
}

QString stellenwort(const Ziehungsdaten& d) {
    return d.art == Dateiart::json ? u"Eintrag"_s : u"Zeile"_s;
}

// Days named more than once: a repeated draw counts once, draws that differ count not at all.
void doppeltetage(Ziehungsdaten& d, const lesen::Stellen& stellen) {
    const qsizetype anzahl = d.ziehungen.size();
    if (anzahl < 2)
        return;
    // The draws to look at: where a bit a day of the file's span takes no more room than the
    // keys below would, only those of the days that a first pass finds twice.
    qint64 erster = d.ziehungen[0].tag();
    qint64 letzter = erster;
    for (const Ziehung& z : std::as_const(d.ziehungen)) {
        erster = std::min<qint64>(erster, z.tag());
        letzter = std::max<qint64>(letzter, z.tag());
    }
    const auto tage = quint64(letzter - erster) + 1;
    std::vector<quint64> doppelt;
    if (tage <= quint64(anzahl) * 64) {
        std::vector<quint64> gesehen(std::size_t((tage + 63) / 64));
        for (const Ziehung& z : std::as_const(d.ziehungen)) {
            const auto t = quint64(z.tag() - erster);
            const quint64 bit = quint64{1} << (t & 63);
            if ((gesehen[t >> 6] & bit) != 0) {
                if (doppelt.empty())
                    doppelt.assign(gesehen.size(), 0);
                doppelt[t >> 6] |= bit;
            }
            gesehen[t >> 6] |= bit;
        }
        if (doppelt.empty())
            return;
    }
    // The day and the index in one number, so one sort finds the days named twice and keeps
    // each day's draws in the order of the file.
    std::vector<quint64> schluessel;
    for (qsizetype i = 0; i < anzahl; ++i) {
        const auto t = quint64(d.ziehungen[i].tag() - erster);
        if (doppelt.empty() || (doppelt[t >> 6] >> (t & 63) & 1) != 0)
            schluessel.push_back(t << 32 | quint64(i));
    }
    std::sort(schluessel.begin(), schluessel.end());
    std::vector<bool> weg;
    QList<Zeilenproblem> probleme;
    QList<Zeilenproblem> wiederholungen;
    const QString wort = stellenwort(d);
    for (std::size_t a = 0; a < schluessel.size();) {
        std::size_t b = a + 1;
        while (b < schluessel.size() && schluessel[b] >> 32 == schluessel[a] >> 32)
            ++b;
        if (b - a > 1) {
            if (weg.empty())
                weg.assign(std::size_t(anzahl), false);
            const auto index = [&](std::size_t k) { return qsizetype(schluessel[k] & 0xFFFFFFFFu); };
            const Ziehung& erste = d.ziehungen[index(a)];
            bool einig = true;
            for (std::size_t k = a + 1; k < b && einig; ++k)
                einig = gleicheziehung(d.ziehungen[index(k)], erste);
            const QString tag = datum::kurzform(erste.datum());
            for (std::size_t k = a; k < b; ++k) {
                const qsizetype i = index(k);
                if (einig) {
                    if (k == a)
                        continue;
                    wiederholungen.append(
                        {stellen.nummer(i), u"dieselbe Ziehung wie %1 %2, einmal gezählt."_s.arg(wort).arg(
                                                stellen.nummer(index(a)))});
                } else {
                    // Named by the first line of that day that says otherwise.
                    std::size_t anders = a;
                    while (gleicheziehung(d.ziehungen[index(anders)], d.ziehungen[i]))
                        ++anders;
                    probleme.append({stellen.nummer(i),
                                     u"am %1 nennt %2 %3 andere Zahlen; keine Ziehung dieses Tages zählt."_s
                                         .arg(tag, wort)
                                         .arg(stellen.nummer(index(anders)))});
                }
                weg[std::size_t(i)] = true;
            }
        }
        a = b;
    }
    if (weg.empty())
        return;
    qsizetype ziel = 0;
    for (qsizetype i = 0; i < anzahl; ++i) {
        if (!weg[std::size_t(i)])
            d.ziehungen[ziel++] = d.ziehungen[i];
    }
    d.ziehungen.resize(ziel);
    const auto nachstelle = [](const Zeilenproblem& x, const Zeilenproblem& y) { return x.zeile < y.zeile; };
    // Among the problems of the lines, in their order; the first ones kept, all counted.
    d.problemzahl += probleme.size();
    probleme += d.probleme;
    std::stable_sort(probleme.begin(), probleme.end(), nachstelle);
    if (probleme.size() > problemhoechstzahl)
        probleme.resize(problemhoechstzahl);
    d.probleme = probleme;
    std::sort(wiederholungen.begin(), wiederholungen.end(), nachstelle);
    d.wiederholungszahl = wiederholungen.size();
    if (wiederholungen.size() > problemhoechstzahl)
        wiederholungen.resize(problemhoechstzahl);
    d.wiederholungen = wiederholungen;
}

// What one pass over the bytes finds: the lines (LF, CR LF and CR end one), the "{" (each entry
// of the archive opens one), and whether a byte is there that no text holds (NUL and the other
// control characters but tab, CR and LF, and DEL).
struct Zeichenzahlen {
    qsizetype zeilen = 1;
    qsizetype klammern = 0;
    bool steuerzeichen = false;
};

Zeichenzahlen zeichenzaehlen(QByteArrayView text) {
    constexpr quint64 eins = 0x0101010101010101ULL;
    constexpr quint64 sieben = 0x7F7F7F7F7F7F7F7FULL;
    constexpr quint64 hoch = ~sieben;
    // The high bit of each byte of w that equals c, exactly: no carry crosses a byte.
    const auto gleich = [](quint64 w, unsigned char c) {
        const quint64 x = w ^ (c * eins);
        return ~(((x & sieben) + sieben) | x) & hoch;
    };
    // How many bytes such a mask marks, by one multiplication: the machine may have no popcount.
    const auto anzahl = [](quint64 maske) { return qsizetype((maske >> 7) * eins >> 56); };
    Zeichenzahlen z;
    quint64 steuer = 0;
    const char* p = text.data();
    const char* const ende = p + text.size();
    // Eight bytes at a time, without a branch on what they hold: byte i of w is p[i].
    for (; ende - p >= 8; p += 8) {
        const auto w = qFromLittleEndian<quint64>(p);
        const quint64 unter32 = ~(((w & sieben) + 0x60 * eins) | w) & hoch;
        const quint64 lf = gleich(w, '\n');
        const quint64 cr = gleich(w, '\r');
        steuer |= (unter32 & ~(lf | cr | gleich(w, '\t'))) | gleich(w, 0x7F);
        // A CR counts where no LF follows it; the last one's follower is the next word's first.
        const quint64 lffolgt = lf >> 8 | (ende - p > 8 && p[8] == '\n' ? quint64{0x80} << 56 : 0);
        z.zeilen += anzahl(lf) + anzahl(cr & ~lffolgt);
        z.klammern += anzahl(gleich(w, '{'));
    }
    for (; p < ende; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        z.zeilen += b == '\n' || (b == '\r' && (p + 1 == ende || p[1] != '\n'));
        z.klammern += b == '{';
        steuer |= (b < 32 && b != '\t' && b != '\r' && b != '\n') || b == 127;
    }
    z.steuerzeichen = steuer != 0;
    return z;
}

QString stellentext(const QList<Zeilenproblem>& liste, qsizetype alle, qsizetype hoechstens,
                    const QString& wort) {
    QStringList zeilen;
    for (qsizetype i = 0; i < liste.size() && i < hoechstens; ++i)
        zeilen.append(u"%1 %2: %3"_s.arg(wort).arg(liste[i].zeile).arg(liste[i].grund));
    const qsizetype weitere = alle - zeilen.size();
    const bool json = wort != u"Zeile"_s;
    if (weitere == 1)
        zeilen.append(json ? u"und ein weiterer Eintrag."_s : u"und eine weitere Zeile."_s);
    else if (weitere > 1)
        zeilen.append((json ? u"und %1 weitere Einträge."_s : u"und %1 weitere Zeilen."_s).arg(weitere));
    return zeilen.join(u'\r');
}

} // namespace

namespace lesen {

void Stellen::anhaengen(qsizetype nummer) {
    const auto index = std::uint32_t(std::min<qsizetype>(m_anzahl, 0xFFFFFFFF));
    const auto abstand = std::uint32_t(std::clamp<qsizetype>(nummer - m_anzahl, 0, 0xFFFFFFFF));
    if (m_spruenge.empty() || m_spruenge.back().abstand != abstand)
        m_spruenge.push_back({index, abstand});
    ++m_anzahl;
}

qsizetype Stellen::nummer(qsizetype index) const {
    // The last jump at or before index.
    const auto nach = std::upper_bound(m_spruenge.begin(), m_spruenge.end(), index,
                                       [](qsizetype i, const Sprung& s) { return i < qsizetype(s.index); });
    return nach == m_spruenge.begin() ? index : index + qsizetype(std::prev(nach)->abstand);
}

void Stellen::leeren() {
    m_spruenge.clear();
    m_anzahl = 0;
}

std::optional<QDate> datum(QByteArrayView text) {
    // Digits from the text, as a number; -1 when there are none or other characters.
    const auto zahl = [](QByteArrayView t, qsizetype mindest, qsizetype hoechst) {
        if (t.size() < mindest || t.size() > hoechst)
            return -1;
        int wert = 0;
        for (const char c : t) {
            if (c < '0' || c > '9')
                return -1;
            wert = wert * 10 + (c - '0');
        }
        return wert;
    };
    if (text.size() > 10)
        return std::nullopt;
    // At most ten bytes: a loop, not a call.
    const auto finde = [](QByteArrayView t, char c) -> qsizetype {
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == c)
                return i;
        }
        return -1;
    };
    int tag = -1;
    int monat = -1;
    int jahr = -1;
    if (const qsizetype s1 = finde(text, '-'); s1 >= 0) {
        // 1955-10-09
        const qsizetype s2 = finde(text.sliced(s1 + 1), '-');
        if (s1 != 4 || s2 < 0)
            return std::nullopt;
        jahr = zahl(text.first(4), 4, 4);
        monat = zahl(text.sliced(5, s2), 1, 2);
        tag = zahl(text.sliced(5 + s2 + 1), 1, 2);
    } else {
        const qsizetype p1 = finde(text, '.');
        const qsizetype p2 = p1 < 0 ? -1 : finde(text.sliced(p1 + 1), '.');
        if (p1 < 0 || p2 < 0)
            return std::nullopt;
        tag = zahl(text.first(p1), 1, 2);
        monat = zahl(text.sliced(p1 + 1, p2), 1, 2);
        const QByteArrayView j = text.sliced(p1 + 1 + p2 + 1);
        jahr = zahl(j, 2, 4);
        if (j.size() == 3)
            return std::nullopt;
        // Two-digit years as the program reads them everywhere.
        if (j.size() == 2 && jahr >= 0)
            jahr += jahr < datum::jahrfensteranfang % 100 ? 2000 : 1900;
    }
    if (tag < 0 || monat < 0 || jahr < 1000)
        return std::nullopt;
    const QDate d(jahr, monat, tag);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString zitat(QByteArrayView feld) {
    QString text = QString::fromUtf8(feld.first(std::min<qsizetype>(feld.size(), 20)));
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter)
            c = u'?';
    }
    if (feld.size() > 20)
        text += u'…';
    return u"„"_s + text + u"“"_s;
}

void problem(Ziehungsdaten& d, qsizetype nummer, const QString& grund) {
    if (d.probleme.size() < problemhoechstzahl)
        d.probleme.append({nummer, grund});
    ++d.problemzahl;
}

QString zahlenpruefen(const std::array<int, 6>& zahlen) {
    std::uint64_t schon = 0;
    for (const int z : zahlen) {
        if (z < 1 || z > 49)
            return u"„%1“ ist keine Zahl von 1 bis 49."_s.arg(z);
        if (schon >> z & 1)
            return u"die Zahl %1 steht zweimal da."_s.arg(z);
        schon |= std::uint64_t{1} << z;
    }
    return {};
}

} // namespace lesen

Ziehungsdaten ziehungenlesen(const QByteArray& inhalt) {
    Ziehungsdaten d;
    QByteArrayView rest(inhalt);
    // "Unicode-Text" of a spreadsheet: UTF-16 after its byte order mark, read as UTF-8.
    QByteArray utf8;
    const bool le = rest.startsWith("\xFF\xFE");
    if (le || rest.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const QString text = decoder.decode(rest.sliced(2));
        if (decoder.hasError() || rest.size() % 2 != 0) {
            d.fehler = u"Sie ist keine Textdatei: ihr UTF-16 ist fehlerhaft."_s;
            return d;
        }
        utf8 = text.toUtf8();
        rest = utf8;
    }
    // Bytes no text holds: the file is no list of draws, and its lines would only be noise.
    const Zeichenzahlen zahlen = zeichenzaehlen(rest);
    if (zahlen.steuerzeichen) {
        d.fehler = u"Sie ist keine Textdatei: sie enthält Steuerzeichen."_s;
        return d;
    }
    // A UTF-8 byte order mark before the first line.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    lesen::Stellen stellen;
    const auto erstes = std::find_if(rest.begin(), rest.end(),
                                     [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
    if (erstes != rest.end() && (*erstes == '{' || *erstes == '['))
        lesen::json(rest, zahlen.klammern, d, stellen);
    else
        textlesen(rest, zahlen.zeilen, d, stellen);
    if (!d.fehler.isEmpty())
        return d;
    doppeltetage(d, stellen);
    if (d.ziehungen.isEmpty())
        d.fehler = u"Sie enthält keine Ziehung, die sich lesen lässt."_s;
    return d;
}

QString groessentext(qint64 bytes) {
    if (bytes > 0 && bytes % (1024 * 1024) == 0)
        return u"%1 MiB"_s.arg(bytes >> 20);
    if (bytes > 0 && bytes % 1024 == 0)
        return u"%1 KiB"_s.arg(bytes >> 10);
    return u"%1 Bytes"_s.arg(bytes);
}

Ziehungsdaten ziehungsdateilesen(const QString& pfad, qint64 hoechstgroesse) {
    const auto abgelehnt = [&pfad](const QString& grund) {
        Ziehungsdaten d;
        d.fehler = u"Die Datei „%1“ %2"_s.arg(pfad, grund);
        return d;
    };
    const QFileInfo info(pfad);
    if (!info.exists())
        return abgelehnt(u"gibt es nicht."_s);
    if (!info.isFile()) {
        Ziehungsdaten d;
        d.fehler = u"„%1“ ist keine Datei."_s.arg(pfad);
        return d;
    }
    const auto zugross = [&] {
        return abgelehnt(u"ist größer als %1 und wird nicht gelesen."_s.arg(groessentext(hoechstgroesse)));
    };
    if (info.size() > hoechstgroesse)
        return zugross();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return abgelehnt(u"lässt sich nicht lesen."_s);
    // As many bytes as the file has, not as many as it may have: read(n) would take n at once.
    // A file that grew since it was looked at is read on, one more byte than allowed telling it.
    QByteArray inhalt(std::min<qint64>(datei.size() + 1, hoechstgroesse + 1), Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen <= hoechstgroesse) {
        if (gelesen == inhalt.size())
            inhalt.resize(std::min<qsizetype>(inhalt.size() + 65536, hoechstgroesse + 1));
        const qint64 stueck = datei.read(inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (stueck < 0 || datei.error() != QFileDevice::NoError)
            return abgelehnt(u"lässt sich nicht lesen."_s);
        if (stueck == 0)
            break;
        gelesen += qsizetype(stueck);
    }
    inhalt.truncate(gelesen);
    if (inhalt.size() > hoechstgroesse)
        return zugross();
    Ziehungsdaten d = ziehungenlesen(inhalt);
    if (!d.fehler.isEmpty())
        d.fehler = u"Die Datei „%1“ wird nicht verwendet. "_s.arg(pfad) + d.fehler;
    return d;
}

QString problemtext(const Ziehungsdaten& daten, qsizetype hoechstens) {
    return stellentext(daten.probleme, daten.problemzahl, hoechstens, stellenwort(daten));
}

QString wiederholungstext(const Ziehungsdaten& daten, qsizetype hoechstens) {
    return stellentext(daten.wiederholungen, daten.wiederholungszahl, hoechstens, stellenwort(daten));
}

} // namespace pruefung
