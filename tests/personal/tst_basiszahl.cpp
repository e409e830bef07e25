/*
 * Checks how personal data become twelve ordinal numbers, first stage by stage and then as a
 * whole. zeichencode maps a character to a code, summe adds the codes of a text, ziffernfolge
 * strings these sums and a birthday product together, and anzeige folds that string into the shown
 * number. berechnen takes the data and a date through the whole path and returns an Ergebnis.
 * Worked examples pin exact numbers, while broader input is checked with brauchbar, which asks for
 * distinct numbers in range. The date is an argument, so the results do not depend on the day of
 * the run.
 */
#include "personal/basiszahl.h"
#include "testumgebung.h"

#include <QObject>
#include <algorithm>

using namespace Qt::StringLiterals;
using basiszahl::Angaben;
using basiszahl::Geburtstagsbeitrag;
using Nummern = std::array<qint32, 12>;

// Test columns need types known to the metatype system. Nummern also needs its alias here: the
// comma in std::array<qint32, 12> would split the macro argument in two.
Q_DECLARE_METATYPE(Angaben)
Q_DECLARE_METATYPE(Nummern)

namespace QTest {
// QCOMPARE prints both arrays through this when they differ. Qt Test frees the text with delete[],
// so it has to come from qstrdup, which allocates with new[]; a pointer into the joined string
// would be dead on return.
template <> char* toString(const Nummern& o) {
    QStringList teile;
    for (const qint32 n : o)
        teile.append(QString::number(n));
    return qstrdup(qPrintable(teile.join(u", "_s)));
}
} // namespace QTest

namespace {

// The other fields keep their defaults, so the digit string is the code sum of vorname alone.
Angaben nurvorname(const QString& vorname) {
    Angaben a;
    a.vorname = vorname;
    return a;
}

// 5.2.1975 with its signs and the first name abc.
Angaben tigerabc() {
    // The parts are year, month, day and the two signs. They give 75 × 2 × 5 × 4380 = 3285000,
    // then 507 and 1055; abc adds 294. Joined, that is 32850005071055294. horoskop adds no digits,
    // but makes the numbers depend on the date.
    Angaben a;
    a.geburtstag = Geburtstagsbeitrag{u"75"_s, u"2"_s, u"5"_s, u"Tiger"_s, u"Wassermann"_s};
    a.vorname = u"abc"_s;
    a.horoskop = true;
    return a;
}

// The row opens with the digit string 294 itself, cut into 2 and 94.
const Nummern abcnummern{2, 94, 116, 1310, 10155, 5, 10, 575, 4545, 1, 21, 266};
// Valid for days with the digital sum 16, such as 14.12.2024: 1 + 4 + 1 + 2 + 2 + 0 + 2 + 4.
const Nummern tigerabcnummern{94,      11903609, 12475841, 12710722, 13162268, 13786856,
                              5551053, 12784582, 11692591, 13815981, 12582856, 12383773};

// Twelve distinct values, each the ordinal number of a row.
bool brauchbar(const Nummern& o) {
    // Sorting a copy puts equal values side by side, so adjacent_find sees a duplicate from
    // anywhere in the row, and the two ends are enough for the range check.
    Nummern sortiert = o;
    std::sort(sortiert.begin(), sortiert.end());
    return sortiert.front() >= 1 && sortiert.back() <= 13983816 &&
           std::adjacent_find(sortiert.begin(), sortiert.end()) == sortiert.end();
}

} // namespace

// Qt Test runs the slots in the order of declaration, so the single stages are reported before the
// runs through berechnen that build on them.
class TestBasiszahl : public QObject {
    Q_OBJECT
private slots:
    void windowsCodes_data();
    void windowsCodes();
    void codeSums_data();
    void codeSums();
    void digitStringFromData_data();
    void digitStringFromData();
    void shownNumber_data();
    void shownNumber();
    void workedExamples_data();
    void workedExamples();
    void starSignsFollowTheDate_data();
    void starSignsFollowTheDate();
    void scanThatEndsByItself();
    void cyclingScanEndsTheSameWay();
    void nothingToWorkWith_data();
    void nothingToWorkWith();
    void badInputGivesRows_data();
    void badInputGivesRows();
    void manyNamesGiveRows();
};

