#include "testumgebung.h"
#include "window/impressum.h"

#include <QObject>

using impressum::Panel;

Q_DECLARE_METATYPE(Panel)

namespace {

// Items of the path: 0 Start, 1 Spiel, 2 Daten, 3 Ziehung, 4 Die Zwölf.
using Punkte = QList<qint16>;

} // namespace

// What opening the about panel hides and what "zurück" shows again, by linstat and klicknum.
class TestImpressum : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void closing_data();
    void closing();
    void closingShowsWhatOpeningHid_data();
    void closingShowsWhatOpeningHid();
};

void TestImpressum::opening_data() {
    QTest::addColumn<int>("linstat");
    QTest::addColumn<int>("klicknum");
    QTest::addColumn<Punkte>("punkte");
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<bool>("deckel");

    // 11: Start hidden, the cover shown; no panel is open before Start.
    QTest::newRow("11 right after start") << 11 << 0 << Punkte{0} << Panel::keins << true;
    // 1: the game list only when Spiel was clicked last.
    QTest::newRow("1 game list open") << 1 << 1 << Punkte{0, 1} << Panel::spiel << false;
    QTest::newRow("1 after Start") << 1 << 0 << Punkte{0, 1} << Panel::keins << false;
    // 2: the personal data only when Daten was clicked last.
    QTest::newRow("2 personal data open") << 2 << 2 << Punkte{0, 1, 2} << Panel::daten << false;
    QTest::newRow("2 after Spiel beginnen") << 2 << 1 << Punkte{0, 1, 2} << Panel::keins << false;
    // 3: all that "zurück" may show of the drawing (frame, text and button), whichever item was
    // clicked last, so nothing of it stays clickable behind the panel.
    QTest::newRow("3 drawing panel") << 3 << 3 << Punkte{0, 1, 2, 3} << Panel::ziehung << false;
    QTest::newRow("3 after weiter zur Ziehung") << 3 << 2 << Punkte{0, 1, 2, 3} << Panel::ziehung << false;
    // 4: the tip rows only when Die Zwölf was clicked last.
    QTest::newRow("4 tip rows open") << 4 << 4 << Punkte{0, 1, 2, 3, 4} << Panel::zwoelf << false;
    QTest::newRow("4 after zu den Fortolan") << 4 << 3 << Punkte{0, 1, 2, 3, 4} << Panel::keins << false;
    // Ende clicked last: the window is closing, nothing of the path is open.
    QTest::newRow("4 Ende clicked") << 4 << 5 << Punkte{0, 1, 2, 3, 4} << Panel::keins << false;
    // The passing state and values no table names: nothing hidden, nothing shown.
    QTest::newRow("0 passing") << 0 << 0 << Punkte{} << Panel::keins << false;
    QTest::newRow("5 unknown") << 5 << 5 << Punkte{} << Panel::keins << false;
    QTest::newRow("-1 unknown") << -1 << -1 << Punkte{} << Panel::keins << false;
}

void TestImpressum::opening() {
    QFETCH(int, linstat);
    QFETCH(int, klicknum);
    QFETCH(Punkte, punkte);
    QFETCH(Panel, panel);
    QFETCH(bool, deckel);

    const impressum::Schritte s = impressum::oeffnen(qint16(linstat), qint16(klicknum));
    QCOMPARE(s.punkte, punkte);
    QCOMPARE(int(s.panel), int(panel));
    QCOMPARE(s.deckel, deckel);
}

