#include "ziehungsdatei.h"

#include "personal/datum.h"
#include "pruefen/ziehungslesen.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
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
    z.datum = *tag;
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
        z.zahlen[std::size_t(k)] = *wert;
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
            z.superzahl = *wert;
        }
    }
    e.ziehung = z;
    return e;
}

// The lines of a text file of draws. stellen gets, for each draw, its line number.
void textlesen(QByteArrayView rest, Ziehungsdaten& d, std::vector<quint32>& stellen) {
    // A line of a draw takes some 30 bytes: room for all of them at once.
    d.ziehungen.reserve(rest.size() / 28 + 1);
    stellen.reserve(std::size_t(rest.size() / 28 + 1));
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
            stellen.push_back(quint32(std::min<qsizetype>(nummer, 0xFFFFFFFF)));
        } else if (kopf) {
            d.kopfzeile = true;
        } else {
            lesen::problem(d, nummer, e.grund);
        }
    }
}

// The same draw: the same numbers, in whatever order, and the same Superzahl or none.
bool gleicheziehung(const Ziehung& a, const Ziehung& b) {
    std::array<int, 6> x = a.zahlen;
    std::array<int, 6> y = b.zahlen;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y && a.superzahl == b.superzahl;
}

QString stellenwort(const Ziehungsdaten& d) {
    return d.art == Dateiart::json ? u"Eintrag"_s : u"Zeile"_s;
}

// Days named more than once: a repeated draw counts once, draws that differ count not at all.
void doppeltetage(Ziehungsdaten& d, const std::vector<quint32>& stellen) {
    const qsizetype anzahl = d.ziehungen.size();
    if (anzahl < 2)
        return;
    // The day and the index in one number, so one sort finds the days named twice and keeps
    // each day's draws in the order of the file.
    std::vector<quint64> schluessel(static_cast<std::size_t>(anzahl));
    for (qsizetype i = 0; i < anzahl; ++i)
        schluessel[std::size_t(i)] = quint64(d.ziehungen[i].datum.toJulianDay()) << 32 | quint64(i);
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
            const QString tag = datum::kurzform(erste.datum);
            for (std::size_t k = a; k < b; ++k) {
                const qsizetype i = index(k);
                if (einig) {
                    if (k == a)
                        continue;
                    wiederholungen.append({qsizetype(stellen[std::size_t(i)]),
                                           u"dieselbe Ziehung wie %1 %2, einmal gezählt."_s.arg(wort).arg(
                                               stellen[std::size_t(index(a))])});
                } else {
                    // Named by the first line of that day that says otherwise.
                    std::size_t anders = a;
                    while (gleicheziehung(d.ziehungen[index(anders)], d.ziehungen[i]))
                        ++anders;
                    probleme.append({qsizetype(stellen[std::size_t(i)]),
                                     u"am %1 nennt %2 %3 andere Zahlen; keine Ziehung dieses Tages zählt."_s
                                         .arg(tag, wort)
                                         .arg(stellen[std::size_t(index(anders))])});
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

bool steuerzeichen(QByteArrayView text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 32 && b != '\t' && b != '\r' && b != '\n') || b == 127;
    });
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
    int tag = -1;
    int monat = -1;
    int jahr = -1;
    if (const qsizetype s1 = text.indexOf('-'); s1 >= 0) {
        // 1955-10-09
        const qsizetype s2 = text.sliced(s1 + 1).indexOf('-');
        if (s1 != 4 || s2 < 0)
            return std::nullopt;
        jahr = zahl(text.first(4), 4, 4);
        monat = zahl(text.sliced(5, s2), 1, 2);
        tag = zahl(text.sliced(5 + s2 + 1), 1, 2);
    } else {
        const qsizetype p1 = text.indexOf('.');
        const qsizetype p2 = p1 < 0 ? -1 : text.sliced(p1 + 1).indexOf('.');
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
    if (steuerzeichen(rest)) {
        d.fehler = u"Sie ist keine Textdatei: sie enthält Steuerzeichen."_s;
        return d;
    }
    // A UTF-8 byte order mark before the first line.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    std::vector<quint32> stellen;
    const auto erstes = std::find_if(rest.begin(), rest.end(),
                                     [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
    if (erstes != rest.end() && (*erstes == '{' || *erstes == '['))
        lesen::json(rest, d, stellen);
    else
        textlesen(rest, d, stellen);
    if (!d.fehler.isEmpty())
        return d;
    doppeltetage(d, stellen);
    if (d.ziehungen.isEmpty())
        d.fehler = u"Sie enthält keine Ziehung, die sich lesen lässt."_s;
    return d;
}

Ziehungsdaten ziehungsdateilesen(const QString& pfad) {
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
    if (info.size() > dateihoechstgroesse)
        return abgelehnt(u"ist größer als %1 MiB und wird nicht gelesen."_s.arg(dateihoechstgroesse >> 20));
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return abgelehnt(u"lässt sich nicht lesen."_s);
    // One more byte than allowed tells a file that grew since it was looked at.
    const QByteArray inhalt = datei.read(dateihoechstgroesse + 1);
    if (datei.error() != QFileDevice::NoError)
        return abgelehnt(u"lässt sich nicht lesen."_s);
    if (inhalt.size() > dateihoechstgroesse)
        return abgelehnt(u"ist größer als %1 MiB und wird nicht gelesen."_s.arg(dateihoechstgroesse >> 20));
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