void TestBasiszahl::windowsCodes_data() {
    QTest::addColumn<uint>("zeichen");
    QTest::addColumn<int>("code");
    QTest::newRow("NUL") << 0x00u << 0;
    QTest::newRow("blank") << uint(' ') << 32;
    QTest::newRow("0") << uint('0') << 48;
    QTest::newRow("A") << uint('A') << 65;
    QTest::newRow("a") << uint('a') << 97;
    QTest::newRow("DEL") << 0x7Fu << 127;
    QTest::newRow("no-break space") << 0xA0u << 160;
    QTest::newRow("ß") << 0xDFu << 223;
    QTest::newRow("ü") << 0xFCu << 252;
    QTest::newRow("ÿ") << 0xFFu << 255;
    // From here to Ÿ the code differs from the code point: these are characters that Windows-1252
    // places between 128 and 159.
    QTest::newRow("€") << 0x20ACu << 128;
    QTest::newRow("‚") << 0x201Au << 130;
    QTest::newRow("„") << 0x201Eu << 132;
    QTest::newRow("Š") << 0x160u << 138;
    QTest::newRow("–") << 0x2013u << 150;
    QTest::newRow("—") << 0x2014u << 151;
    QTest::newRow("™") << 0x2122u << 153;
    QTest::newRow("ž") << 0x17Eu << 158;
    QTest::newRow("Ÿ") << 0x178u << 159;
    // Windows-1252 assigns no character to 129 and 157, and the control characters with these code
    // points keep their number.
    QTest::newRow("undefined 129") << 0x81u << 129;
    QTest::newRow("undefined 157") << 0x9Du << 157;
    // Code 128 already belongs to the euro sign, so U+0080 falls back to 63, the question mark,
    // like any character outside the table.
    QTest::newRow("C1 control without code") << 0x80u << 63;
    QTest::newRow("Polish ł") << 0x142u << 63;
    QTest::newRow("Turkish ş") << 0x15Fu << 63;
    QTest::newRow("Greek Ω") << 0x3A9u << 63;
    QTest::newRow("Hebrew alef") << 0x5D0u << 63;
    QTest::newRow("emoji") << 0x1F600u << 63;
    QTest::newRow("lone surrogate") << 0xD800u << 63;
}

void TestBasiszahl::windowsCodes() {
    QFETCH(uint, zeichen);
    QFETCH(int, code);
    QCOMPARE(basiszahl::zeichencode(char32_t(zeichen)), code);
}

void TestBasiszahl::codeSums_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("summe");
    // The casts are needed for the type, not the range: a column accepts just the type it was
    // added with, and a plain int would stop the test.
    QTest::newRow("empty") << QString() << qint64(0);
    QTest::newRow("abc") << u"abc"_s << qint64(294);
    QTest::newRow("Tiger") << u"Tiger"_s << qint64(507);
    QTest::newRow("Wassermann") << u"Wassermann"_s << qint64(1055);
    QTest::newRow("Müller") << u"Müller"_s << qint64(77 + 252 + 108 + 108 + 101 + 114);
    QTest::newRow("„Anna“ – €") << u"„Anna“ – €"_s
                                << qint64(132 + 65 + 110 + 110 + 97 + 147 + 32 + 150 + 32 + 128);
    QTest::newRow("Łódź") << u"Łódź"_s << qint64(63 + 243 + 100 + 63);
    // A QString holds this emoji as two UTF-16 units, which have to be joined before the lookup;
    // counted singly they would give 126.
    QTest::newRow("emoji counts once") << u"\U0001F600"_s << qint64(63);
    QTest::newRow("a and emoji") << u"a\U0001F600"_s << qint64(97 + 63);
    // A high surrogate without its partner counts as 63 and must not swallow the letter behind it.
    QTest::newRow("unpaired high surrogate") << (QString(QChar(0xD83D)) + u'a') << qint64(63 + 97);
    QTest::newRow("unpaired low surrogate") << (u'a' + QString(QChar(0xDE00))) << qint64(97 + 63);
    QTest::newRow("right to left") << u"שלום"_s << qint64(4 * 63);
    QTest::newRow("a pasted page") << QString(32767, u'ÿ') << qint64(32767) * 255;
    // The text has 65534 units but 32767 characters, and the characters count.
    QTest::newRow("a page of emoji") << u"\U0001F600"_s.repeated(32767) << qint64(32767) * 63;
}

