/*
 * Checks the walk through the lottery rows in ordinal order, which records the rows of twelve
 * wanted ordinal numbers, and also the announcement texts and bar widths that go with it. Apart
 * from keepsTheNumbersItStartedWith(), the walk tests go through laufen(), which wires counting
 * callbacks to a Lauf, calls ziehung::auslosung() and returns rows, result, running total and call
 * counts together. The abort flag and the total live in that Lauf, where the walk and the
 * callbacks share them by reference. Expected counts follow from the number of rows, C(49,6) =
 * 13,983,816.
 */
#include "drawing/auslosung.h"
#include "testumgebung.h"
#include "tippreihen/reihen.h"

#include <QObject>

using namespace Qt::StringLiterals;
using ziehung::Ordnungsnummern;
using ziehung::Tippreihen;

namespace {

// erfasst and stand grow in the same callback, so entry i of stand is the total at the moment
// entry i of erfasst was reported.
struct Lauf {
    Tippreihen reihen;
    ziehung::Auslosungsergebnis ergebnis;
    QList<QPair<int, int>> erfasst; // (r, n) in the order of recording
    QList<float> stand;             // gesamtstand as the callback saw it
    int blitze = 0;
    int ereignisse = 0;
    // A whole number, like the sevens added to it, so float holds the sums exactly and the tests
    // may compare with ==.
    float gesamtstand = 1049.0f;
    bool abbruch = false;
};

// Runs the walk; wann names the callback that sets the flag (or "" for none), and
// nach on which of its calls.
Lauf laufen(const Ordnungsnummern& nummern, const QString& wann = QString(), int nach = 0) {
    // The callbacks below hold references to this local object, so they must not be kept beyond
    // this call.
    Lauf lauf;
    int erfasstzahl = 0;
    ziehung::Auslosungsrueckrufe rueckrufe;
    rueckrufe.ereignisse = [&] {
        ++lauf.ereignisse;
        // The counter is raised before the comparison: nach = 3 sets the flag inside the third
        // call, and nach = 0 matches no call.
        if (wann == u"ereignisse"_s && lauf.ereignisse == nach)
            lauf.abbruch = true;
    };
    rueckrufe.blitz = [&] {
        ++lauf.blitze;
        if (wann == u"blitz"_s && lauf.blitze == nach)
            lauf.abbruch = true;
    };
    rueckrufe.erfasst = [&](int r, int n) {
        lauf.erfasst.append({r, n});
        lauf.stand.append(lauf.gesamtstand);
        if (wann == u"erfasst"_s && ++erfasstzahl == nach)
            lauf.abbruch = true;
    };
    // No callback is involved here; the walk has to notice by itself a flag that was set before it
    // began.
    if (wann == u"vorher"_s)
        lauf.abbruch = true;
    lauf.ergebnis = ziehung::auslosung(nummern, lauf.abbruch, lauf.gesamtstand, lauf.reihen, rueckrufe);
    return lauf;
}

// Ordinal numbers whose rows are known, deliberately out of order.
const Ordnungsnummern gemischt{7'000'000, 1, 13'983'816, 45, 1'712'305, 2, 44, 12, 1'712'304, 3, 46, 13};

// Entry i is the row for entry i of gemischt. Ordinal 45 gives 1,2,3,4,6,7 because the 44 rows
// beginning 1,2,3,4,5 (last number 6 to 49) come first; 1,712,304 = C(48,5) is the last row
// beginning with 1.
const Tippreihen gemischtreihen{
    u"6,7,17,32,39,40,"_s,  u"1,2,3,4,5,6,"_s, u"44,45,46,47,48,49,"_s, u"1,2,3,4,6,7,"_s,
    u"2,3,4,5,6,7,"_s,      u"1,2,3,4,5,7,"_s, u"1,2,3,4,5,49,"_s,      u"1,2,3,4,5,17,"_s,
    u"1,45,46,47,48,49,"_s, u"1,2,3,4,5,8,"_s, u"1,2,3,4,6,8,"_s,       u"1,2,3,4,5,18,"_s,
};

} // namespace

class TestAuslosung : public QObject {
    Q_OBJECT
private slots:
    void recordsInIndexOrder();
    void endsEarlyWhenAllRecorded();
    void flagStopsTheWalk_data();
    void flagStopsTheWalk();
    void ordinalOutsideRangeIsNeverMet();
    void equalOrdinalsBothRecorded();
    void keepsTheNumbersItStartedWith();
    void walkAgreesWithDirectComputation_data();
    void walkAgreesWithDirectComputation();
    void announcements_data();
    void announcements();
    void barWidth_data();
    void barWidth();
};

