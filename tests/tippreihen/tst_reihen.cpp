/*
 * Checks the numbering of six-number rows from 1 to 13,983,816 and the two text forms of a row:
 * the plain comma list and the 18-character tip text. Each test slot takes its cases from the
 * _data slot of the same name, so the column names and types there must match the QFETCH lines.
 * The cases sit mostly at the edges, where a number moves on to the next place or a text just
 * fails the form. No test touches a file or shares state with another.
 */
#include "testumgebung.h"
#include "tippreihen/reihen.h"

#include <QObject>

using namespace Qt::StringLiterals;
using ziehung::Reihe;

// Columns hold their values in a QVariant, which has to know the type Reihe.
Q_DECLARE_METATYPE(Reihe)

class TestReihen : public QObject {
    Q_OBJECT
private slots:
    void ordinalsAndRows_data();
    void ordinalsAndRows();
    void outsideTheRange_data();
    void outsideTheRange();
    void sampleRoundTripsInOrder_data();
    void sampleRoundTripsInOrder();
    void tipptextForm_data();
    void tipptextForm();
    void tipptextRead_data();
    void tipptextRead();
};

// The expected ordinals follow from counting rows in lexicographic order. With 1 to 5 fixed the
// last number runs from 6 to 49, which is 44 rows, so 45 is the first with 6 in fifth place. Rows
// starting with 1 number C(48,5) = 1,712,304, so the next ordinal starts with 2. All rows together
// are C(49,6) = 13,983,816.
void TestReihen::ordinalsAndRows_data() {
    QTest::addColumn<qint32>("nummer");
    QTest::addColumn<Reihe>("reihe");
    QTest::addColumn<QString>("kommaliste");
    QTest::newRow("first") << 1 << Reihe{1, 2, 3, 4, 5, 6} << u"1,2,3,4,5,6,"_s;
    QTest::newRow("second") << 2 << Reihe{1, 2, 3, 4, 5, 7} << u"1,2,3,4,5,7,"_s;
    QTest::newRow("third") << 3 << Reihe{1, 2, 3, 4, 5, 8} << u"1,2,3,4,5,8,"_s;
    QTest::newRow("12") << 12 << Reihe{1, 2, 3, 4, 5, 17} << u"1,2,3,4,5,17,"_s;
    QTest::newRow("44 last with 1..5") << 44 << Reihe{1, 2, 3, 4, 5, 49} << u"1,2,3,4,5,49,"_s;
    QTest::newRow("45 fifth number moves") << 45 << Reihe{1, 2, 3, 4, 6, 7} << u"1,2,3,4,6,7,"_s;
    QTest::newRow("46") << 46 << Reihe{1, 2, 3, 4, 6, 8} << u"1,2,3,4,6,8,"_s;
    QTest::newRow("last starting with 1")
        << 1'712'304 << Reihe{1, 45, 46, 47, 48, 49} << u"1,45,46,47,48,49,"_s;
    QTest::newRow("first starting with 2") << 1'712'305 << Reihe{2, 3, 4, 5, 6, 7} << u"2,3,4,5,6,7,"_s;
    QTest::newRow("7,000,000") << 7'000'000 << Reihe{6, 7, 17, 32, 39, 40} << u"6,7,17,32,39,40,"_s;
    QTest::newRow("last") << 13'983'816 << Reihe{44, 45, 46, 47, 48, 49} << u"44,45,46,47,48,49,"_s;
}

// Tests both directions on the same pair, so an error made alike in reihe and ordnungsnummer still
// shows against the fixed values. The has_value check returns on failure and so guards the
// dereference after it.
void TestReihen::ordinalsAndRows() {
    QFETCH(qint32, nummer);
    QFETCH(Reihe, reihe);
    QFETCH(QString, kommaliste);
    const auto gefunden = ziehung::reihe(nummer);
    QVERIFY(gefunden.has_value());
    QCOMPARE(*gefunden, reihe);
    QCOMPARE(ziehung::ordnungsnummer(reihe), nummer);
    QCOMPARE(ziehung::kommaliste(reihe), kommaliste);
}