void TestBasiszahl::codeSums() {
    QFETCH(QString, text);
    QFETCH(qint64, summe);
    QCOMPARE(basiszahl::summe(text), summe);
}

void TestBasiszahl::digitStringFromData_data() {
    QTest::addColumn<Angaben>("angaben");
    QTest::addColumn<QString>("ziffernfolge");

    // Without a birthday there are no digits at all, whereas a birthday that is set but empty
    // gives the digit 0, as a row below shows.
    QTest::newRow("nothing") << Angaben{} << QString();
    QTest::newRow("first name abc") << nurvorname(u"abc"_s) << u"294"_s;
    QTest::newRow("empty entry counts as none") << nurvorname(QString()) << QString();
    QTest::newRow("worked example with signs") << tigerabc() << u"32850005071055294"_s;

    Angaben a;
    a.haarfarbe = u"Blond"_s;
    QTest::newRow("hair colour without shade adds 0") << a << u"495"_s;
    a.haarart = u"hell"_s;
    // The two sums are added before the digits are written: 495 + 421 = 916, not 495421.
    QTest::newRow("hair colour and shade, one number") << a << u"916"_s;
    a = {};
    a.haarart = u"hell"_s;
    QTest::newRow("shade without colour counts nothing") << a << QString();

    a = {};
    a.augenfarbe = u"grün"_s;
    a.aug3 = u"blau"_s;
    // grün gives 579 and blau 420; the missing second colour adds 0. The first colour decides
    // whether the eyes count at all, as the next row shows.
    QTest::newRow("eye colours 1 and 3, one number") << a << u"999"_s;
    a = {};
    a.aug2 = u"blau"_s;
    a.aug3 = u"grün"_s;
    QTest::newRow("eye colours 2 and 3 without 1 count nothing") << a << QString();

    a = {};
    a.geschlecht = u"weiblich"_s;
    QTest::newRow("sex") << a << u"839"_s;

    a = {};
    a.geburtstag = Geburtstagsbeitrag{u"199"_s, u"12"_s, u"31"_s, QString(), QString()};
    // 199 × 12 × 31 × 4380 = 324242640, which still fits in 32 bits.
    QTest::newRow("largest product") << a << u"324242640"_s;
    a.geburtstag = Geburtstagsbeitrag{u"00"_s, u"4"_s, u"3"_s, QString(), QString()};
    // The year part 00 makes the product 0, which is still written as a digit.
    QTest::newRow("born in 1900") << a << u"0"_s;
    a.geburtstag = Geburtstagsbeitrag{};
    QTest::newRow("birthday never taken apart") << a << u"0"_s;
    a.geburtstag = Geburtstagsbeitrag{u"05"_s, u"2"_s, u"5"_s, QString(), u"Wassermann"_s};
    // 05 is read as 5, and 5 × 2 × 5 × 4380 = 219000, followed by 1055. The empty sign adds
    // nothing, not even a 0.
    QTest::newRow("1905, western sign only") << a << u"2190001055"_s;
    a.geburtstag = Geburtstagsbeitrag{u"7x"_s, u"2"_s, u"5"_s, QString(), QString()};
    // An unreadable part counts as 0 and takes the whole product with it.
    QTest::newRow("part that is no number") << a << u"0"_s;

    // Each datum a number of its own, so that the order shows: sex, birthday with its
    // signs, hair, eyes, place of birth, first name, surname.
    a = {};
    a.nachname = u"k"_s;
    a.vorname = u"j"_s;
    a.geburtsort = u"i"_s;
    a.augenfarbe = u"f"_s;
    a.aug2 = u"g"_s;
    a.aug3 = u"h"_s;
    a.haarfarbe = u"d"_s;
    a.haarart = u"e"_s;
    a.geburtstag = Geburtstagsbeitrag{u"1"_s, u"1"_s, u"1"_s, u"b"_s, u"c"_s};
    a.geschlecht = u"a"_s;
    // The birthday gives 1 × 1 × 1 × 4380. Hair is 100 + 101 = 201 and eyes are 102 + 103 + 104 =
    // 309; the other texts are single letters and show their own codes.
    QTest::newRow("panel order") << a
                                 << u"97"_s + u"4380"_s + u"98"_s + u"99"_s + u"201"_s + u"309"_s + u"105"_s +
                                        u"106"_s + u"107"_s;
}

