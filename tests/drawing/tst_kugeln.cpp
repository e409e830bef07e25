/*
 * Steps an animation of six balls through its phases and compares their places, captions and
 * visibility with expected values. A phase is opened with beginn and then fed step numbers counted
 * from 1. Tests of the later phases run the Tierkreis phase through first, because a phase can
 * carry over what the one before it left on the balls. The random generator is created with a seed
 * and handed in from outside, so a sequence of draws can be replayed. The grid coordinates and the
 * spread of the drawn numbers are checked on their own.
 */
#include "drawing/kugeln.h"
#include "lotto.h"
#include "testumgebung.h"

#include <QObject>
#include <QSet>

using namespace Qt::StringLiterals;
using ziehung::Kugeln;
using ziehung::Phase;

namespace {

// Place numbers of the six balls.
QList<int> plaetze(const Kugeln& k) {
    // The lists of these three helpers follow the order of kugeln(), so the ball that kugel(n)
    // counts from 1 stands at index n - 1.
    QList<int> p;
    for (const auto& kugel : k.kugeln())
        p.append(kugel.platz);
    return p;
}

QStringList texte(const Kugeln& k) {
    // A ball without a caption still adds its empty string; skipping it would shift the captions
    // of the balls after it.
    QStringList t;
    for (const auto& kugel : k.kugeln())
        t.append(kugel.text);
    return t;
}

QList<bool> sichtbar(const Kugeln& k) {
    QList<bool> s;
    for (const auto& kugel : k.kugeln())
        s.append(kugel.sichtbar);
    return s;
}

// A ball that shows a number stands on that number's place with it as caption.
bool zeigt(const ziehung::Kugel& k) {
    // Places from 51 on fail here even with a caption, so this check only fits balls that still
    // stand on the number grid, not in the result row.
    return k.platz >= 1 && k.platz <= 49 && k.text == QString::number(k.platz);
}

// Brings the balls into the state in which the next phase finds them: hidden, then opened and run
// through the full 1000 steps. The caller must still call beginn for the phase it wants to test.
void tierkreislaufen(Kugeln& k) {
    k.verstecken();
    k.beginn(Phase::tierkreis);
    for (int s = 1; s <= 1000; ++s)
        k.schritt(Phase::tierkreis, s);
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the table
// of its namesake. No ball state passes from one test to another, since a test that needs balls
// builds its own generator and Kugeln. The class is defined in a .cpp file, so its moc output has
// to be included at the end.
class TestKugeln : public QObject {
    Q_OBJECT
private slots:
    void positionTable_data();
    void positionTable();
    void tierkreisFirstSteps();
    void tierkreisBallOneReaches49();
    void hausShowsBallsByStep_data();
    void hausShowsBallsByStep();
    void elementBlock_data();
    void elementBlock();
    void planetenCyclesEndSorted();
    void flashShowsSixDistinct();
    void sameSeedSameSequence();
    void randomNumbersCoverOneTo49();
};

void TestKugeln::positionTable_data() {
    QTest::addColumn<int>("platz");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    // Ten places make a row, 360 apart both ways: top = 400 + 360 * ((platz - 1) / 10) and left =
    // 360 * ((platz - 1) % 10 + 1). Place 49 gives 400 + 360 * 4 = 1840 and 360 * 9 = 3240.
    QTest::newRow("1") << 1 << 400 << 360;
    QTest::newRow("10 end of the first row") << 10 << 400 << 3600;
    QTest::newRow("11 second row") << 11 << 760 << 360;
    QTest::newRow("30") << 30 << 1120 << 3600;
    QTest::newRow("41") << 41 << 1840 << 360;
    QTest::newRow("49") << 49 << 1840 << 3240;
    QTest::newRow("51 first of the Ergebnisreihe") << 51 << 2200 << 360;
    QTest::newRow("56 last of the Ergebnisreihe") << 56 << 2200 << 2160;
    QTest::newRow("60") << 60 << 2200 << 3600;
}

void TestKugeln::positionTable() {
    QFETCH(int, platz);
    QFETCH(int, top);
    QFETCH(int, left);
    // The outer parentheses are needed: the preprocessor would otherwise take the comma inside the
    // braces as one between macro arguments.
    QCOMPARE(ziehung::ziehpos(platz), (ziehung::Platz{top, left}));
}

// Ball 2 runs 2..10, shows 10 again and runs back to 1; one step without a move,
// then ball 1 moves to 2 and ball 2 starts again at 1.
void TestKugeln::tierkreisFirstSteps() {
    const QList<int> kugel2{2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1};
    const QList<int> kugel1{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    // The phase bar is due when ball 2 turns back and when ball 1 moves on.
    const QList<bool> balken{false, false, false, false, false, false, false, false, false, true, true,
                             true,  true,  true,  true,  true,  true,  true,  true,  true,  false};
    Zufall zufall(programmsaat);
    Kugeln k(zufall);
    k.verstecken();
    k.beginn(Phase::tierkreis);
    // Both running balls are visible as soon as the phase is opened, before its first step.
    QCOMPARE(sichtbar(k), (QList<bool>{true, true, false, false, false, false}));
    for (int s = 1; s <= 21; ++s) {
        const QString name = u"step "_s + QString::number(s);
        // The return value is expected to be true from step 10, where ball 2 repeats 10, up to
        // step 20, where it repeats 1, and false again at step 21 with ball 1 on 2.
        const bool faellig = k.schritt(Phase::tierkreis, s);
        QVERIFY2(faellig == balken[s - 1], qPrintable(name));
        QVERIFY2(k.kugel(1).platz == kugel1[s - 1], qPrintable(name));
        QVERIFY2(k.kugel(2).platz == kugel2[s - 1], qPrintable(name));
        QVERIFY2(zeigt(k.kugel(1)) && zeigt(k.kugel(2)), qPrintable(name));
    }
}

void TestKugeln::tierkreisBallOneReaches49() {
    Zufall zufall(programmsaat);
    Kugeln k(zufall);
    k.verstecken();
    k.beginn(Phase::tierkreis);
    int erreicht = 0;
    int hoechste = 0;
    for (int s = 1; s <= 1000; ++s) {
        k.schritt(Phase::tierkreis, s);
        hoechste = qMax(hoechste, k.kugel(2).platz);
        // Ball 1 stays on 49 for the rest of the phase, so only the first step that finds it there
        // is kept; 0 means not reached yet.
        if (erreicht == 0 && k.kugel(1).platz == 49)
            erreicht = s;
    }
    // The number fits 21 steps for a place of ball 1 in a full row, as the first steps show for
    // place 1, and 19 in the last row, which is one cell shorter: 40 * 21 + 8 * 19 = 992.
    QCOMPARE(erreicht, 992);
    QCOMPARE(k.kugel(1).platz, 49);
    QCOMPARE(hoechste, 49);
    // Ball 2 runs along ball 1's last grid row, 41..49, when the phase ends.
    QVERIFY(k.kugel(2).platz >= 41 && zeigt(k.kugel(2)));
}

void TestKugeln::hausShowsBallsByStep_data() {
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QList<bool>>("sichtbar");
    // Ball 1 has the first twenty steps to itself; after that a further ball appears every ten
    // steps, at 21, 31, 41, 51 and 61. The rows take steps on both sides of several changes, so a
    // shift by one step is noticed.
    QTest::newRow("step 1") << 1 << QList<bool>{true, false, false, false, false, false};
    QTest::newRow("step 20") << 20 << QList<bool>{true, false, false, false, false, false};
    QTest::newRow("step 21") << 21 << QList<bool>{true, true, false, false, false, false};
    QTest::newRow("step 31") << 31 << QList<bool>{true, true, true, false, false, false};
    QTest::newRow("step 41") << 41 << QList<bool>{true, true, true, true, false, false};
    QTest::newRow("step 51") << 51 << QList<bool>{true, true, true, true, true, false};
    QTest::newRow("step 60") << 60 << QList<bool>{true, true, true, true, true, false};
    QTest::newRow("step 61") << 61 << QList<bool>{true, true, true, true, true, true};
    QTest::newRow("step 70") << 70 << QList<bool>{true, true, true, true, true, true};
}

void TestKugeln::hausShowsBallsByStep() {
    QFETCH(int, schritt);
    QFETCH(QList<bool>, sichtbar);
    Zufall zufall(programmsaat);
    Kugeln k(zufall);
    tierkreislaufen(k);
    k.beginn(Phase::haus);
    for (int s = 1; s <= schritt; ++s)
        k.schritt(Phase::haus, s);
    // The fetched column hides the helper of the same name, so the helper is called with a leading
    // :: here and in elementBlock.
    QCOMPARE(::sichtbar(k), sichtbar);
    for (int i = 1; i <= 6; ++i) {
        // Only visible balls are held to a matching number; nothing is asked of the caption of a
        // hidden one.
        if (sichtbar[i - 1])
            QVERIFY(zeigt(k.kugel(i)));
    }
}

// Up to step 5 one ball joins per step, ball s + 1 on place s + 1, while the balls still waiting
// stay on place 1 without a caption. From step 6 on ball i stands on i + s - 5, but at most on 49:
// at step 49 ball 5 gets 49, and ball 6 would get 50 and is held at 49.
void TestKugeln::elementBlock_data() {
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QList<int>>("plaetze");
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("start") << 0 << QList<int>{1, 1, 1, 1, 1, 1} << QStringList{u"1"_s, {}, {}, {}, {}, {}};
    QTest::newRow("step 1") << 1 << QList<int>{1, 2, 1, 1, 1, 1}
                            << QStringList{u"1"_s, u"2"_s, {}, {}, {}, {}};
    QTest::newRow("step 5, block built")
        << 5 << QList<int>{1, 2, 3, 4, 5, 6} << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    QTest::newRow("step 6, block slides")
        << 6 << QList<int>{2, 3, 4, 5, 6, 7} << QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    QTest::newRow("step 48, block at 44..49")
        << 48 << QList<int>{44, 45, 46, 47, 48, 49}
        << QStringList{u"44"_s, u"45"_s, u"46"_s, u"47"_s, u"48"_s, u"49"_s};
    QTest::newRow("step 49, balls 5 and 6 on 49")
        << 49 << QList<int>{45, 46, 47, 48, 49, 49}
        << QStringList{u"45"_s, u"46"_s, u"47"_s, u"48"_s, u"49"_s, u"49"_s};
}

void TestKugeln::elementBlock() {
    QFETCH(int, schritt);
    QFETCH(QList<int>, plaetze);
    QFETCH(QStringList, texte);
    Zufall zufall(programmsaat);
    Kugeln k(zufall);
    tierkreislaufen(k);
    k.beginn(Phase::haus);
    for (int s = 1; s <= 70; ++s)
        k.schritt(Phase::haus, s);
    k.beginn(Phase::element);
    for (int s = 1; s <= schritt; ++s)
        k.schritt(Phase::element, s);
    QCOMPARE(::plaetze(k), plaetze);
    QCOMPARE(::texte(k), texte);
    // Visibility stays as the Haus phase left it: all six shown.
    QCOMPARE(sichtbar(k), QList<bool>(6, true));
}

// A cycle takes 19 steps: six draw one ball each, six move the balls to places 51 to 56 with their
// captions kept, six sort the captions, and one hides the balls. Six cycles make 114 steps, and
// the step number runs on across them instead of starting again.
void TestKugeln::planetenCyclesEndSorted() {
    Zufall zufall(programmsaat);
    Kugeln k(zufall);
    tierkreislaufen(k);
    k.beginn(Phase::planeten);
    QCOMPARE(plaetze(k), QList<int>(6, 1));
    QCOMPARE(sichtbar(k), QList<bool>(6, false));
    for (int zyklus = 0; zyklus < 6; ++zyklus) {
        const QString name = u"cycle "_s + QString::number(zyklus + 1);
        int s = 19 * zyklus;
        for (int i = 1; i <= 6; ++i) {
            k.schritt(Phase::planeten, ++s);
            QVERIFY2(k.kugel(i).sichtbar && zeigt(k.kugel(i)), qPrintable(name));
        }
        const QStringList gezogen = texte(k);
        // A set drops duplicates, so a size of 6 proves that no number was drawn twice within the
        // cycle.
        QCOMPARE(QSet<QString>(gezogen.begin(), gezogen.end()).size(), 6);
        for (int i = 1; i <= 6; ++i)
            k.schritt(Phase::planeten, ++s);
        QCOMPARE(plaetze(k), (QList<int>{51, 52, 53, 54, 55, 56}));
        QCOMPARE(texte(k), gezogen);
        for (int i = 1; i <= 6; ++i)
            k.schritt(Phase::planeten, ++s);
        // Compared as numbers, because sorted as text "10" would come before "9".
        QList<int> zahlen;
        for (const QString& t : texte(k))
            zahlen.append(t.toInt());
        QList<int> erwartet;
        for (const QString& t : gezogen)
            erwartet.append(t.toInt());
        std::sort(erwartet.begin(), erwartet.end());
        QCOMPARE(zahlen, erwartet);
        QCOMPARE(plaetze(k), (QList<int>{51, 52, 53, 54, 55, 56}));
        QCOMPARE(sichtbar(k), QList<bool>(6, true));
        k.schritt(Phase::planeten, ++s);
        QCOMPARE(sichtbar(k), QList<bool>(6, false));
        QCOMPARE(s, 19 * (zyklus + 1));
    }
}

void TestKugeln::flashShowsSixDistinct() {
    Zufall zufall(programmsaat);
    Kugeln k(zufall);
    k.verstecken();
    // A repeated number would only turn up by chance in a single flash, hence the many rounds.
    for (int blitz = 0; blitz < 200; ++blitz) {
        k.blitz();
        QCOMPARE(sichtbar(k), QList<bool>(6, true));
        const QList<int> p = plaetze(k);
        QCOMPARE(QSet<int>(p.begin(), p.end()).size(), 6);
        for (const auto& kugel : k.kugeln())
            QVERIFY(zeigt(kugel));
    }
    k.verstecken();
    QCOMPARE(sichtbar(k), QList<bool>(6, false));
}

// Two starts of the program replay the same animation; another seed does not.
void TestKugeln::sameSeedSameSequence() {
    // The generator comes in by reference and is used up by the run, so each call below gets a
    // fresh one; the balls are built anew inside.
    const auto ablauf = [](Zufall& zufall) {
        Kugeln k(zufall);
        QStringList spur;
        const auto merken = [&] {
            QString zustand = texte(k).join(u' ') + u'|';
            // A visible ball on place 7 adds "7+ " and a hidden one "7- ", so runs that differ
            // only in visibility are told apart too.
            for (int i = 0; i < 6; ++i)
                zustand +=
                    QString::number(k.kugeln()[i].platz) + (k.kugeln()[i].sichtbar ? u"+ "_s : u"- "_s);
            spur.append(zustand);
        };
        k.verstecken();
        for (const Phase phase : ziehung::phasenfolge) {
            k.beginn(phase);
            for (int s = 1; s <= ziehung::phasenangabe(phase).schritte; ++s) {
                k.schritt(phase, s);
                merken();
            }
        }
        for (int b = 0; b < 27; ++b) {
            k.blitz();
            merken();
        }
        return spur;
    };
    Zufall eins(programmsaat);
    Zufall zwei(programmsaat);
    Zufall anders(programmsaat + 1);
    const QStringList erste = ablauf(eins);
    QCOMPARE(ablauf(zwei), erste);
    QVERIFY(ablauf(anders) != erste);

    // The program's generator starts from the fixed seed on every start.
    lotto::Zustand start1;
    lotto::Zustand start2;
    // Both generators are drawn from in turn. If the two objects shared one, this would compare
    // successive numbers of a single sequence.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(start1.zufall.naechste(), start2.zufall.naechste());
    // The literal pins the seed itself, which two equal starts alone could not show. A new Zustand
    // is needed for it, since start1 and start2 have already moved on by 100 numbers.
    Zufall frisch(0x466f72746f6c616eULL);
    QCOMPARE(lotto::Zustand().zufall.naechste(), frisch.naechste());
}

void TestKugeln::randomNumbersCoverOneTo49() {
    Zufall zufall(programmsaat);
    // One entry more than there are numbers, so that z is the index itself; entry 0 stays unused.
    QList<int> anzahl(50, 0);
    for (int i = 0; i < 49'000; ++i) {
        const int z = ziehung::zufallszahl(zufall);
        // This has to come before the count: QVERIFY leaves the test on failure, so a number out
        // of range never becomes an index.
        QVERIFY(z >= 1 && z <= 49);
        ++anzahl[z];
    }
    // Uniform: each of the 49 about a thousand times.
    for (int z = 1; z <= 49; ++z)
        QVERIFY2(anzahl[z] > 800 && anzahl[z] < 1200, qPrintable(QString::number(z)));
}

FORTOLAN_KERNTEST_MAIN(TestKugeln)
#include "tst_kugeln.moc"
