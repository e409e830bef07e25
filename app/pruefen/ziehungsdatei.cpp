#include "ziehungsdatei.h"

#include "personal/datum.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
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

// A field quoted in a problem: short, and only what a line of text can show.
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

// d.m.yyyy or d.m.yy; the year must be there, a draw has one.
std::optional<QDate> datumlesen(QByteArrayView text) {
    if (text.size() > 10)
        return std::nullopt;
    const qsizetype p1 = text.indexOf('.');
    const qsizetype p2 = p1 < 0 ? -1 : text.sliced(p1 + 1).indexOf('.');
    if (p1 < 0 || p2 < 0)
        return std::nullopt;
    const QByteArrayView jahr = text.sliced(p1 + 1 + p2 + 1);
    if (jahr.size() != 2 && jahr.size() != 4)
        return std::nullopt;
    // The German rules of the program (two-digit years from 1930 to 2029); the year is given,
    // so the day passed for a missing one never counts.
    return datum::lesen(QString::fromLatin1(text), QDate(2000, 1, 1));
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
    QList<QByteArrayView> felder;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i <= zeile.size(); ++i) {
        if (i == zeile.size() || trenner(zeile[i])) {
            felder.append(bereinigt(zeile.sliced(anfang, i - anfang)));
            anfang = i + 1;
        }
    }
    const std::optional<QDate> tag = datumlesen(felder.first());
    if (!tag) {
        e.grund = felder.first().isEmpty() ? u"das Datum fehlt."_s
                                           : zitat(felder.first()) + u" ist kein Datum (etwa 04.05.2013)."_s;
        return e;
    }
    e.datumvorn = true;
    // Separators at the end of the line leave empty fields behind the last one that counts. Not
    // the eighth field: files of all draws hold "…;Zusatzzahl;" for the years without a Superzahl.
    while (felder.size() > 9 && felder.back().isEmpty())
        felder.removeLast();
    const qsizetype zahlen = felder.size() - 1;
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
        const QByteArrayView feld = felder[k + 1];
        const std::optional<int> wert = ziffern(feld, 1, 2);
        if (!wert || *wert < 1 || *wert > 49) {
            e.grund = feld.isEmpty() ? u"die %1. Zahl fehlt."_s.arg(k + 1)
                                     : zitat(feld) + u" ist keine Zahl von 1 bis 49."_s;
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
        const QByteArrayView feld = felder.back();
        if (!feld.isEmpty()) {
            const std::optional<int> wert = ziffern(feld, 1, 1);
            if (!wert) {
                e.grund = zitat(feld) + u" ist keine Superzahl von 0 bis 9."_s;
                return e;
            }
            z.superzahl = *wert;
        }
    }
    e.ziehung = z;
    return e;
}

} // namespace

Ziehungsdaten ziehungenlesen(const QByteArray& inhalt) {
    Ziehungsdaten d;
    // Bytes no text holds: the file is no list of draws, and its lines would only be noise.
    for (const char c : inhalt) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 32 && b != '\t' && b != '\r' && b != '\n') || b == 127) {
            d.fehler = u"Sie ist keine Textdatei: sie enthält Steuerzeichen."_s;
            return d;
        }
    }
    QByteArrayView rest(inhalt);
    // A UTF-8 byte order mark before the first line.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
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
        } else if (kopf) {
            d.kopfzeile = true;
        } else {
            if (d.probleme.size() < problemhoechstzahl)
                d.probleme.append({nummer, e.grund});
            ++d.problemzahl;
        }
    }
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
    QStringList zeilen;
    for (qsizetype i = 0; i < daten.probleme.size() && i < hoechstens; ++i)
        zeilen.append(u"Zeile %1: %2"_s.arg(daten.probleme[i].zeile).arg(daten.probleme[i].grund));
    const qsizetype weitere = daten.problemzahl - zeilen.size();
    if (weitere == 1)
        zeilen.append(u"und eine weitere Zeile."_s);
    else if (weitere > 1)
        zeilen.append(u"und %1 weitere Zeilen."_s.arg(weitere));
    return zeilen.join(u'\r');
}

} // namespace pruefung