void TestBasiszahl::digitStringFromData() {
    QFETCH(Angaben, angaben);
    QFETCH(QString, ziffernfolge);
    QCOMPARE(basiszahl::ziffernfolge(angaben), ziffernfolge);
}

void TestBasiszahl::shownNumber_data() {
    QTest::addColumn<QString>("ziffernfolge");
    QTest::addColumn<QString>("anzeige");
    // Digits are paired from the outside in and each sum is written in full: 2 + 4 = 6 and 9 + 9 =
    // 18 make 618.
    QTest::newRow("odd: middle digit added to itself") << u"294"_s << u"618"_s;
    // The pairs give 7, 11, 10, 10, 5, 0, 1 and 12, and the middle digit 0 + 0 gives the last 0.
    QTest::newRow("odd, 17 digits") << u"32850005071055294"_s << u"7111010501120"_s;
    QTest::newRow("even") << u"1234"_s << u"55"_s;
    // Nothing is carried from one pair to the next: 18 and 18 stand side by side.
    QTest::newRow("even, two-digit sums") << u"9999"_s << u"1818"_s;
    QTest::newRow("two digits") << u"63"_s << u"9"_s;
    QTest::newRow("one digit") << u"5"_s << u"10"_s;
}

void TestBasiszahl::shownNumber() {
    QFETCH(QString, ziffernfolge);
    QFETCH(QString, anzeige);
    QCOMPARE(basiszahl::anzeige(ziffernfolge), anzeige);
}

void TestBasiszahl::workedExamples_data() {
    QTest::addColumn<Angaben>("angaben");
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QString>("ziffernfolge");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<Nummern>("nummern");
    QTest::newRow("abc on 14.12.2024")
        << nurvorname(u"abc"_s) << QDate(2024, 12, 14) << u"294"_s << u"618"_s << abcnummern;
    // Without the signs the date plays no part.
    QTest::newRow("abc on 1.1.2000") << nurvorname(u"abc"_s) << QDate(2000, 1, 1) << u"294"_s << u"618"_s
                                     << abcnummern;
    // The digital sum is 21 here, against 16 and 4 in the rows above, and the numbers are the
    // same.
    QTest::newRow("abc on 29.2.2024")
        << nurvorname(u"abc"_s) << QDate(2024, 2, 29) << u"294"_s << u"618"_s << abcnummern;
    QTest::newRow("5.2.1975 and abc on 14.12.2024")
        << tigerabc() << QDate(2024, 12, 14) << u"32850005071055294"_s << u"7111010501120"_s
        << tigerabcnummern;
    // Another day with the same digital sum, 16.
    QTest::newRow("5.2.1975 and abc on 13.12.2025")
        << tigerabc() << QDate(2025, 12, 13) << u"32850005071055294"_s << u"7111010501120"_s
        << tigerabcnummern;
}

void TestBasiszahl::workedExamples() {
    QFETCH(Angaben, angaben);
    QFETCH(QDate, heute);
    QFETCH(QString, ziffernfolge);
    QFETCH(QString, anzeige);
    QFETCH(Nummern, nummern);
    const basiszahl::Ergebnis e = basiszahl::berechnen(angaben, heute);
    // ok comes first, because without it anzeige holds a message instead of a number.
    QVERIFY(e.ok);
    QCOMPARE(e.ziffernfolge, ziffernfolge);
    QCOMPARE(e.anzeige, anzeige);
    QCOMPARE(e.ordnungsnummern, nummern);
}

void TestBasiszahl::starSignsFollowTheDate_data() {
    QTest::addColumn<QDate>("heute");
    QTest::newRow("15.12.2024, sum 17") << QDate(2024, 12, 15);
    QTest::newRow("1.1.2000, sum 4") << QDate(2000, 1, 1);
    QTest::newRow("31.12.2023, sum 14") << QDate(2023, 12, 31);
}

