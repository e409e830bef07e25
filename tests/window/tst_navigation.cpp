/*
 * Checks the navigation planner, which works without a window: punktklick() takes a clicked item
 * and weiter() an advance link, and both return a Plan holding steps, the new klicknum and the new
 * linstat. The table test feeds in one starting state per row and compares the transitions, the
 * final state and the running linstat inside the steps. The other tests look at what the table
 * leaves out: captions in the closing run, the order of collapsing, the step that resets Start,
 * and clicks that must be ignored. Since a plan is plain data, no animation has to run.
 */
#include "testumgebung.h"
#include "window/navigation.h"

#include <QObject>

using U = Uebergang;
using Art = navigation::Schritt::Art;

namespace {

// The legs a plan runs, transition by transition.
QList<Uebergang> uebergaenge(const navigation::Plan& plan) {
    // Other kinds of step, such as startnormal and startzeigen, are left out, so a table row lists
    // transitions and nothing else.
    QList<Uebergang> liste;
    for (const auto& s : plan.schritte) {
        if (s.art == Art::zuklappen || s.art == Art::aufdecken)
            liste.append(s.uebergang);
    }
    return liste;
}

} // namespace

// Events: 0..5 an item clicked; 11, 12, 13 the advance links on the panels of Spiel, Daten, Ziehung.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void navigationTable_data();
    void navigationTable();
    void closingRunShowsPicturesOnly_data();
    void closingRunShowsPicturesOnly();
    void collapseHidesItemsBehindTheClickedOne();
    void startGetsItsNormalLook();
    void selectedZiehungIsIgnored();
};

void TestNavigation::navigationTable_data() {
    // The first three columns are input, the last three the expected result. The names must match
    // the QFETCH calls in navigationTable(), and each row streams its values in this order.
    QTest::addColumn<int>("ereignis");
    QTest::addColumn<int>("linstat");
    QTest::addColumn<int>("klicknum");
    QTest::addColumn<QList<Uebergang>>("erwartet");
    QTest::addColumn<int>("klicknumnach");
    QTest::addColumn<int>("linstatnach");

    // Start clicked: possible at 11, 1, 2, 3, 4.
    QTest::newRow("Start from 11") << 0 << 11 << 0 << QList<U>{U::startspiel} << 0 << 1;
    // A click on Start first folds the path back and then reveals Spiel again, so linstat ends at
    // 1 from whichever state it began.
    QTest::newRow("Start from 1") << 0 << 1 << 1 << QList<U>{U::spielzurueck, U::startspiel} << 0 << 1;
    QTest::newRow("Start from 2") << 0 << 2 << 2 << QList<U>{U::datenzurueck, U::spielzurueck, U::startspiel}
                                  << 0 << 1;
    QTest::newRow("Start from 3") << 0 << 3 << 2
                                  << QList<U>{U::ziehungzurueck, U::datenzurueck, U::spielzurueck,
                                              U::startspiel}
                                  << 0 << 1;
    QTest::newRow("Start from 4") << 0 << 4 << 4
                                  << QList<U>{U::zwoelfzurueck, U::ziehungzurueck, U::datenzurueck,
                                              U::spielzurueck, U::startspiel}
                                  << 0 << 1;
    // Spiel clicked: 1, 2, 3, 4.
    QTest::newRow("Spiel at 1") << 1 << 1 << 0 << QList<U>{} << 1 << 1;
    // Going back removes everything behind the clicked item, so the new linstat equals the item's
    // number: from 2 to Spiel takes one transition, from 4 it takes three.
    QTest::newRow("Spiel from 2") << 1 << 2 << 2 << QList<U>{U::datenzurueck} << 1 << 1;
    QTest::newRow("Spiel from 3") << 1 << 3 << 3 << QList<U>{U::ziehungzurueck, U::datenzurueck} << 1 << 1;
    QTest::newRow("Spiel from 4") << 1 << 4 << 3
                                  << QList<U>{U::zwoelfzurueck, U::ziehungzurueck, U::datenzurueck} << 1 << 1;
    // Daten clicked: 2, 3, 4.
    QTest::newRow("Daten at 2") << 2 << 2 << 1 << QList<U>{} << 2 << 2;
    QTest::newRow("Daten from 3") << 2 << 3 << 3 << QList<U>{U::ziehungzurueck} << 2 << 2;
    QTest::newRow("Daten from 4") << 2 << 4 << 4 << QList<U>{U::zwoelfzurueck, U::ziehungzurueck} << 2 << 2;
    // Ziehung clicked while not selected: 3, 4.
    QTest::newRow("Ziehung at 3") << 3 << 3 << 2 << QList<U>{} << 3 << 3;
    QTest::newRow("Ziehung from 4") << 3 << 4 << 4 << QList<U>{U::zwoelfzurueck} << 3 << 3;
    // Die Zwölf clicked: 4, also again.
    QTest::newRow("Die Zwoelf at 4") << 4 << 4 << 3 << QList<U>{} << 4 << 4;
    QTest::newRow("Die Zwoelf again") << 4 << 4 << 4 << QList<U>{} << 4 << 4;
    // Ende: the closing run goes forward from wherever the path stands.
    QTest::newRow("Ende from 11") << 5 << 11 << 0
                                  << QList<U>{U::startspiel, U::spieldaten, U::datenziehung, U::ziehungzwoelf,
                                              U::zwoelfende}
                                  << 5 << 4;
    // klicknum becomes 5 but linstat stops at 4, because the last transition, zwoelfende, reveals
    // no further item of the path.
    QTest::newRow("Ende from 1") << 5 << 1 << 1
                                 << QList<U>{U::spieldaten, U::datenziehung, U::ziehungzwoelf, U::zwoelfende}
                                 << 5 << 4;
    QTest::newRow("Ende from 3") << 5 << 3 << 2 << QList<U>{U::ziehungzwoelf, U::zwoelfende} << 5 << 4;
    QTest::newRow("Ende from 4") << 5 << 4 << 4 << QList<U>{U::zwoelfende} << 5 << 4;
    // The advance links keep klicknum.
    QTest::newRow("Spiel beginnen") << 11 << 1 << 1 << QList<U>{U::spieldaten} << 1 << 2;
    // Here linstat rises by one, from 2 to 3, while klicknum stays 2 until an item itself is
    // clicked.
    QTest::newRow("weiter zur Ziehung") << 12 << 2 << 2 << QList<U>{U::datenziehung} << 2 << 3;
    QTest::newRow("zu den Fortolan") << 13 << 3 << 3 << QList<U>{U::ziehungzwoelf} << 3 << 4;
}

