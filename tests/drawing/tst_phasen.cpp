/*
 * Checks the timetable of a sequence of phases: captions, step counts and pacing, the percentage
 * and bar widths computed from the progress, and the loop that runs a phase against a clock. The
 * loop gets a test clock and two callbacks, one asked whether to go on and one doing the step, and
 * adds to a progress total owned by the caller. That total runs on from phase to phase and feeds
 * the percentage and the overall bar. Time is read from the test clock, so phases of many seconds
 * need no real waiting.
 */
#include "drawing/phasen.h"
#include "testumgebung.h"

#include <QObject>

using namespace Qt::StringLiterals;
using ziehung::Phase;
using ziehung::Phasenende;

// Makes Phase known to Qt's meta type system, through which the table column carries it.
// Phasenende has no such declaration here and travels as an int in phaseEndsEarly_data.
Q_DECLARE_METATYPE(Phase)

class TestPhasen : public QObject {
    Q_OBJECT
private slots:
    void phaseTable_data();
    void phaseTable();
    void percentCaption_data();
    void percentCaption();
    void overallBarWidth_data();
    void overallBarWidth();
    void phaseBarWidth_data();
    void phaseBarWidth();
    void wholeSequenceOnTheClock_data();
    void wholeSequenceOnTheClock();
    void deadlineCountsFromPhaseStart();
    void phaseEndsEarly_data();
    void phaseEndsEarly();
};

void TestPhasen::phaseTable_data() {
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("schritte");
    QTest::addColumn<float>("mit");
    QTest::addColumn<float>("ohne");
    QTest::newRow("Tierkreis") << Phase::tierkreis << u"Widder"_s
                               << u"Zahlen für das Tierkreiszeichen Widder analysieren..."_s << 1000 << 0.05f
                               << 0.00001f;
    // The empty value is put in as it is, so the blanks on both sides of it remain and the
    // expected text has two in a row.
    QTest::newRow("Tierkreis, empty value")
        << Phase::tierkreis << QString() << u"Zahlen für das Tierkreiszeichen  analysieren..."_s << 1000
        << 0.05f << 0.00001f;
    QTest::newRow("Haus") << Phase::haus << u"5."_s << u"Analyse für das 5. Haus präzisieren..."_s << 70
                          << 0.2f << 0.00001f;
    QTest::newRow("Element") << Phase::element << u"Feuer"_s
                             << u"Einbeziehung des Element Feuer in die Bewertung..."_s << 49 << 0.2f
                             << 0.00001f;
    QTest::newRow("Planeten") << Phase::planeten << u"Mars"_s
                              << u"Abgleich der Tippreihen zum Planeten Mars ..."_s << 114 << 0.2f
                              << 0.00001f;
}

void TestPhasen::phaseTable() {
    QFETCH(Phase, phase);
    QFETCH(QString, wert);
    QFETCH(QString, text);
    QFETCH(int, schritte);
    QFETCH(float, mit);
    QFETCH(float, ohne);
    QCOMPARE(ziehung::phasentext(phase, wert), text);
    QCOMPARE(ziehung::phasenangabe(phase).schritte, schritte);
    // Exact comparison works because both sides are the same float constants; the double 0.05 in
    // the table would not equal 0.05f.
    QVERIFY(ziehung::zeittakt(phase, true) == mit);
    QVERIFY(ziehung::zeittakt(phase, false) == ohne);
}

void TestPhasen::percentCaption_data() {
    QTest::addColumn<float>("stand");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0.0f << u" 0 %"_s;
    // The percentage is cut off, not rounded: 12 / 1233 is 0.97 %, shown as 0.
    QTest::newRow("below one percent") << 12.0f << u" 0 %"_s;
    QTest::newRow("half") << 616.5f << u" 50 %"_s;
    // 1048 / 1233 is 84.996 %, which rounding would show as 85. The next row, one unit further, is
    // the first to reach 85.
    QTest::newRow("end of the paced phases") << 1048.0f << u" 84 %"_s;
    QTest::newRow("start of the Auslosung") << 1049.0f << u" 85 %"_s;
    QTest::newRow("end of the Auslosung") << 1133.0f << u" 91 %"_s;
    QTest::newRow("the fixed total") << 1233.0f << u" 100 %"_s;
}

void TestPhasen::percentCaption() {
    QFETCH(float, stand);
    QFETCH(QString, text);
    QCOMPARE(ziehung::prozenttext(stand), text);
}