void TestBasiszahl::starSignsFollowTheDate() {
    // Another digital sum starts the pieces elsewhere; the shown number stays.
    QFETCH(QDate, heute);
    const basiszahl::Ergebnis e = basiszahl::berechnen(tigerabc(), heute);
    QVERIFY(e.ok);
    QCOMPARE(e.anzeige, u"7111010501120"_s);
    // The new numbers are not pinned; they have to differ from the row for sum 16 and pass
    // brauchbar.
    QVERIFY(e.ordnungsnummern != tigerabcnummern);
    QVERIFY(brauchbar(e.ordnungsnummern));
}

void TestBasiszahl::scanThatEndsByItself() {
    // 2707 and 500: the last piece is 00, which becomes 12, the value of the seventh
    // entry; the scan makes it 12 / 12 = 1 and finds nothing more.
    Angaben a;
    // 26 × 100 + 107 = 2707 for the first name and 5 × 100 = 500 for the surname.
    a.vorname = QString(26, u'd') + u'k';
    a.nachname = u"ddddd"_s;
    const basiszahl::Ergebnis e = basiszahl::berechnen(a, QDate(2024, 12, 14));
    QVERIFY(e.ok);
    QCOMPARE(e.ziffernfolge, u"2707500"_s);
    QCOMPARE(e.endlaenge, qsizetype(55));
    // 2, 70 and 750 are the start of the digit string itself. The outer brackets keep the commas
    // of the array inside one macro argument.
    QCOMPARE(e.ordnungsnummern, (Nummern{2, 70, 750, 929, 72271, 4, 12, 771, 6916, 14997, 5, 1}));
}

void TestBasiszahl::cyclingScanEndsTheSameWay() {
    // 727: the pieces end with 12 at the ninth entry and 0, made 12, at the twelfth. The
    // scan turns the twelfth into 1 (12 / 12), then, as 1 is the sixth, back into 12
    // (12 × 1). At that return the twelfth moves up past the equal ninth to 13.
    const Nummern erwartet{7, 27, 914, 9113, 61681, 1, 16, 881, 12, 1517, 10101, 13};
    // The second run has to match the first, so berechnen may carry nothing over from an earlier
    // call.
    for (int lauf = 0; lauf < 2; ++lauf) {
        // 97 + 112 + 100 + 101 + 108 + 110 + 99 = 727.
        const basiszahl::Ergebnis e = basiszahl::berechnen(nurvorname(u"apdelnc"_s), QDate(2024, 12, 14));
        QVERIFY(e.ok);
        QCOMPARE(e.ziffernfolge, u"727"_s);
        QCOMPARE(e.anzeige, u"144"_s);
        QCOMPARE(e.endlaenge, qsizetype(63));
        QCOMPARE(e.ordnungsnummern, erwartet);
    }
}

void TestBasiszahl::nothingToWorkWith_data() {
    QTest::addColumn<Angaben>("angaben");
    QTest::addColumn<QString>("ziffernfolge");

    QTest::newRow("nothing ticked") << Angaben{} << QString();
    Angaben a;
    a.geburtstag = Geburtstagsbeitrag{u"00"_s, u"4"_s, u"3"_s, QString(), QString()};
    QTest::newRow("only a birthday in 1900") << a << u"0"_s;
    a.horoskop = true;
    QTest::newRow("only a birthday in 1900, signs ticked but empty") << a << u"0"_s;
    a.geburtstag = Geburtstagsbeitrag{};
    a.horoskop = false;
    QTest::newRow("birthday never taken apart") << a << u"0"_s;
    // A tab has code 9. One digit is too short for berechnen, although anzeige by itself accepts
    // one.
    QTest::newRow("a single digit from a tab") << nurvorname(u"\t"_s) << u"9"_s;

    // Codes of 0 give a string of zeros, which yields no piece but 0.
    a = nurvorname(QString(QChar(0)));
    a.nachname = QString(QChar(0));
    // This string has two digits, so it is not refused for its length.
    QTest::newRow("zeros only") << a << u"00"_s;
    a.horoskop = true;
    QTest::newRow("zeros only, with signs") << a << u"00"_s;
}