// Each line joins two independent refusals: an ordinal with no row, and six numbers that are no
// row. The second kind covers a number below 1, a number above 49, a repeated one and a wrong
// order.
void TestReihen::outsideTheRange_data() {
    QTest::addColumn<qint32>("nummer");
    QTest::addColumn<Reihe>("keinereihe");
    QTest::newRow("zero, and a zero in the row") << 0 << Reihe{0, 2, 3, 4, 5, 6};
    QTest::newRow("negative, and a number twice") << -5 << Reihe{1, 2, 3, 3, 5, 6};
    QTest::newRow("one past the last, and 50") << 13'983'817 << Reihe{44, 45, 46, 47, 48, 50};
    QTest::newRow("largest 32-bit, and descending") << 2'147'483'647 << Reihe{6, 5, 4, 3, 2, 1};
    // Written as a subtraction because 2,147,483,648 does not fit in an int, so its negation would
    // have a wider type than the column.
    QTest::newRow("smallest 32-bit, and negative numbers")
        << qint32(-2'147'483'647 - 1) << Reihe{-6, -5, -4, -3, -2, -1};
}

void TestReihen::outsideTheRange() {
    QFETCH(qint32, nummer);
    QFETCH(Reihe, keinereihe);
    QVERIFY(!ziehung::reihe(nummer).has_value());
    QVERIFY(!ziehung::istreihe(keinereihe));
    QCOMPARE(ziehung::ordnungsnummer(keinereihe), 0);
}

// Steps of 1 cover the two ends and the change of the first number at 1,712,304. The step of 997
// spreads about 14,000 samples over the rest, to keep the run short.
void TestReihen::sampleRoundTripsInOrder_data() {
    QTest::addColumn<qint32>("von");
    QTest::addColumn<qint32>("bis");
    QTest::addColumn<qint32>("schritt");
    QTest::newRow("start, every row") << 1 << 5000 << 1;
    QTest::newRow("around the change from 1 to 2") << 1'710'000 << 1'715'000 << 1;
    QTest::newRow("whole range, every 997th") << 1 << 13'983'816 << 997;
    QTest::newRow("end, every row") << 13'978'816 << 13'983'816 << 1;
}

// Each sampled ordinal gives a row that gives the ordinal back, and the next
// ordinal gives the next row in lexicographic order.
void TestReihen::sampleRoundTripsInOrder() {
    QFETCH(qint32, von);
    QFETCH(qint32, bis);
    QFETCH(qint32, schritt);
    for (qint32 nummer = von; nummer <= bis; nummer += schritt) {
        const auto r = ziehung::reihe(nummer);
        QVERIFY2(r && ziehung::istreihe(*r), qPrintable(QString::number(nummer)));
        QCOMPARE(ziehung::ordnungsnummer(*r), nummer);
        // The last ordinal has no successor to compare with.
        if (nummer < ziehung::reihenzahl) {
            const auto danach = ziehung::reihe(nummer + 1);
            QVERIFY(danach.has_value());
            QVERIFY2(*r < *danach, qPrintable(QString::number(nummer)));
        }
    }
}

// In the tip text each number takes three characters: tens digit or blank, units digit, comma. So
// 1 becomes " 1," while 14 stays "14,", and six numbers make 18 characters.
void TestReihen::tipptextForm_data() {
    QTest::addColumn<QString>("kommaliste");
    QTest::addColumn<QString>("tipptext");
    QTest::newRow("three one-digit numbers") << u"1,2,3,14,25,49,"_s << u" 1, 2, 3,14,25,49,"_s;
    QTest::newRow("one one-digit number") << u"3,17,22,30,41,49,"_s << u" 3,17,22,30,41,49,"_s;
    QTest::newRow("all one-digit") << u"1,2,3,4,5,6,"_s << u" 1, 2, 3, 4, 5, 6,"_s;
    QTest::newRow("all two-digit, units 0") << u"10,20,30,40,41,42,"_s << u"10,20,30,40,41,42,"_s;
    QTest::newRow("last row") << u"44,45,46,47,48,49,"_s << u"44,45,46,47,48,49,"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestReihen::tipptextForm() {
    QFETCH(QString, kommaliste);
    QFETCH(QString, tipptext);
    QCOMPARE(ziehung::tipptext(kommaliste), tipptext);
    // An empty list stays empty and is not padded to 18 blanks.
    if (!tipptext.isEmpty())
        QCOMPARE(tipptext.size(), 18);
}

// Separates two questions: does the text have the form, and do its numbers make a row? "
// 3,17,22,30,49,41," has the form and yields its numbers, but is no row because 49 stands before
// 41. A text with the wrong form yields neither.
void TestReihen::tipptextRead_data() {
    QTest::addColumn<QString>("text");
    // The six numbers the text shows, none when it shows none; whether they form a row.
    QTest::addColumn<QList<int>>("zahlen");
    QTest::addColumn<bool>("reihe");
    QTest::newRow("a row") << u" 3,17,22,30,41,49,"_s << QList<int>{3, 17, 22, 30, 41, 49} << true;
    QTest::newRow("the first row") << u" 1, 2, 3, 4, 5, 6,"_s << QList<int>{1, 2, 3, 4, 5, 6} << true;
    QTest::newRow("the last row") << u"44,45,46,47,48,49,"_s << QList<int>{44, 45, 46, 47, 48, 49} << true;
    QTest::newRow("low row") << u" 1, 2, 3, 4, 5, 7,"_s << QList<int>{1, 2, 3, 4, 5, 7} << true;
    QTest::newRow("two digits throughout")
        << u"13,20,24,30,40,44,"_s << QList<int>{13, 20, 24, 30, 40, 44} << true;
    QTest::newRow("six numbers, no row") << u" 9, 2, 3, 4, 5,99,"_s << QList<int>{9, 2, 3, 4, 5, 99} << false;
    QTest::newRow("not ascending") << u" 3,17,22,30,49,41,"_s << QList<int>{3, 17, 22, 30, 49, 41} << false;
    QTest::newRow("a number twice") << u" 3,17,17,30,41,49,"_s << QList<int>{3, 17, 17, 30, 41, 49} << false;
    QTest::newRow("50") << u" 3,17,22,30,41,50,"_s << QList<int>{3, 17, 22, 30, 41, 50} << false;
    QTest::newRow("0") << u" 0,17,22,30,41,49,"_s << QList<int>{0, 17, 22, 30, 41, 49} << false;
    QTest::newRow("comma list") << u"1,2,3,4,5,7,"_s << QList<int>{} << false;
    QTest::newRow("last comma missing") << u" 1, 2, 3, 4, 5, 7"_s << QList<int>{} << false;
    QTest::newRow("one character too many") << u" 1, 2, 3, 4, 5, 7, "_s << QList<int>{} << false;
    // A number below ten has a blank in the tens place, so 7 reads as " 7," and "07," is refused.
    QTest::newRow("tens digit 0") << u" 1, 2, 3, 4, 5,07,"_s << QList<int>{} << false;
    QTest::newRow("decoded negative value") << u"-1, 2, 3, 4, 5, 7,"_s << QList<int>{} << false;
    QTest::newRow("blank as units digit") << u" 1,  , 3, 4, 5, 7,"_s << QList<int>{} << false;
    QTest::newRow("other separator") << u" 1; 2, 3, 4, 5, 7,"_s << QList<int>{} << false;
    QTest::newRow("decoded noise") << u" 3-217,"_s << QList<int>{} << false;
    QTest::newRow("empty") << QString() << QList<int>{} << false;
}

void TestReihen::tipptextRead() {
    QFETCH(QString, text);
    QFETCH(QList<int>, zahlen);
    QFETCH(bool, reihe);
    const auto gelesen = ziehung::tipptextzahlen(text);
    // An empty list in the table stands for no result at all, not for a result without numbers.
    QCOMPARE(gelesen.has_value(), !zahlen.isEmpty());
    if (gelesen)
        QCOMPARE(QList<int>(gelesen->begin(), gelesen->end()), zahlen);
    const std::optional<Reihe> r = ziehung::tipptextreihe(text);
    QCOMPARE(r.has_value(), reihe);
    if (r)
        QCOMPARE(QList<int>(r->begin(), r->end()), zahlen);
}

FORTOLAN_KERNTEST_MAIN(TestReihen)
#include "tst_reihen.moc"