void TestNavigation::navigationTable() {
    QFETCH(int, ereignis);
    QFETCH(int, linstat);
    QFETCH(int, klicknum);
    QFETCH(QList<Uebergang>, erwartet);
    QFETCH(int, klicknumnach);
    QFETCH(int, linstatnach);

    // Subtracting 10 turns the event into the panel number: 12 calls weiter(2, ...). The last
    // argument of punktklick() is false here; selectedZiehungIsIgnored() covers true.
    const navigation::Plan plan =
        ereignis >= 10 ? navigation::weiter(qint16(ereignis - 10), qint16(linstat), qint16(klicknum))
                       : navigation::punktklick(qint16(ereignis), qint16(linstat), qint16(klicknum), false);
    // An empty list of legs is not the same as an ignored click: "Spiel at 1" runs no leg, yet it
    // must still set klicknum to 1.
    QVERIFY(!plan.ignoriert);
    QCOMPARE(uebergaenge(plan), erwartet);
    QCOMPARE(int(plan.klicknum), klicknumnach);
    QCOMPARE(int(plan.linstat), linstatnach);
    // linstat steps one item at a time, so it is right at every leg.
    int stand = linstat == 11 ? 0 : linstat;
    // For "Start from 3" the expected values run 2, 1, 0 while collapsing and then 1 as Spiel is
    // revealed. The final leg to Ende has punkt -1 and is skipped, as it does not move linstat.
    for (const auto& s : plan.schritte) {
        if (s.art == Art::zuklappen)
            QCOMPARE(int(s.linstatnach), --stand);
        if (s.art == Art::aufdecken && s.punkt >= 0)
            QCOMPARE(int(s.linstatnach), ++stand);
    }
}

void TestNavigation::closingRunShowsPicturesOnly_data() {
    QTest::addColumn<int>("linstat");
    QTest::addColumn<QList<int>>("gezeigt");
    // The -1 at the end is the leg to Ende, which belongs to no item. From 11 the run also shows
    // Start, item 0; from 2 it begins with the first hidden item, 3.
    QTest::newRow("from 11") << 11 << QList<int>{0, 1, 2, 3, 4, -1};
    QTest::newRow("from 2") << 2 << QList<int>{3, 4, -1};
}

void TestNavigation::closingRunShowsPicturesOnly() {
    QFETCH(int, linstat);
    QFETCH(QList<int>, gezeigt);
    const navigation::Plan plan = navigation::punktklick(5, qint16(linstat), 2, false);
    QList<int> punkte;
    for (const auto& s : plan.schritte) {
        punkte.append(s.punkt);
        // Only Start is shown with its caption.
        QCOMPARE(s.mittitel, s.art == Art::startzeigen);
        QVERIFY(s.art == Art::aufdecken || s.art == Art::startzeigen);
    }
    QCOMPARE(punkte, gezeigt);
}

void TestNavigation::collapseHidesItemsBehindTheClickedOne() {
    // From a fully revealed path, the click on Spiel must fold away 4, 3 and 2 in that order,
    // outermost first, and leave item 1 standing.
    const navigation::Plan plan = navigation::punktklick(1, 4, 4, false);
    QList<int> zugeklappt;
    for (const auto& s : plan.schritte) {
        QCOMPARE(s.art, Art::zuklappen);
        zugeklappt.append(s.punkt);
    }
    QCOMPARE(zugeklappt, (QList<int>{4, 3, 2}));
}

void TestNavigation::startGetsItsNormalLook() {
    // The three states are a path not yet revealed, one open up to Spiel, and one open to its end.
    // The reset of Start must occur exactly once in each, however many items collapse.
    for (int linstat : {11, 1, 4}) {
        const navigation::Plan plan = navigation::punktklick(0, qint16(linstat), 1, false);
        int normal = 0;
        for (const auto& s : plan.schritte)
            normal += s.art == Art::startnormal ? 1 : 0;
        QCOMPARE(normal, 1);
        // Spiel is revealed with its caption last.
        QCOMPARE(plan.schritte.last().art, Art::aufdecken);
        QCOMPARE(int(plan.schritte.last().punkt), 1);
        QVERIFY(plan.schritte.last().mittitel);
    }
}

void TestNavigation::selectedZiehungIsIgnored() {
    // The same click with false as last argument is the row "Ziehung at 3", which is not ignored.
    // An ignored plan has no steps and hands back klicknum and linstat as they came in.
    const navigation::Plan plan = navigation::punktklick(3, 3, 3, true);
    QVERIFY(plan.ignoriert);
    QVERIFY(plan.schritte.isEmpty());
    QCOMPARE(int(plan.klicknum), 3);
    QCOMPARE(int(plan.linstat), 3);
    // An advance link of a panel the path has left does nothing.
    QVERIFY(navigation::weiter(2, 3, 2).ignoriert);
}

FORTOLAN_KERNTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
