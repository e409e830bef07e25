/*
 * Ends the run on a broken property, turns bytes into a valid date, and makes text printable for
 * the failure messages.
 */
#include "fuzzhilfe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace fuzzhilfe {

void verletzt(const char* eigenschaft, const char* datei, int zeile, const QString& angabe) {
    std::fprintf(stderr, "%s:%d: Eigenschaft verletzt: %s\n    %s\n", datei, zeile, eigenschaft,
                 qUtf8Printable(angabe));
    // Aborting lets the fuzzer record the input as a crash.
    std::abort();
}

QDate tag(QByteArrayView acht) {
    QByteArray b = acht.first(std::min<qsizetype>(acht.size(), 8)).toByteArray();
    // Short input is filled with zero bytes, which are no digits, so it takes the numeric way
    // below.
    b.resize(8, '\0');
    bool ziffern = true;
    for (const char c : b)
        ziffern = ziffern && c >= '0' && c <= '9';
    if (ziffern) {
        const QDate d(b.first(4).toInt(), b.sliced(4, 2).toInt(), b.sliced(6, 2).toInt());
        if (d.isValid() && d.year() >= 1000)
            return d;
    }
    // Anything else, such as "20230230", is folded as a big-endian number into the range.
    quint64 wert = 0;
    for (const char c : b)
        wert = wert << 8 | static_cast<unsigned char>(c);
    const QDate anfang(1000, 1, 1);
    // The one added makes 9999-12-31 reachable.
    const qint64 spanne = anfang.daysTo(QDate(9999, 12, 31)) + 1;
    return anfang.addDays(static_cast<qint64>(wert % static_cast<quint64>(spanne)));
}

QString sichtbar(const QString& text) {
    QString s;
    for (const QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() < 127 && c != u'\\')
            s += c;
        else
            s += u"\\u%1"_s.arg(static_cast<uint>(c.unicode()), 4, 16, QLatin1Char('0'));
    }
    return u'"' + s + u'"';
}

} // namespace fuzzhilfe