void TestBasiszahl::nothingToWorkWith() {
    QFETCH(Angaben, angaben);
    QFETCH(QString, ziffernfolge);
    const basiszahl::Ergebnis e = basiszahl::berechnen(angaben, QDate(2024, 12, 14));
    QVERIFY(!e.ok);
    QCOMPARE(e.anzeige, u"Bitte geben Sie mindest eine Eigenschaft an"_s);
    // ziffernfolge is filled even when the calculation is refused.
    QCOMPARE(e.ziffernfolge, ziffernfolge);
}

void TestBasiszahl::badInputGivesRows_data() {
    QTest::addColumn<Angaben>("angaben");
    QTest::addColumn<QString>("ziffernfolge");

    // These words are taken as an ordinary name, not as a mark for a missing entry.
    QTest::newRow("nicht gesetzt as a first name") << nurvorname(u"nicht gesetzt"_s) << u"1340"_s;
    // Two digits are enough: 63 is accepted where the single 9 above is refused.
    QTest::newRow("an emoji counts once") << nurvorname(u"\U0001F600"_s) << u"63"_s;
    QTest::newRow("right to left") << nurvorname(u"שלום"_s) << u"252"_s;

    const QString seite(32767, u'ÿ');
    Angaben a;
    a.geschlecht = seite;
    a.geburtstag = Geburtstagsbeitrag{u"75"_s, u"2"_s, u"5"_s, seite, seite};
    a.haarfarbe = seite;
    a.haarart = seite;
    a.augenfarbe = seite;
    a.aug2 = seite;
    a.aug3 = seite;
    a.geburtsort = seite;
    a.vorname = seite;
    a.nachname = seite;
    a.horoskop = true;
    // 32767 × 255 = 8355585 per box.
    QTest::newRow("a pasted page in every box")
        << a
        << u"8355585"_s + u"3285000"_s + u"8355585"_s + u"8355585"_s + u"16711170"_s + u"25066755"_s +
               u"8355585"_s + u"8355585"_s + u"8355585"_s;
}

void TestBasiszahl::badInputGivesRows() {
    QFETCH(Angaben, angaben);
    QFETCH(QString, ziffernfolge);
    // The digit string has to be the same both times, because horoskop acts on the numbers that
    // are made from it.
    for (const bool horoskop : {false, true}) {
        angaben.horoskop = horoskop;
        const basiszahl::Ergebnis e = basiszahl::berechnen(angaben, QDate(2024, 12, 14));
        QVERIFY(e.ok);
        QCOMPARE(e.ziffernfolge, ziffernfolge);
        QVERIFY(brauchbar(e.ordnungsnummern));
    }
}

void TestBasiszahl::manyNamesGiveRows() {
    // Every first name of three small letters, alone and with a birthday and its signs:
    // twelve distinct ordinal numbers each, however the scan runs.
    QDate heute(2024, 12, 14);
    // The code sums run from 291 for aaa to 366 for zzz, so each name alone gives three digits and
    // has to be accepted.
    for (char16_t x = u'a'; x <= u'z'; ++x) {
        for (char16_t y = u'a'; y <= u'z'; ++y) {
            for (char16_t z = u'a'; z <= u'z'; ++z) {
                const QString name = QString(QChar(x)) + QChar(y) + QChar(z);
                Angaben a = tigerabc();
                a.vorname = name;
                const basiszahl::Ergebnis mit = basiszahl::berechnen(a, heute);
                const basiszahl::Ergebnis ohne = basiszahl::berechnen(nurvorname(name), heute);
                // No data row names the failing case here, so the name goes into the message. ok
                // is tested first, so brauchbar judges just the numbers of a successful run.
                QVERIFY2(mit.ok && brauchbar(mit.ordnungsnummern), qPrintable(name));
                QVERIFY2(ohne.ok && brauchbar(ohne.ordnungsnummern), qPrintable(name));
            }
        }
        // One day further for each first letter, from 14.12.2024 to 8.1.2025 for z, so the runs
        // with signs meet different digital sums.
        heute = heute.addDays(1);
    }
}

FORTOLAN_KERNTEST_MAIN(TestBasiszahl)
#include "tst_basiszahl.moc"