// Rows land at the place their ordinal number has in the input, while the callbacks come in walk
// order. In {2, 2} the first 2 is that place counted from 1, as ordinal 1 stands second, and the
// second 2 is the number of the tip that follows; the twelfth record therefore reports 13.
void TestAuslosung::recordsInIndexOrder() {
    const Lauf lauf = laufen(gemischt);

    QCOMPARE(lauf.reihen, gemischtreihen);
    // Met in the order of the ordinal numbers, each with the next tip number.
    const QList<QPair<int, int>> erwartet{{2, 2}, {6, 3},  {10, 4}, {8, 5},  {12, 6}, {7, 7},
                                          {4, 8}, {11, 9}, {9, 10}, {5, 11}, {1, 12}, {3, 13}};
    QCOMPARE(lauf.erfasst, erwartet);
    QCOMPARE(lauf.ergebnis.erfasst, 12);
    QCOMPARE(lauf.ergebnis.zaehler, 13'983'816);
    QVERIFY(!lauf.ergebnis.abgebrochen);
    // 44 passes of the a-loop and 990 of the b-loop; a flash every 500,000 rows.
    QCOMPARE(lauf.ereignisse, 44 + 990);
    // 13,983,816 / 500,000 = 27.97; the unfinished 28th block brings no flash.
    QCOMPARE(lauf.blitze, 27);
    // Seven per recorded row, already added when the callback comes.
    QCOMPARE(lauf.stand.first(), 1056.0f);
    QCOMPARE(lauf.stand.last(), 1133.0f);
    QVERIFY(lauf.gesamtstand == 1133.0f);
}

// The twelfth record ends the walk on that very row, so the counter stays at the largest ordinal
// number wanted instead of running to the end.
void TestAuslosung::endsEarlyWhenAllRecorded() {
    const Lauf lauf = laufen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1'712'304});
    QCOMPARE(lauf.ergebnis.zaehler, 1'712'304);
    QCOMPARE(lauf.ergebnis.erfasst, 12);
    QCOMPARE(lauf.reihen[0], u"1,2,3,4,5,6,"_s);
    QCOMPARE(lauf.reihen[11], u"1,45,46,47,48,49,"_s);
    for (const QString& reihe : lauf.reihen)
        QVERIFY(reihe.startsWith(u"1,"_s));
    // Only the passes with a = 1: one of the a-loop, 44 of the b-loop.
    QCOMPARE(lauf.ereignisse, 45);
    QCOMPARE(lauf.blitze, 3);
}

void TestAuslosung::flagStopsTheWalk_data() {
    QTest::addColumn<QString>("wann");
    QTest::addColumn<int>("nach");
    QTest::addColumn<qint32>("zaehler");
    QTest::addColumn<int>("erfasst");
    QTest::addColumn<int>("ereignisse");
    // Events are processed before the flag is looked at, so even a flag set beforehand allows one
    // call, though no row is counted.
    QTest::newRow("set before the walk") << u"vorher"_s << 0 << 0 << 0 << 1;
    // Calls 1 (a = 1), 2 (b = 2), 3 (b = 3): the rows 1,2,... are all counted, C(47,4) of them.
    // The first flash comes at b = 5 of a = 1, the second at b = 9 (C(47,4) + ... + C(40,4) rows).
    QTest::newRow("in the third event processing") << u"ereignisse"_s << 3 << 178'365 << 8 << 3;
    // 490,545 rows are done when b = 5 begins, so row 500,000 falls into that pass: one call for a
    // = 1 and four for b = 2 to 5 make 5.
    QTest::newRow("in the first flash") << u"blitz"_s << 1 << 500'000 << 8 << 5;
    QTest::newRow("in the second flash") << u"blitz"_s << 2 << 1'000'000 << 8 << 9;
    // The flag takes effect before another row is counted, so the counter stays on the row just
    // recorded.
    QTest::newRow("after the first recorded row") << u"erfasst"_s << 1 << 1 << 1 << 2;
    QTest::newRow("after the sixth recorded row") << u"erfasst"_s << 6 << 44 << 6 << 2;
}

