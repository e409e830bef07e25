/*
 * Finds both star signs of a birthday by scanning fixed tables for a range that holds it. The
 * Chinese search compares whole dates, because those years begin on a different day each time,
 * while the western search drops the year and compares a number made of month and day. In both
 * tables the bounds are inclusive and neighbouring ranges join without gap or overlap, so at most
 * one row matches and the order of the rows does not change the answer. Input that is no date gets
 * a fixed result instead of an error.
 */
#include "sternzeichen.h"

#include <array>

using namespace Qt::StringLiterals;

namespace sternzeichen {

namespace {

// Written day first, as the table rows are: {18, 2, 1912} is 18 February 1912. The rows hold plain
// numbers; a QDate is built only when a row is tested.
struct Tag {
    int tag;
    int monat;
    int jahr;
    // QDate expects year, month, day, the reverse of the order in the rows.
    QDate datum() const { return QDate(jahr, monat, tag); }
};

// Both days belong to the period, and the next sign starts on the day after letzter: Ratte ends on
// 5.2.1913, Büffel begins on 6.2.1913. If one bound moves, the neighbour's bound in another row
// must move too, or a day is lost or claimed twice.
struct Zeitraum {
    Tag erster;
    Tag letzter;
};

struct Chinesisch {
    const char16_t* zeichen;
    // Successive years run down the rows and then on to the next column: after Schwein's first
    // period, ending 4.2.1924, comes Ratte's second, from 5.2.1924. A row with fewer than eight
    // entries would still compile, with zeros in the rest.
    std::array<Zeitraum, 8> zeitraeume;
};

// Each sign with the eight Chinese years it governs, tested in this order.
const std::array<Chinesisch, 12> chinesischetafel{{
    {u"Ratte",
     {{{{18, 2, 1912}, {5, 2, 1913}},
       {{5, 2, 1924}, {23, 1, 1925}},
       {{24, 1, 1936}, {10, 2, 1937}},
       {{10, 2, 1948}, {28, 1, 1949}},
       {{28, 1, 1960}, {14, 2, 1961}},
       {{15, 2, 1972}, {2, 2, 1973}},
       {{1, 2, 1984}, {18, 2, 1985}},
       {{18, 2, 1996}, {6, 2, 1997}}}}},
    {u"Büffel",
     {{{{6, 2, 1913}, {25, 1, 1914}},
       {{24, 1, 1925}, {11, 2, 1926}},
       {{11, 2, 1937}, {30, 1, 1938}},
       {{29, 1, 1949}, {15, 2, 1950}},
       {{15, 2, 1961}, {4, 2, 1962}},
       {{3, 2, 1973}, {22, 1, 1974}},
       {{19, 2, 1985}, {8, 2, 1986}},
       {{7, 2, 1997}, {27, 1, 1998}}}}},
    {u"Tiger",
     {{{{26, 1, 1914}, {13, 2, 1915}},
       {{12, 2, 1926}, {1, 2, 1927}},
       {{31, 1, 1938}, {18, 2, 1939}},
       {{16, 2, 1950}, {5, 2, 1951}},
       {{5, 2, 1962}, {24, 1, 1963}},
       {{23, 1, 1974}, {10, 2, 1975}},
       {{9, 2, 1986}, {28, 1, 1987}},
       {{28, 1, 1998}, {15, 2, 1999}}}}},
    {u"Hase",
     {{{{14, 2, 1915}, {2, 2, 1916}},
       {{2, 2, 1927}, {21, 1, 1928}},
       {{19, 2, 1939}, {7, 2, 1940}},
       {{6, 2, 1951}, {25, 1, 1952}},
       {{25, 1, 1963}, {12, 2, 1964}},
       {{11, 2, 1975}, {30, 1, 1976}},
       {{29, 1, 1987}, {16, 2, 1988}},
       {{16, 2, 1999}, {3, 2, 2000}}}}},
    {u"Drache",
     {{{{3, 2, 1916}, {22, 1, 1917}},
       {{22, 1, 1928}, {8, 2, 1929}},
       {{8, 2, 1940}, {26, 1, 1941}},
       {{26, 1, 1952}, {13, 2, 1953}},
       {{13, 2, 1964}, {2, 2, 1965}},
       {{31, 1, 1976}, {17, 2, 1977}},
       {{17, 2, 1988}, {5, 2, 1989}},
       {{4, 2, 2000}, {24, 1, 2001}}}}},
    {u"Schlange",
     {{{{23, 1, 1917}, {10, 2, 1918}},
       {{9, 2, 1929}, {28, 1, 1930}},
       {{27, 1, 1941}, {14, 2, 1942}},
       {{14, 2, 1953}, {2, 2, 1954}},
       {{3, 2, 1965}, {20, 1, 1966}},
       {{18, 2, 1977}, {6, 2, 1978}},
       {{6, 2, 1989}, {25, 1, 1990}},
       {{25, 1, 2001}, {12, 2, 2002}}}}},
    {u"Pferd",
     {{{{11, 2, 1918}, {30, 1, 1919}},
       {{29, 1, 1930}, {16, 2, 1931}},
       {{15, 2, 1942}, {3, 2, 1943}},
       {{3, 2, 1954}, {23, 1, 1955}},
       {{21, 1, 1966}, {8, 2, 1967}},
       {{7, 2, 1978}, {27, 1, 1979}},
       {{26, 1, 1990}, {13, 2, 1991}},
       {{13, 2, 2002}, {2, 2, 2003}}}}},
    {u"Ziege",
     {{{{31, 1, 1919}, {18, 2, 1920}},
       {{17, 2, 1931}, {5, 2, 1932}},
       {{4, 2, 1943}, {24, 1, 1944}},
       {{24, 1, 1955}, {10, 2, 1956}},
       {{9, 2, 1967}, {28, 1, 1968}},
       {{28, 1, 1979}, {15, 2, 1980}},
       {{14, 2, 1991}, {2, 2, 1992}},
       {{3, 2, 2003}, {20, 1, 2004}}}}},
    {u"Affe",
     {{{{19, 2, 1920}, {7, 2, 1921}},
       {{6, 2, 1932}, {24, 1, 1933}},
       {{25, 1, 1944}, {11, 2, 1945}},
       {{11, 2, 1956}, {29, 1, 1957}},
       {{29, 1, 1968}, {15, 2, 1969}},
       {{16, 2, 1980}, {3, 2, 1981}},
       {{3, 2, 1992}, {21, 1, 1993}},
       {{21, 1, 2004}, {8, 2, 2005}}}}},
    {u"Hahn",
     {{{{8, 2, 1921}, {26, 1, 1922}},
       {{25, 1, 1933}, {13, 2, 1934}},
       {{12, 2, 1945}, {1, 2, 1946}},
       {{30, 1, 1957}, {17, 2, 1958}},
       {{16, 2, 1969}, {5, 2, 1970}},
       {{4, 2, 1981}, {24, 1, 1982}},
       {{22, 1, 1993}, {9, 2, 1994}},
       {{9, 2, 2005}, {28, 1, 2006}}}}},
    {u"Hund",
     {{{{27, 1, 1922}, {14, 2, 1923}},
       {{14, 2, 1934}, {2, 2, 1935}},
       {{2, 2, 1946}, {21, 1, 1947}},
       {{18, 2, 1958}, {6, 2, 1959}},
       {{6, 2, 1970}, {25, 1, 1971}},
       {{25, 1, 1982}, {12, 2, 1983}},
       {{10, 2, 1994}, {29, 1, 1995}},
       {{29, 1, 2006}, {15, 2, 2007}}}}},
    {u"Schwein",
     {{{{15, 2, 1923}, {4, 2, 1924}},
       {{3, 2, 1935}, {23, 1, 1936}},
       {{22, 1, 1947}, {9, 2, 1948}},
       {{7, 2, 1959}, {27, 1, 1960}},
       {{26, 1, 1971}, {14, 2, 1972}},
       {{13, 2, 1983}, {31, 1, 1984}},
       {{30, 1, 1995}, {17, 2, 1996}},
       {{16, 2, 2007}, {5, 2, 2008}}}}},
}};

// Day and month as one comparable number, so that no year is needed: 29 February
// then lies between 28 February and 1 March in every year.
constexpr int tagimjahr(int tag, int monat) {
    // 22 December becomes 1222 and 20 January 120. The numbers keep calendar order but jump at the
    // end of a month (131, then 201), so they serve for comparing, not for counting days.
    return monat * 100 + tag;
}

// Bounds as tagimjahr gives them, both inclusive. erster must not be greater than letzter, so a
// sign that crosses New Year needs two ranges.
struct Bereich {
    int erster;
    int letzter;
};

struct Westzeichen {
    const char16_t* zeichen;
    const char16_t* planet;
    const char16_t* haus;
    const char16_t* element;
    std::array<Bereich, 2> bereiche;
    // How many entries of bereiche count. Signs with a single range leave the second entry at
    // zero, and the search must not read it as a range.
    int bereichzahl;
};

// The western signs with their ranges in the order they are tested; Steinbock spans the turn of the year.
const std::array<Westzeichen, 12> westlichetafel{{
    {u"Steinbock",
     u"Saturn",
     u"Zehnte",
     u"Erde",
     {{{tagimjahr(22, 12), tagimjahr(31, 12)}, {tagimjahr(1, 1), tagimjahr(20, 1)}}},
     2},
    {u"Wassermann", u"Uranus", u"Elfte", u"Luft", {{{tagimjahr(21, 1), tagimjahr(19, 2)}}}, 1},
    {u"Fisch", u"Neptun", u"Zwölfte", u"Wasser", {{{tagimjahr(20, 2), tagimjahr(20, 3)}}}, 1},
    {u"Widder", u"Mars", u"Erste", u"Feuer", {{{tagimjahr(21, 3), tagimjahr(20, 4)}}}, 1},
    {u"Stier", u"Venus", u"Zweite", u"Erde", {{{tagimjahr(21, 4), tagimjahr(20, 5)}}}, 1},
    {u"Zwillinge", u"Merkur", u"Dritte", u"Luft", {{{tagimjahr(21, 5), tagimjahr(21, 6)}}}, 1},
    {u"Krebs", u"Mond", u"Vierte", u"Wasser", {{{tagimjahr(22, 6), tagimjahr(22, 7)}}}, 1},
    {u"Löwe", u"Sonne", u"Fünfte", u"Feuer", {{{tagimjahr(23, 7), tagimjahr(23, 8)}}}, 1},
    {u"Jungfrau", u"Merkur", u"Sechste", u"Erde", {{{tagimjahr(24, 8), tagimjahr(23, 9)}}}, 1},
    {u"Waage", u"Venus", u"Siebente", u"Luft", {{{tagimjahr(24, 9), tagimjahr(23, 10)}}}, 1},
    {u"Skorpion", u"Pluto", u"Achte", u"Wasser", {{{tagimjahr(24, 10), tagimjahr(22, 11)}}}, 1},
    {u"Schütze", u"Jupiter", u"Neunte", u"Feuer", {{{tagimjahr(23, 11), tagimjahr(21, 12)}}}, 1},
}};

// A leap year, so that 29 February counts as a day of the year.
constexpr int schaltjahr = 2000;

} // namespace

QString chinesisch(QDate geburt) {
    if (!geburt.isValid())
        return nichtbekannt;
    for (const Chinesisch& zeile : chinesischetafel) {
        for (const Zeitraum& z : zeile.zeitraeume) {
            // For 31.1.1984 the last match is still Schwein, whose period ends that day; 1.2.1984
            // already falls into Ratte's seventh period.
            if (z.erster.datum() <= geburt && geburt <= z.letzter.datum())
                return QString::fromUtf16(zeile.zeichen);
        }
    }
    // Reached by birthdays before the first period or after the last one, since there are no gaps
    // between them.
    return nichtbekannt;
}

Westlich westlich(int tag, int monat) {
    // Without this check an impossible day could still land in a range: 31 April would give 431
    // and count as Stier.
    if (!QDate::isValid(schaltjahr, monat, tag))
        return {};
    const int w = tagimjahr(tag, monat);
    for (const Westzeichen& zeile : westlichetafel) {
        for (int i = 0; i < zeile.bereichzahl; ++i) {
            const Bereich& b = zeile.bereiche[static_cast<std::size_t>(i)];
            // 5 January is 105: it fails Steinbock's first range, 1222 to 1231, and matches the
            // second, 101 to 120.
            if (b.erster <= w && w <= b.letzter)
                return {QString::fromUtf16(zeile.zeichen), QString::fromUtf16(zeile.planet),
                        QString::fromUtf16(zeile.haus), QString::fromUtf16(zeile.element)};
        }
    }
    // The ranges cover every day of the leap year, so a valid day gets here only if a change to
    // the table leaves a gap.
    return {};
}

} // namespace sternzeichen
