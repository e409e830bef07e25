/*
 * Tests how one leg of the five-segment line is drawn step by step, without opening a window. The
 * helper laufen runs linienlauf on a test clock and keeps the segments as they stood in the head
 * phase and after the return, plus the phases reported. The helpers weg and quer turn a segment's
 * position into distance along and across the leg, so one expected figure serves all four
 * directions. The tests then compare these distances in cm, and the sizes, visibility and step
 * counts, with the leg table or with figures written out here.
 */
#include "beintabelle.h"
#include "testumgebung.h"
#include "window/linienlauf.h"

#include <QObject>

namespace {

// Snapshots of one run; index 0 of each segment array is the head, 1 to 4 are the tail.
struct Lauf {
    Liniensegmente nachkopf{};
    Liniensegmente schluss{};
    Linienbilanz bilanz;
    QList<Linienphase> phasen;
};

// The callback captures the same segment array that linienlauf is moving, so it can copy positions
// in the middle of a run. The clock belongs to the caller, who can read from it afterwards how
// much time has passed.
Lauf laufen(const Linienbein& bein, Testuhr& uhr) {
    Lauf lauf;
    Liniensegmente segmente{};
    lauf.bilanz = linienlauf(segmente, bein, uhr, [&](Linienphase phase) {
        // A phase reported several times in a row is stored once, so phasen holds the order of the
        // phases and not the number of reports.
        if (lauf.phasen.isEmpty() || lauf.phasen.last() != phase)
            lauf.phasen.append(phase);
        // Each report in the head phase overwrites the copy, so the last one remains: the head at
        // the end of its travel, before the closing phase moves the tail.
        if (phase == Linienphase::kopf)
            lauf.nachkopf = segmente;
    });
    lauf.schluss = segmente;
    return lauf;
}

// Position along the direction of travel, counted from the start.
double weg(const Liniensegment& s, const Linienbein& b) {
    // The sign is chosen so that progress is positive in every direction: going up from top 5 to
    // top 3 gives 5 - 3 = 2, as does going down from 3 to 5.
    switch (b.art) {
    case Richtung::hoch:
        return b.toppos - s.top;
    case Richtung::runter:
        return s.top - b.toppos;
    case Richtung::rechts:
        return s.left - b.leftpos;
    case Richtung::links:
        return b.leftpos - s.left;
    }
    // Reached only by a value outside the four directions.
    return 0;
}

// The other coordinate must never move.
double quer(const Liniensegment& s, const Linienbein& b) {
    return (b.art == Richtung::hoch || b.art == Richtung::runter) ? s.left - b.leftpos : s.top - b.toppos;
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for a slot X from the slot X_data,
// so the two names must stay paired.
class TestLinienlauf : public QObject {
    Q_OBJECT
private slots:
    void legsAreThoseOfTheTable_data();
    void legsAreThoseOfTheTable();
    void headTravelOfEveryLeg_data();
    void headTravelOfEveryLeg();
    void tailFollowsAtItsOffset_data();
    void tailFollowsAtItsOffset();
    void closingPhaseStacksTailOnHead();
    void segmentSizesFollowDirection();
    void linendHidesSegments();
    void waitsForEveryPacedStep();
};

// Expected head travel in cm, one figure for each leg, written out by hand instead of being
// calculated with kopfweg, which the test checks against it.
void TestLinienlauf::headTravelOfEveryLeg_data() {
    QTest::addColumn<int>("uebergang");
    QTest::addColumn<int>("bein");
    QTest::addColumn<double>("erwartet");
    const struct {
        Uebergang u;
        const char* name;
        QList<double> wege;
    } tabelle[]{
        {Uebergang::startspiel, "Start-Spiel", {3.8855, 1.6655}},
        {Uebergang::spieldaten, "Spiel-Daten", {1.1105, 5.5555}},
        {Uebergang::datenziehung, "Daten-Ziehung", {5.7205, 1.6605}},
        {Uebergang::ziehungzwoelf, "Ziehung-Zwoelf", {0.5555, 3.3305}},
        {Uebergang::zwoelfende, "Zwoelf-Ende", {1.3855}},
        {Uebergang::zwoelfzurueck, "Zwoelf back", {2.7755, 0.5555}},
        {Uebergang::ziehungzurueck, "Ziehung back", {1.6605, 5.5555}},
        {Uebergang::datenzurueck, "Daten back", {5.5555, 1.2755}},
        {Uebergang::spielzurueck, "Spiel back", {1.6655, 4.4405}},
    };
    for (const auto& zeile : tabelle) {
        // The sizes must agree before the rows are built, because the row's k later indexes
        // teilstrecken directly.
        QCOMPARE(teilstrecken(zeile.u).size(), zeile.wege.size());
        for (int k = 0; k < zeile.wege.size(); ++k)
            QTest::addRow("%s leg %d", zeile.name, k + 1) << static_cast<int>(zeile.u) << k << zeile.wege[k];
    }
}

void TestLinienlauf::headTravelOfEveryLeg() {
    QFETCH(int, uebergang);
    QFETCH(int, bein);
    QFETCH(double, erwartet);
    const Linienbein b = teilstrecken(static_cast<Uebergang>(uebergang))[bein];
    // The travel is checked twice: here as kopfweg calculates it, and below as the run really
    // moved the head, with a wider tolerance for the many small steps.
    QVERIFY(qAbs(kopfweg(b.laufend) - erwartet) < 1e-9);

    Testuhr uhr;
    const Lauf lauf = laufen(b, uhr);
    QVERIFY(qAbs(weg(lauf.nachkopf[0], b) - erwartet) < 1e-5);
    for (const auto& s : lauf.schluss)
        QVERIFY(qAbs(quer(s, b)) < 1e-6);
}

void TestLinienlauf::legsAreThoseOfTheTable_data() {
    QTest::addColumn<int>("uebergang");
    const char* namen[]{"Start-Spiel", "Spiel-Daten",  "Daten-Ziehung", "Ziehung-Zwoelf", "Zwoelf-Ende",
                        "Zwoelf back", "Ziehung back", "Daten back",    "Spiel back"};
    // The transition travels as an int and is cast back in the test. The names must stand in the
    // order of the enumerators' values, or rows would be labelled wrongly.
    for (int u = 0; u < 9; ++u)
        QTest::newRow(namen[u]) << u;
}

void TestLinienlauf::legsAreThoseOfTheTable() {
    QFETCH(int, uebergang);
    const auto u = static_cast<Uebergang>(uebergang);
    // The iterators come from two separate calls of beine, so both calls must refer to the same
    // storage.
    QCOMPARE(QList<Linienbein>(beine(u).begin(), beine(u).end()), teilstrecken(u));
}

// The tail offsets behind the head are 0.35, 0.66, 0.94 and 1.15 cm, and a segment stays at 0
// until the head has passed its offset. At head travel 1.1105 this gives 0.7605, 0.4505 and
// 0.1705, while the last segment still waits, as 1.1105 is less than 1.15.
void TestLinienlauf::tailFollowsAtItsOffset_data() {
    QTest::addColumn<int>("richtung");
    QTest::addColumn<int>("laufend");
    QTest::addColumn<QList<double>>("tailwege");
    // Head 0.5555: only Lin2 has left the start.
    QTest::newRow("1111 right") << int(Richtung::rechts) << 1111 << QList<double>{0.2055, 0, 0, 0};
    QTest::newRow("1111 left") << int(Richtung::links) << 1111 << QList<double>{0.2055, 0, 0, 0};
    // Head 1.1105: every segment follows at its offset.
    QTest::newRow("2222 up") << int(Richtung::hoch) << 2222 << QList<double>{0.7605, 0.4505, 0.1705, 0};
    QTest::newRow("2222 down") << int(Richtung::runter) << 2222 << QList<double>{0.7605, 0.4505, 0.1705, 0};
    // Head 3.8855: all four trail it.
    QTest::newRow("7777 up") << int(Richtung::hoch) << 7777 << QList<double>{3.5355, 3.2255, 2.9455, 2.7355};
    // A head that never passes an offset leaves the whole tail at the start.
    QTest::newRow("11 right") << int(Richtung::rechts) << 11 << QList<double>{0, 0, 0, 0};
}

void TestLinienlauf::tailFollowsAtItsOffset() {
    QFETCH(int, richtung);
    QFETCH(int, laufend);
    QFETCH(QList<double>, tailwege);
    const Linienbein b{static_cast<Richtung>(richtung), 5.0f, 8.0f, laufend, true};
    Testuhr uhr;
    const Lauf lauf = laufen(b, uhr);
    // Index k + 1 skips the head; the message says k + 2 because segments are numbered from 1
    // there.
    for (int k = 0; k < 4; ++k)
        QVERIFY2(qAbs(weg(lauf.nachkopf[static_cast<std::size_t>(k + 1)], b) - tailwege[k]) < 1e-5,
                 qPrintable(QStringLiteral("segment %1 at %2").arg(k + 2).arg(weg(lauf.nachkopf[k + 1], b))));
}

void TestLinienlauf::closingPhaseStacksTailOnHead() {
    for (const Linienbein& b : teilstrecken(Uebergang::datenziehung)) {
        Testuhr uhr;
        const Lauf lauf = laufen(b, uhr);
        const double kopf = weg(lauf.schluss[0], b);
        QVERIFY(qAbs(kopf - kopfweg(b.laufend)) < 1e-5);
        for (std::size_t k = 1; k < 5; ++k) {
            const double s = weg(lauf.schluss[k], b);
            // Each segment stops on the head, at most one step past it.
            QVERIFY(s >= kopf - 1e-6);
            QVERIFY(s < kopf + 0.0009 + 1e-6);
        }
        // Holds because laufen drops repeated reports; a skipped, swapped or revisited phase
        // fails.
        QCOMPARE(lauf.phasen, (QList<Linienphase>{Linienphase::start, Linienphase::kopf, Linienphase::schluss,
                                                  Linienphase::ende}));
    }
}

void TestLinienlauf::segmentSizesFollowDirection() {
    // Thickness from head to last tail segment. It lies across the 0.6 cm side: as height on
    // vertical legs, as width on horizontal ones.
    const float dicke[]{0.28f, 0.24f, 0.19f, 0.14f, 0.07f};
    for (Richtung r : {Richtung::hoch, Richtung::runter, Richtung::rechts, Richtung::links}) {
        Testuhr uhr;
        const Lauf lauf = laufen({r, 3, 3, 100, false}, uhr);
        const bool senkrecht = r == Richtung::hoch || r == Richtung::runter;
        for (std::size_t k = 0; k < 5; ++k) {
            QCOMPARE(lauf.schluss[k].breite, senkrecht ? 0.6f : dicke[k]);
            QCOMPARE(lauf.schluss[k].hoehe, senkrecht ? dicke[k] : 0.6f);
        }
    }
}

// The segments must be visible during the head's travel in both cases; only the end of a leg with
// linend set hides them, so a following leg can carry on from visible bars.
void TestLinienlauf::linendHidesSegments() {
    for (bool linend : {false, true}) {
        Testuhr uhr;
        const Lauf lauf = laufen({Richtung::rechts, 2, 2, 500, linend}, uhr);
        for (const auto& s : lauf.nachkopf)
            QVERIFY(s.sichtbar);
        for (const auto& s : lauf.schluss)
            QCOMPARE(s.sichtbar, !linend);
    }
}

void TestLinienlauf::waitsForEveryPacedStep() {
    // A slow clock shows whether every step really waits its share.
    Testuhr uhr;
    uhr.schritt = 0.00001;
    const double anfang = uhr.jetzt;
    const Lauf lauf = laufen(teilstrecken(Uebergang::startspiel)[0], uhr);
    // The first leg of Start-Spiel has a head travel of 3.8855 cm.
    QCOMPARE(lauf.bilanz.kopfschritte, 778);
    // The closing phase pulls each tail segment 0.0009 cm per step, Lin2 from 0.35 cm behind.
    QVERIFY(lauf.bilanz.schlussschritte >= int(1.15 / 0.0009) - 2);
    // The clock must have advanced by at least the waiting time the run reports; the small term
    // absorbs floating-point error.
    QVERIFY(uhr.jetzt - anfang >= lauf.bilanz.gewartet() - 1e-9);
}

FORTOLAN_KERNTEST_MAIN(TestLinienlauf)
#include "tst_linienlauf.moc"