void TestAuslosung::flagStopsTheWalk() {
    QFETCH(QString, wann);
    QFETCH(int, nach);
    QFETCH(qint32, zaehler);
    QFETCH(int, erfasst);
    QFETCH(int, ereignisse);
    // In ascending order, so the rows reached fill the front of reihen and the loop below can take
    // everything from index erfasst on as unreached. Eight of the numbers lie within the first
    // 178,365 rows and the ninth only at 1,712,304, hence the 8 in three of the cases.
    const Ordnungsnummern nummern{1, 2, 3, 12, 13, 44, 45, 46, 1'712'304, 1'712'305, 7'000'000, 13'983'816};
    const Lauf lauf = laufen(nummern, wann, nach);

    QVERIFY(lauf.ergebnis.abgebrochen);
    QCOMPARE(lauf.ergebnis.zaehler, zaehler);
    QCOMPARE(lauf.ergebnis.erfasst, erfasst);
    QCOMPARE(lauf.erfasst.size(), erfasst);
    QCOMPARE(lauf.ereignisse, ereignisse);
    // Rows not reached stay empty.
    for (int r = erfasst; r < 12; ++r)
        QVERIFY(lauf.reihen[r].isEmpty());
    QVERIFY(lauf.gesamtstand == 1049.0f + 7.0f * float(erfasst));
}

// 0 and 13,983,817 lie just outside the valid ordinals. With two numbers unmet the count cannot
// reach twelve, so the walk runs to its end and that does not count as an abort.
void TestAuslosung::ordinalOutsideRangeIsNeverMet() {
    Ordnungsnummern nummern = gemischt;
    nummern[4] = 0;
    nummern[7] = 13'983'817;
    const Lauf lauf = laufen(nummern);
    QVERIFY(!lauf.ergebnis.abgebrochen);
    QCOMPARE(lauf.ergebnis.zaehler, 13'983'816);
    QCOMPARE(lauf.ergebnis.erfasst, 10);
    QVERIFY(lauf.reihen[4].isEmpty());
    QVERIFY(lauf.reihen[7].isEmpty());
    QCOMPARE(lauf.reihen[2], u"44,45,46,47,48,49,"_s);
}

// Two equal ordinal numbers are both recorded on the same row, in index order.
void TestAuslosung::equalOrdinalsBothRecorded() {
    const Lauf lauf = laufen({45, 3, 45, 1, 2, 12, 13, 44, 46, 1'712'304, 1'712'305, 3});
    QCOMPARE(lauf.ergebnis.erfasst, 12);
    QCOMPARE(lauf.ergebnis.zaehler, 1'712'305);
    // Ordinal 45 stands at places 1 and 3 and gives {1, 9} and {3, 10}: one row of the walk, two
    // records, two tip numbers.
    const QList<QPair<int, int>> erwartet{{4, 2}, {5, 3}, {2, 4},  {12, 5}, {6, 6},   {7, 7},
                                          {8, 8}, {1, 9}, {3, 10}, {9, 11}, {10, 12}, {11, 13}};
    QCOMPARE(lauf.erfasst, erwartet);
    QCOMPARE(lauf.reihen[0], u"1,2,3,4,6,7,"_s);
    QCOMPARE(lauf.reihen[2], u"1,2,3,4,6,7,"_s);
    QCOMPARE(lauf.reihen[1], u"1,2,3,4,5,8,"_s);
    QCOMPARE(lauf.reihen[11], u"1,2,3,4,5,8,"_s);
}

// A handler that runs during the walk may store new numbers; the walk records the old ones.
void TestAuslosung::keepsTheNumbersItStartedWith() {
    Ordnungsnummern nummern = gemischt;
    Tippreihen reihen;
    bool abbruch = false;
    float gesamtstand = 1049.0f;
    ziehung::Auslosungsrueckrufe rueckrufe;
    // The ereignisse callback comes before the first row is counted, so the caller's list is
    // overwritten before anything is compared. A walk reading it live would look for ordinal 6
    // twelve times and miss gemischtreihen.
    rueckrufe.erfasst = [&](int, int) { nummern.fill(5); };
    rueckrufe.ereignisse = [&] { nummern.fill(6); };
    const auto ergebnis = ziehung::auslosung(nummern, abbruch, gesamtstand, reihen, rueckrufe);
    QCOMPARE(ergebnis.erfasst, 12);
    QCOMPARE(reihen, gemischtreihen);
}

void TestAuslosung::walkAgreesWithDirectComputation_data() {
    QTest::addColumn<Ordnungsnummern>("nummern");
    // The three sets cover both ends of the range and its middle: 6,991,908 is exactly half of
    // 13,983,816.
    QTest::newRow("start") << Ordnungsnummern{17, 5, 9, 100, 1000, 4000, 20, 77, 333, 1234, 2, 999};
    QTest::newRow("middle") << Ordnungsnummern{6'991'908, 6'991'909, 7'123'456, 6'500'001,
                                               6'999'999, 7'000'001, 6'800'000, 7'200'000,
                                               6'600'600, 7'111'111, 6'543'210, 6'900'000};
    QTest::newRow("end") << Ordnungsnummern{13'983'815, 13'983'700, 13'983'811, 13'983'005,
                                            13'983'816, 13'900'000, 13'983'790, 13'983'813,
                                            13'983'000, 13'970'000, 13'983'812, 13'983'814};
}

