/*
 * Numbers the rows of six in lexicographic order and converts between a row, its ordinal number
 * and two text forms. Both number conversions count rows with the same binomial table, so reihe
 * and ordnungsnummer undo each other. On the text side a row becomes a comma list and then a
 * fixed-width text; tipptextreihe goes back, reading the digits first and testing their order
 * afterwards.
 */
#include "reihen.h"

namespace ziehung {

namespace {

// binom[n][k] for n up to 49 and k up to 6: how many ways to pick the rest of a row.
constexpr auto binomtabelle = [] {
    std::array<std::array<qint32, 7>, 50> t{};
    for (int n = 0; n < 50; ++n) {
        t[n][0] = 1;
        // Pascal's rule. Row 0 never enters this loop, so n - 1 stays valid, and cells with k > n
        // keep the 0 the sum relies on.
        for (int k = 1; k < 7 && k <= n; ++k)
            t[n][k] = t[n - 1][k - 1] + t[n - 1][k];
    }
    return t;
}();

static_assert(binomtabelle[49][6] == reihenzahl);

// Rows that start with zahl at this position, given the numbers before it.
constexpr qint32 fortsetzungen(int zahl, int position) {
    // 49 - zahl larger numbers are left for 5 - position open places: fortsetzungen(1, 0) is
    // binom[48][5] = 1,712,304.
    return binomtabelle[49 - zahl][5 - position];
}

} // namespace

bool istreihe(const Reihe& reihe) {
    int vorige = 0;
    for (const int zahl : reihe) {
        if (zahl <= vorige || zahl > 49)
            return false;
        vorige = zahl;
    }
    return true;
}

std::optional<Reihe> reihe(qint32 ordnungsnummer) {
    if (ordnungsnummer < 1 || ordnungsnummer > reihenzahl)
        return std::nullopt;
    qint32 rest = ordnungsnummer - 1;
    Reihe r{};
    int zahl = 1;
    for (int position = 0; position < 6; ++position, ++zahl) {
        // Skips whole blocks of rows: number 45 leaves rest 44, which the 44 rows beginning
        // 1,2,3,4,5 use up, so the result is 1,2,3,4,6,7.
        while (rest >= fortsetzungen(zahl, position)) {
            rest -= fortsetzungen(zahl, position);
            ++zahl;
        }
        r[position] = zahl;
    }
    return r;
}

qint32 ordnungsnummer(const Reihe& reihe) {
    if (!istreihe(reihe))
        return 0;
    qint32 davor = 0;
    int zahl = 1;
    for (int position = 0; position < 6; ++position, ++zahl) {
        // Adds up the same blocks that reihe subtracts.
        for (; zahl < reihe[position]; ++zahl)
            davor += fortsetzungen(zahl, position);
    }
    return davor + 1;
}

QString kommaliste(const Reihe& reihe) {
    QString text;
    text.reserve(18);
    for (const int zahl : reihe) {
        text += QString::number(zahl);
        text += u',';
    }
    return text;
}

QString tipptext(const QString& kommaliste) {
    QString text;
    text.reserve(18);
    qsizetype anfang = 0;
    while (anfang < kommaliste.size()) {
        qsizetype ende = kommaliste.indexOf(u',', anfang);
        // The piece keeps its comma, so a one-digit number has two characters: "3,17," becomes "
        // 3,17,".
        ende = ende < 0 ? kommaliste.size() : ende + 1;
        const QStringView stueck = QStringView(kommaliste).mid(anfang, ende - anfang);
        if (stueck.size() == 2)
            text += u' ';
        text += stueck;
        anfang = ende;
    }
    return text;
}

std::optional<std::array<int, 6>> tipptextzahlen(const QString& text) {
    if (text.size() != tipptextlaenge)
        return std::nullopt;
    std::array<int, 6> zahlen{};
    for (int k = 0; k < 6; ++k) {
        const QChar zehner = text[3 * k];
        const QChar einer = text[3 * k + 1];
        if (text[3 * k + 2] != u',' || einer < u'0' || einer > u'9')
            return std::nullopt;
        // A leading zero is refused, but " 0," passes as 0; istreihe turns that away in
        // tipptextreihe.
        if (zehner != u' ' && (zehner < u'1' || zehner > u'9'))
            return std::nullopt;
        const int z = zehner == u' ' ? 0 : zehner.unicode() - u'0';
        zahlen[k] = z * 10 + (einer.unicode() - u'0');
    }
    return zahlen;
}

std::optional<Reihe> tipptextreihe(const QString& text) {
    const std::optional<std::array<int, 6>> zahlen = tipptextzahlen(text);
    if (!zahlen || !istreihe(*zahlen))
        return std::nullopt;
    return zahlen;
}

} // namespace ziehung