void TestImpressum::closing_data() {
    QTest::addColumn<int>("linstat");
    QTest::addColumn<int>("klicknum");
    QTest::addColumn<bool>("laeuft"); // the drawing's button reads "Ziehung abbrechen"
    QTest::addColumn<Punkte>("punkte");
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<bool>("deckel");

    // 11: Start shown, the cover hidden again.
    QTest::newRow("11") << 11 << 0 << false << Punkte{0} << Panel::keins << true;
    QTest::newRow("1 klicknum 1") << 1 << 1 << false << Punkte{0, 1} << Panel::spiel << false;
    QTest::newRow("1 klicknum 0") << 1 << 0 << false << Punkte{0, 1} << Panel::keins << false;
    QTest::newRow("2 klicknum 2") << 2 << 2 << false << Punkte{0, 1, 2} << Panel::daten << false;
    QTest::newRow("2 klicknum 1") << 2 << 1 << false << Punkte{0, 1, 2} << Panel::keins << false;
    // 3: the frame only with the drawing panel entered and a drawing running; in every other
    // case the drawing's text. The button comes with either.
    QTest::newRow("3 klicknum 3 running")
        << 3 << 3 << true << Punkte{0, 1, 2, 3} << Panel::ziehungslauf << false;
    QTest::newRow("3 klicknum 3 idle")
        << 3 << 3 << false << Punkte{0, 1, 2, 3} << Panel::ziehungstext << false;
    QTest::newRow("3 klicknum 2 idle")
        << 3 << 2 << false << Punkte{0, 1, 2, 3} << Panel::ziehungstext << false;
    QTest::newRow("3 klicknum 2 running")
        << 3 << 2 << true << Punkte{0, 1, 2, 3} << Panel::ziehungstext << false;
    QTest::newRow("4 klicknum 4") << 4 << 4 << false << Punkte{0, 1, 2, 3, 4} << Panel::zwoelf << false;
    QTest::newRow("4 klicknum 3") << 4 << 3 << false << Punkte{0, 1, 2, 3, 4} << Panel::keins << false;
    // A run left behind by "zu den Fortolan" changes nothing at 4.
    QTest::newRow("4 klicknum 3 running") << 4 << 3 << true << Punkte{0, 1, 2, 3, 4} << Panel::keins << false;
    QTest::newRow("0 passing") << 0 << 0 << false << Punkte{} << Panel::keins << false;
    QTest::newRow("12 unknown") << 12 << 4 << false << Punkte{} << Panel::keins << false;
}

void TestImpressum::closing() {
    QFETCH(int, linstat);
    QFETCH(int, klicknum);
    QFETCH(bool, laeuft);
    QFETCH(Punkte, punkte);
    QFETCH(Panel, panel);
    QFETCH(bool, deckel);

    const impressum::Schritte s = impressum::schliessen(qint16(linstat), qint16(klicknum), laeuft);
    QCOMPARE(s.punkte, punkte);
    QCOMPARE(int(s.panel), int(panel));
    QCOMPARE(s.deckel, deckel);
}

// Apart from the drawing at 3, "zurück" brings back exactly what opening took away.
void TestImpressum::closingShowsWhatOpeningHid_data() {
    QTest::addColumn<int>("linstat");
    QTest::addColumn<int>("klicknum");
    for (const int linstat : {11, 1, 2, 4})
        for (int klicknum = 0; klicknum <= 5; ++klicknum)
            QTest::addRow("linstat %d klicknum %d", linstat, klicknum) << linstat << klicknum;
}

void TestImpressum::closingShowsWhatOpeningHid() {
    QFETCH(int, linstat);
    QFETCH(int, klicknum);
    for (const bool laeuft : {false, true}) {
        const impressum::Schritte auf = impressum::oeffnen(qint16(linstat), qint16(klicknum));
        const impressum::Schritte zu = impressum::schliessen(qint16(linstat), qint16(klicknum), laeuft);
        QCOMPARE(zu.punkte, auf.punkte);
        QCOMPARE(int(zu.panel), int(auf.panel));
        QCOMPARE(zu.deckel, auf.deckel);
        // Opening hides something in every state a user can stand in.
        QVERIFY(!auf.punkte.isEmpty());
        QCOMPARE(auf.punkte.first(), qint16(0));
    }
}

FORTOLAN_KERNTEST_MAIN(TestImpressum)
#include "tst_impressum.moc"