void TestAuslosung::walkAgreesWithDirectComputation() {
    QFETCH(Ordnungsnummern, nummern);
    const Lauf lauf = laufen(nummern);
    QCOMPARE(lauf.ergebnis.erfasst, 12);
    for (int r = 0; r < 12; ++r) {
        // The second source for the same row, asked for one ordinal number at a time; the optional
        // must hold a value before it is dereferenced below.
        const auto reihe = ziehung::reihe(nummern[r]);
        QVERIFY(reihe.has_value());
        QCOMPARE(lauf.reihen[r], ziehung::kommaliste(*reihe));
    }
}

// Which ordinal is named depends on r: for row 1 it is entry n of the list (n = 5 gives 105), for
// rows 2 to 11 entry r + 1 whatever n is (row 3 with n = 7 gives 104), and for row 12, which has
// no successor, its own entry 112. With n = 13 no tip is left and the text is empty.
void TestAuslosung::announcements_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    const QString vor = u"Gezogen wird Tipp Nr: "_s;
    // ordnungsnummern(i) is 100 + i below.
    QTest::newRow("row 1 names the ordinal of tip N") << 1 << 5 << vor + u"5 mit der Ordnungsnummer 105"_s;
    QTest::newRow("row 1 first") << 1 << 2 << vor + u"2 mit der Ordnungsnummer 102"_s;
    QTest::newRow("row 2") << 2 << 2 << vor + u"2 mit der Ordnungsnummer 103"_s;
    QTest::newRow("row 3") << 3 << 7 << vor + u"7 mit der Ordnungsnummer 104"_s;
    QTest::newRow("row 4 without the blank")
        << 4 << 6 << u"Gezogen wird Tipp Nr:6 mit der Ordnungsnummer 105"_s;
    QTest::newRow("row 5") << 5 << 3 << vor + u"3 mit der Ordnungsnummer 106"_s;
    QTest::newRow("row 6") << 6 << 12 << vor + u"12 mit der Ordnungsnummer 107"_s;
    QTest::newRow("row 7") << 7 << 8 << vor + u"8 mit der Ordnungsnummer 108"_s;
    QTest::newRow("row 8") << 8 << 4 << vor + u"4 mit der Ordnungsnummer 109"_s;
    QTest::newRow("row 9") << 9 << 10 << vor + u"10 mit der Ordnungsnummer 110"_s;
    QTest::newRow("row 10") << 10 << 11 << vor + u"11 mit der Ordnungsnummer 111"_s;
    QTest::newRow("row 11") << 11 << 9 << vor + u"9 mit der Ordnungsnummer 112"_s;
    QTest::newRow("row 12 not last") << 12 << 5 << vor + u"5 mit der Ordnungsnummer 112"_s;
    QTest::newRow("twelfth recorded, row 12") << 12 << 13 << QString();
    QTest::newRow("twelfth recorded, row 1") << 1 << 13 << QString();
    QTest::newRow("twelfth recorded, row 4") << 4 << 13 << QString();
}

void TestAuslosung::announcements() {
    QFETCH(int, r);
    QFETCH(int, n);
    QFETCH(QString, text);
    const Ordnungsnummern nummern{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
    QCOMPARE(ziehung::ansage(r, n, nummern), text);
    QCOMPARE(ziehung::anfangsansage(nummern), u"Gezogen wird Tipp Nr: 1 mit der Ordnungsnummer 101"_s);
}

// The width is n * 388.75: 3 gives 1166.25 and 12 gives 4665. It is not capped there, so 14 gives
// 5442.5.
void TestAuslosung::barWidth_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("breite");
    QTest::newRow("after the first row") << 3 << 1166.25;
    QTest::newRow("after the tenth row, full") << 12 << 4665.0;
    QTest::newRow("after the twelfth row, beyond the frame") << 14 << 5442.5;
}

void TestAuslosung::barWidth() {
    QFETCH(int, n);
    QFETCH(double, breite);
    QCOMPARE(ziehung::auslosungsbalken(n), breite);
}

FORTOLAN_KERNTEST_MAIN(TestAuslosung)
#include "tst_auslosung.moc"
