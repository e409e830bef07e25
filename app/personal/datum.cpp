/*
 * Parses German date texts and splits a birthday into the parts the personal data need. lesen
 * checks form and ranges, and gueltig and datumswert both go through it, so a text that lesen
 * refuses is refused by all three. datumswert then applies its own year rule and can refuse more.
 * Refusal comes back as nullopt, and today's date is the caller's.
 */
#include "datum.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace datum {

namespace {

// The longest accepted text is dd.mm.yyyy; anything longer is refused before it is split.
constexpr qsizetype laengstertext = 10;

// A run of ASCII digits of the given lengths; other scripts' digits do not count.
std::optional<int> ziffern(QStringView teil, qsizetype mindest, qsizetype hoechst) {
    // An empty piece fails here, and the callers allow at most four digits, so wert cannot
    // overflow.
    if (teil.size() < mindest || teil.size() > hoechst)
        return std::nullopt;
    int wert = 0;
    for (const QChar c : teil) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return wert;
}

} // namespace

std::optional<QDate> lesen(const QString& text, QDate heute) {
    if (text.isEmpty() || text.size() > laengstertext)
        return std::nullopt;
    // The split keeps an empty last piece: "5.2." gives three pieces, "5.2" two, and both take
    // heute's year.
    const QList<QStringView> teile = QStringView(text).split(u'.');
    if (teile.size() < 2 || teile.size() > 3)
        return std::nullopt;
    const auto tag = ziffern(teile[0], 1, 2);
    const auto monat = ziffern(teile[1], 1, 2);
    if (!tag || !monat)
        return std::nullopt;

    int jahr = heute.year();
    if (teile.size() == 3 && !teile[2].isEmpty()) {
        const QStringView j = teile[2];
        if (j.size() == 3 || (j.size() == 4 && j[0] == u'0'))
            return std::nullopt;
        const auto wert = ziffern(j, 1, 4);
        if (!wert)
            return std::nullopt;
        jahr = *wert;
        if (j.size() <= 2) {
            // The century is 1900 here: 75 becomes 1975, while 29 gives 1929, falls before the
            // window and moves on to 2029.
            const int jahrhundert = jahrfensteranfang - jahrfensteranfang % 100;
            jahr += jahrhundert;
            if (jahr < jahrfensteranfang)
                jahr += 100;
        }
    }
    const QDate d(jahr, *monat, *tag);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool gueltig(const QString& text, QDate heute) {
    return lesen(text, heute).has_value();
}

std::optional<Datumswert> datumswert(const QString& text, QDate heute) {
    const auto d = lesen(text, heute);
    if (!d)
        return std::nullopt;
    int jahr = d->year();
    // A year widened into the future falls back into the 1900s: 29 read as 2029 is 1929.
    if (*d > heute)
        jahr = 1900 + jahr % 100;
    if (!QDate::isValid(jahr, d->month(), d->day()))
        return std::nullopt;

    Datumswert w;
    w.tag = d->day();
    w.monat = d->month();
    w.jahr = jahr;
    w.text = QString::number(w.tag) + u'.' + QString::number(w.monat) + u'.' + QString::number(jahr);
    const QString letzte = QString::number(jahr % 100).rightJustified(2, u'0');
    // 1975 gives "75" and 2005 gives "105"; the padding above makes 1905 "05" rather than "5".
    w.jahrwert = jahr / 1000 == 1 ? letzte : u'1' + letzte;
    return w;
}

QString kurzform(QDate tag) {
    return tag.isValid() ? tag.toString(u"dd.MM.yyyy"_s) : QString();
}

} // namespace datum