void TestPhasen::overallBarWidth_data() {
    QTest::addColumn<float>("stand");
    QTest::addColumn<bool>("untergrenze");
    QTest::addColumn<double>("breite");
    // The width is stand / 1233 * 3345. Untergrenze::mit raises a result below 390 to 390, so 100
    // gives 390 with the limit and 271.29 without it; above the limit the flag changes nothing.
    QTest::newRow("start, paced") << 0.0f << true << 390.0;
    QTest::newRow("start, Auslosung") << 0.0f << false << 0.0;
    QTest::newRow("below the limit, paced") << 100.0f << true << 390.0;
    QTest::newRow("below the limit, no limit") << 100.0f << false << 271.2895377;
    QTest::newRow("end of the paced phases") << 1048.0f << true << 2843.1143552;
    QTest::newRow("end of the Auslosung") << 1133.0f << false << 3073.7104623;
    QTest::newRow("the fixed total") << 1233.0f << false << 3345.0;
}

void TestPhasen::overallBarWidth() {
    QFETCH(float, stand);
    QFETCH(bool, untergrenze);
    QFETCH(double, breite);
    const auto grenze = untergrenze ? ziehung::Untergrenze::mit : ziehung::Untergrenze::ohne;
    // Near 3000 neighbouring float values lie about 0.00024 apart, so a width rounded to single
    // precision may already miss this bound.
    QVERIFY2(qAbs(ziehung::gesamtbalken(stand, grenze) - breite) < 1e-4,
             qPrintable(QString::number(ziehung::gesamtbalken(stand, grenze), 'f', 7)));
}

void TestPhasen::phaseBarWidth_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("breite");
    QTest::newRow("none") << 0 << 70 << 0.0;
    QTest::newRow("half the Tierkreis") << 500 << 1000 << 2332.5;
    // The width is k / n * 4665, here 4665 / 49. The division must not be done in integers, or
    // this bar would stay at 0 until the last step.
    QTest::newRow("first Element step") << 1 << 49 << 95.2040816;
    QTest::newRow("full") << 114 << 114 << 4665.0;
}

void TestPhasen::phaseBarWidth() {
    QFETCH(int, k);
    QFETCH(int, n);
    QFETCH(double, breite);
    QVERIFY(qAbs(ziehung::phasenbalken(k, n) - breite) < 1e-4);
}

void TestPhasen::wholeSequenceOnTheClock_data() {
    QTest::addColumn<bool>("sternbilder");
    // With star signs the nominal length of each phase; without, a fiftieth of it as a bound.
    QTest::addColumn<QList<double>>("dauer");
    // Steps times pacing: 1000 * 0.05, 70 * 0.2, 49 * 0.2 and 114 * 0.2 seconds.
    QTest::newRow("with star signs") << true << QList<double>{50.0, 14.0, 9.8, 22.8};
    // Only an upper bound makes sense here: a pacing of 0.00001 s is shorter than the 0.0001 s by
    // which the clock moves, so the clock and not the pacing sets the length.
    QTest::newRow("without") << false << QList<double>{1.0, 0.28, 0.196, 0.456};
}

// The four phases as the run drives them: the Haus choice of the pacing step carries
// on into Element and Planeten; gesamtstand is accumulated in single precision.
void TestPhasen::wholeSequenceOnTheClock() {
    QFETCH(bool, sternbilder);
    QFETCH(QList<double>, dauer);
    Testuhr uhr;
    uhr.schritt = 0.0001;
    float gesamtstand = 0;
    float takt = 0;
    for (int i = 0; i < 4; ++i) {
        const Phase phase = ziehung::phasenfolge[i];
        // takt lives outside the loop so that the value chosen for Haus is still there for the two
        // phases after it.
        if (phase == Phase::tierkreis || phase == Phase::haus)
            takt = ziehung::zeittakt(phase, sternbilder);
        QList<int> schritte;
        const double anfang = uhr.jetzt;
        // gesamtstand is handed in and raised by the call, so the four phases add up in this one
        // variable. Both callbacks agree here, which leaves running out of steps as the only way
        // to end.
        const Phasenende ende = ziehung::phaselaufen(
            phase, takt, gesamtstand, uhr, [] { return true; },
            [&](int k) {
                schritte.append(k);
                return true;
            });
        const double gedauert = uhr.jetzt - anfang;
        QCOMPARE(ende, Phasenende::fertig);
        const int n = ziehung::phasenangabe(phase).schritte;
        QCOMPARE(schritte.size(), n);
        QCOMPARE(schritte.first(), 1);
        QCOMPARE(schritte.last(), n);
        // A wait ends on the first reading at or past the deadline, so at most one
        // reading late per step; the phase as a whole never ends early.
        if (sternbilder) {
            // The upper margin is 20 clock steps for a whole phase. If a late reading pushed back
            // the next deadline, 1000 steps could gather up to 0.1 s and miss it; the 1e-6 below
            // only absorbs rounding.
            QVERIFY2(gedauert >= dauer[i] - 1e-6 && gedauert < dauer[i] + 0.002,
                     qPrintable(QString::number(gedauert, 'f', 6)));
        } else {
            QVERIFY2(gedauert < dauer[i], qPrintable(QString::number(gedauert, 'f', 6)));
        }
    }
    // 1000 x 0.3 + 70 x 3 + 49 x 4 + 114 x 3, accumulated in single precision.
    QVERIFY2(gesamtstand == 1048.0f, qPrintable(QString::number(gesamtstand, 'f', 6)));
    // The caption would turn to 85 at 0.85 * 1233 = 1048.05, so a drift of 0.05 in the sum would
    // already show.
    QCOMPARE(ziehung::prozenttext(gesamtstand), u" 84 %"_s);
    gesamtstand += 1;
    QVERIFY(gesamtstand == 1049.0f);
}

// Work inside a step does not push the following deadlines back.
void TestPhasen::deadlineCountsFromPhaseStart() {
    Testuhr uhr;
    uhr.schritt = 0.0001;
    float gesamtstand = 0;
    const double anfang = uhr.jetzt;
    // Step k is due at k * 0.05 s after the start, and 0.03 s of work fits into the gap before the
    // next one. Waiting a full 0.05 s after the work instead would take 1000 * 0.08 = 80 s.
    const Phasenende ende = ziehung::phaselaufen(
        Phase::tierkreis, 0.05f, gesamtstand, uhr, [] { return true; },
        [&](int) {
            uhr.jetzt += 0.03; // drawing the step takes 30 ms
            return true;
        });
    QCOMPARE(ende, Phasenende::fertig);
    const double gedauert = uhr.jetzt - anfang;
    // The last step's own work comes after the last deadline.
    QVERIFY2(gedauert >= 50.0 && gedauert < 50.0 + 0.03 + 0.002,
             qPrintable(QString::number(gedauert, 'f', 6)));
}

void TestPhasen::phaseEndsEarly_data() {
    QTest::addColumn<int>("verlassenbei"); // darfweiter says no before this step; 0 never
    QTest::addColumn<int>("abbruchbei");   // schritt says no in this step; 0 never
    QTest::addColumn<int>("ende");
    QTest::addColumn<int>("schritte");
    QTest::addColumn<double>("dauer");
    QTest::newRow("intro text visible at once") << 1 << 0 << int(Phasenende::verlassen) << 0 << 0.0;
    // The question is asked before the wait: 30 steps at 0.2 s make 6.0 s, and the time for step
    // 31 is no longer spent.
    QTest::newRow("intro text visible before step 31") << 31 << 0 << int(Phasenende::verlassen) << 30 << 6.0;
    QTest::newRow("cancel in step 1") << 0 << 1 << int(Phasenende::abgebrochen) << 1 << 0.2;
    // A cancelled step has been waited for and counts as done: 12 steps, 2.4 s.
    QTest::newRow("cancel in step 12") << 0 << 12 << int(Phasenende::abgebrochen) << 12 << 2.4;
    // A refusal in the very last step still gives abgebrochen and not fertig, although no step is
    // left.
    QTest::newRow("cancel in the last step") << 0 << 70 << int(Phasenende::abgebrochen) << 70 << 14.0;
}

void TestPhasen::phaseEndsEarly() {
    QFETCH(int, verlassenbei);
    QFETCH(int, abbruchbei);
    QFETCH(int, ende);
    QFETCH(int, schritte);
    QFETCH(double, dauer);
    Testuhr uhr;
    uhr.schritt = 0.0001;
    // A start other than 0 shows that the phase adds to the total it is given instead of starting
    // its own.
    float gesamtstand = 100;
    int gefragt = 0;
    int getan = 0;
    const double anfang = uhr.jetzt;
    // The count of questions and the step number both start at 1, so a 0 in the table never
    // matches and that way out stays unused.
    const Phasenende e = ziehung::phaselaufen(
        Phase::haus, 0.2f, gesamtstand, uhr, [&] { return ++gefragt != verlassenbei; },
        [&](int k) {
            ++getan;
            return k != abbruchbei;
        });
    QCOMPARE(int(e), ende);
    QCOMPARE(getan, schritte);
    // Haus adds 3 per step, also for the step that cancels: cancelling in step 12 leaves 100 + 36
    // = 136, leaving before step 31 gives 100 + 90 = 190. Whole numbers this small are exact in a
    // float, so == is enough.
    QVERIFY(gesamtstand == 100.0f + 3.0f * float(schritte));
    const double gedauert = uhr.jetzt - anfang;
    QVERIFY2(gedauert >= dauer - 1e-6 && gedauert < dauer + 0.002,
             qPrintable(QString::number(gedauert, 'f', 6)));
}

FORTOLAN_KERNTEST_MAIN(TestPhasen)
#include "tst_phasen.moc"
