#include "fensterfixture.h"
#include "store/frmneuspiel.h"
#include "store/spielliste.h"
#include "store/spielpanel.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Both arrays are indexed by the item number that klicknum uses: 0 Start, 1 Spiel, 2 Daten, 3
// Ziehung, 4 Die Zwölf, 5 Ende. An entry moved in one must move in the other, since tests pick
// picture or caption by the same index.
const char* const bildnamen[]{"lblstart_klick",   "lblopt_klick",   "lblpersdaten_klick",
                              "lblziehung_klick", "lbltipps_klick", "lblende"};
const char* const titelnamen[]{"lblstartalt",         "Lblopt_klickalt",   "Lblpersdaten_klickalt",
                               "lblziehung_klickalt", "Lbltipps_klickalt", "Lblendealt"};

// Brings the path where the user brings it, by the clicks that get there: revealed up to
// linstat, klicknum the item clicked last, for the game Anna (spielmitdaten). Only the hand-over
// to Die Zwölf, which "zu den Fortolan" makes once a game has rows, is the path's slot called
// directly: with rows the drawing panel would move on by itself whenever Ziehung is clicked.
// False when that never reaches the state.
bool stelle(Fensterfixture& f, qint16 linstat, qint16 klicknum) {
    const std::function<void()> schritte[]{
        [&] { f.klick("lblstart_klick"); },
        [&] { f.klick("lblopt_klick"); },
        [&] {
            auto* liste = f.element<QComboBox>("Lstteilnehmer");
            liste->setCurrentIndex(liste->findText(u"Anna"_s));
            f.klick("optlblweiter");
        },
        [&] { f.klick("lblpersdaten_klick"); },
        [&] { f.klick("persdatenlblweiter"); },
        [&] { f.klick("lblziehung_klick"); },
        [&] { f.pfad().weiter(Menuepfad::ziehung); },
        [&] { f.klick("lbltipps_klick"); },
    };
    for (const auto& schritt : schritte) {
        if (f.pfad().linstat() == linstat && f.pfad().klicknum() == klicknum)
            return true;
        schritt();
    }
    return f.pfad().linstat() == linstat && f.pfad().klicknum() == klicknum;
}

// A game with data enough to go on to the drawing.
void spielmitdaten() {
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
}

// The game panel open on a list that holds the game Anna.
void spielpanelmitanna(Fensterfixture& f) {
    spielanlegen(u"Anna"_s);
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
}

// Input as the window system hands it over once the handler that keeps it waiting has returned:
// posted to the window, which gives it to whatever control lies there when it comes.
void fenstermaus(Fensterfixture& f, QEvent::Type art, const QPoint& ort) {
    const Qt::MouseButtons gedrueckt = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QCoreApplication::postEvent(f.fenster->windowHandle(),
                                new QMouseEvent(art, QPointF(ort), QPointF(f.fenster->mapToGlobal(ort)),
                                                Qt::LeftButton, gedrueckt, Qt::NoModifier));
}
void fensterklick(Fensterfixture& f, const QPoint& ort) {
    fenstermaus(f, QEvent::MouseButtonPress, ort);
    fenstermaus(f, QEvent::MouseButtonRelease, ort);
}
void fenstertaste(Fensterfixture& f, Qt::Key taste) {
    QCoreApplication::postEvent(f.fenster->windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, taste, Qt::NoModifier));
    QCoreApplication::postEvent(f.fenster->windowHandle(),
                                new QKeyEvent(QEvent::KeyRelease, taste, Qt::NoModifier));
}

// Counts the new-game dialogs shown and closes each at once, so a test never waits in one.
struct Dialogzaehler : QObject {
    int geoeffnet = 0;
    Dialogzaehler() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show) {
            if (auto* d = qobject_cast<frmneuspiel*>(ziel)) {
                ++geoeffnet;
                QTimer::singleShot(0, d, &QDialog::reject);
            }
        }
        return false;
    }
};

// Anna's game begun: the path shows Daten, no panel is open, the game panel was built.
void annabegonnen(Fensterfixture& f) {
    spielmitdaten();
    QVERIFY(f.laden());
    QApplication::setActiveWindow(f.fenster.get());
    QVERIFY(stelle(f, 2, 1));
}

// Where a control of the game panel lies in the window, whether it is shown or not.
QPoint fensterort(Fensterfixture& f, const char* name) {
    QWidget* w = f.element(name);
    return w->mapTo(f.fenster.get(), w->rect().center());
}

bool annagespeichert() {
    einstellungen::Speicher speicher;
    return spielliste::satzlesen(speicher, u"Anna"_s).value_or(spielliste::Satz{}).contains(u"Stamm"_s);
}

} // namespace

class TestMenuepfad : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every data row, so a game saved by one test does
    // not reach the next.
    void init() { testdatenleeren(); }

    void navigation_data();
    void navigation();
    void selectedZiehungIgnoresClick();
    void startRevealsSpielAndCover();
    void lineHiddenAfterTransition();
    void spielBeginnenAdvancesToDaten();
    void spielBeginnenWithoutSelectionDoesNothing();
    void doubleClickIsOneClick();
    void inputWaitingForTheLineLandsNowhere_data();
    void inputWaitingForTheLineLandsNowhere();
    void inputAfterTheLineCountsAgain();
};

// Each row gives the state before, the item clicked, whether by its caption, the transitions in
// order and the state after. A click on an item behind the end of the path takes back one stage at
// a time, last stage first: Spiel at 4 runs zwoelfzurueck, ziehungzurueck and datenzurueck and
// ends at linstat 1.
void TestMenuepfad::navigation_data() {
    QTest::addColumn<int>("linstat");
    QTest::addColumn<int>("klicknum");
    QTest::addColumn<int>("punkt");
    QTest::addColumn<bool>("titel");
    QTest::addColumn<QList<Uebergang>>("uebergaenge");
    QTest::addColumn<int>("linstatnach");
    QTest::addColumn<int>("klicknumnach");

    using U = Uebergang;
    QTest::newRow("Start at 11") << 11 << 0 << 0 << false << QList<U>{U::startspiel} << 1 << 0;
    QTest::newRow("Start caption at 11") << 11 << 0 << 0 << true << QList<U>{U::startspiel} << 1 << 0;
    QTest::newRow("Start at 1 with game panel")
        << 1 << 1 << 0 << false << QList<U>{U::spielzurueck, U::startspiel} << 1 << 0;
    // Start takes back everything revealed, Spiel included, and then runs startspiel afresh. It
    // ends at linstat 1 with klicknum 0, so Spiel is shown but not opened.
    QTest::newRow("Start at 3") << 3 << 2 << 0 << false
                                << QList<U>{U::ziehungzurueck, U::datenzurueck, U::spielzurueck,
                                            U::startspiel}
                                << 1 << 0;
    QTest::newRow("Start at 4") << 4 << 3 << 0 << false
                                << QList<U>{U::zwoelfzurueck, U::ziehungzurueck, U::datenzurueck,
                                            U::spielzurueck, U::startspiel}
                                << 1 << 0;
    QTest::newRow("Spiel again at 1") << 1 << 1 << 1 << false << QList<U>{} << 1 << 1;
    QTest::newRow("Spiel at 2") << 2 << 1 << 1 << true << QList<U>{U::datenzurueck} << 1 << 1;
    QTest::newRow("Spiel at 4") << 4 << 3 << 1 << false
                                << QList<U>{U::zwoelfzurueck, U::ziehungzurueck, U::datenzurueck} << 1 << 1;
    // This is the state "Spiel beginnen" leaves: Daten is already revealed, so the click runs no
    // line and only klicknum changes, from 1 to 2.
    QTest::newRow("Daten at 2") << 2 << 1 << 2 << false << QList<U>{} << 2 << 2;
    QTest::newRow("Daten at 4") << 4 << 4 << 2 << true << QList<U>{U::zwoelfzurueck, U::ziehungzurueck} << 2
                                << 2;
    QTest::newRow("Ziehung at 4") << 4 << 4 << 3 << false << QList<U>{U::zwoelfzurueck} << 3 << 3;
    QTest::newRow("Die Zwoelf at 4") << 4 << 3 << 4 << true << QList<U>{} << 4 << 4;
    // Ende runs forward through the stages still missing before its own transition. From 2 these
    // are datenziehung and ziehungzwoelf, so linstat reaches 4 although the user never opened
    // those items.
    QTest::newRow("Ende at 2") << 2 << 2 << 5 << false
                               << QList<U>{U::datenziehung, U::ziehungzwoelf, U::zwoelfende} << 4 << 5;
    QTest::newRow("Ende caption at 4") << 4 << 4 << 5 << true << QList<U>{U::zwoelfende} << 4 << 5;
}

void TestMenuepfad::navigation() {
    QFETCH(int, linstat);
    QFETCH(int, klicknum);
    QFETCH(int, punkt);
    QFETCH(bool, titel);
    QFETCH(QList<Uebergang>, uebergaenge);
    QFETCH(int, linstatnach);
    QFETCH(int, klicknumnach);

    spielmitdaten();
    Fensterfixture f;
    QVERIFY(f.laden());
    QVERIFY(stelle(f, qint16(linstat), qint16(klicknum)));
    f.beine.clear();

    f.klick(titel ? titelnamen[punkt] : bildnamen[punkt]);

    QList<Linienbein> erwartet;
    for (Uebergang u : uebergaenge)
        erwartet += beinfolge({u});
    QCOMPARE(f.beine, erwartet);
    QCOMPARE(int(f.pfad().linstat()), linstatnach);
    QCOMPARE(int(f.pfad().klicknum()), klicknumnach);
    if (punkt == 5) {
        QVERIFY(!f.fenster->isVisible());
        return;
    }
    // Exactly the revealed items are shown, each with its caption.
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(f.element(bildnamen[n])->isVisible(), n <= linstatnach);
        QCOMPARE(f.element(titelnamen[n])->isVisible(), n <= linstatnach);
    }
    // The clicked item alone has the selected look; Start never takes it.
    for (int n = 0; n <= 4; ++n) {
        const bool gewaehlt = n == punkt && n != 0;
        QCOMPARE(f.pfad().ausgewaehlt(n), gewaehlt);
        QCOMPARE(static_cast<QLabel*>(f.element(titelnamen[n]))->font().italic(), gewaehlt);
    }
    QCOMPARE(f.element("Frmoption")->isVisible(), punkt == 1);
}

void TestMenuepfad::selectedZiehungIgnoresClick() {
    spielmitdaten();
    Fensterfixture f;
    QVERIFY(f.laden());
    QVERIFY(stelle(f, 3, 3));
    f.beine.clear();
    f.klick("lblziehung_klickalt");
    QVERIFY(f.beine.isEmpty());
    QCOMPARE(f.pfad().klicknum(), qint16(3));
    QCOMPARE(f.pfad().linstat(), qint16(3));
}

void TestMenuepfad::startRevealsSpielAndCover() {
    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    QVERIFY(f.element("startpicdeckel")->isVisible());
    QVERIFY(f.element("lblopt_klick")->isVisible());
    QVERIFY(f.element("Lblopt_klickalt")->isVisible());
    QVERIFY(!f.element("Frmoption")->isVisible());
    // A second Start runs the collapse of Spiel, then reveals it again.
    f.beine.clear();
    f.klick("lblstartalt");
    QCOMPARE(f.beine, beinfolge({Uebergang::spielzurueck, Uebergang::startspiel}));
    QVERIFY(f.element("lblopt_klick")->isVisible());
}

void TestMenuepfad::lineHiddenAfterTransition() {
    Fensterfixture f;
    QVERIFY(f.laden());
    bool zwischendurchsichtbar = false;
    QList<QRect> stand;
    QObject::connect(&f.pfad(), &Menuepfad::beinbeginnt, [&](const Linienbein& b) {
        // Between the two legs the bars stand at the end of the first.
        if (b.linend) {
            zwischendurchsichtbar = f.element("lin1")->isVisible() && f.element("lin5")->isVisible();
            for (const char* name : {"lin1", "Lin2", "Lin3", "lin4", "lin5"})
                stand.append(f.element(name)->geometry());
        }
    });
    f.klick("lblstart_klick");
    QVERIFY(zwischendurchsichtbar);
    for (const char* name : {"lin1", "Lin2", "Lin3", "lin4", "lin5"})
        QVERIFY2(!f.element(name)->isVisible(), name);
    // The head ends where the second leg of Start -> Spiel put it: 1.6655 cm right of 1.5 cm.
    QVERIFY(qAbs(f.pfad().segmente()[0].left - (1.5 + 1.6655)) < 1e-5);
    // After the first leg ("hoch" from top 6.3, left 1.5, head travel 3.8855) all five bars
    // stand on the head at top 2.4145, each 0.6 cm wide and as thick as its place in the line.
    const double pxprocm = 96.0 / 2.54;
    const double dicke[]{0.28, 0.24, 0.19, 0.14, 0.07};
    QCOMPARE(stand.size(), 5);
    for (int k = 0; k < 5; ++k) {
        const QRect r = stand[k];
        QVERIFY2(qAbs(r.x() - 1.5 * pxprocm) <= 1 && qAbs(r.y() - 2.4145 * pxprocm) <= 1 &&
                     qAbs(r.width() - 0.6 * pxprocm) <= 1 && qAbs(r.height() - dicke[k] * pxprocm) <= 1,
                 qPrintable(QStringLiteral("segment %1: %2,%3 %4x%5")
                                .arg(k + 1)
                                .arg(r.x())
                                .arg(r.y())
                                .arg(r.width())
                                .arg(r.height())));
    }
}

void TestMenuepfad::spielBeginnenAdvancesToDaten() {
    Fensterfixture f;
    spielpanelmitanna(f);
    QCOMPARE(f.fenster->spielpanel().ausgewaehltesspiel(), u"Anna"_s);
    f.beine.clear();

    f.klick("optlblweiter");

    QCOMPARE(f.beine, beinfolge({Uebergang::spieldaten}));
    QCOMPARE(f.zustand().spielname, u"Anna"_s);
    QCOMPARE(f.pfad().linstat(), qint16(2));
    QCOMPARE(f.pfad().klicknum(), qint16(1));
    QVERIFY(!f.element("Frmoption")->isVisible());
    QVERIFY(!f.element("optlblweiter")->isVisible());
    QVERIFY(!f.pfad().ausgewaehlt(Menuepfad::spiel));
    QVERIFY(f.element("lblpersdaten_klick")->isVisible());
    QVERIFY(f.element("Lblpersdaten_klickalt")->isVisible());
}

void TestMenuepfad::spielBeginnenWithoutSelectionDoesNothing() {
    Fensterfixture f;
    spielpanelmitanna(f);
    // Typed text is no selection.
    auto* liste = static_cast<QComboBox*>(f.element("Lstteilnehmer"));
    liste->setEditText(u"Bert"_s);
    f.beine.clear();

    f.klick("optlblweiter");

    QVERIFY(f.beine.isEmpty());
    QVERIFY(f.zustand().spielname.isEmpty());
    QCOMPARE(f.pfad().linstat(), qint16(1));
    QVERIFY(f.element("Frmoption")->isVisible());
    QVERIFY(!f.element("lblpersdaten_klick")->isVisible());
}

void TestMenuepfad::doubleClickIsOneClick() {
    Fensterfixture f;
    QVERIFY(f.laden());
    Fensterfixture::doppelklick(f.element("lblstart_klick"));
    // A second press counted as a click of its own would add spielzurueck and startspiel to the
    // list.
    QCOMPARE(f.beine, beinfolge({Uebergang::startspiel}));
    f.beine.clear();
    // A plain click after the double-click counts again.
    f.klick("lblstartalt");
    // Shows that ignoring the second press does not outlast the double-click: the next click
    // collapses Spiel and reveals it again.
    QCOMPARE(f.beine, beinfolge({Uebergang::spielzurueck, Uebergang::startspiel}));
}

void TestMenuepfad::inputWaitingForTheLineLandsNowhere_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("esc");
    QTest::newRow("click at \"Spiel löschen\"") << u"optlbldatenweg"_s << false;
    QTest::newRow("click at \"neues Spiel\"") << u"optlbldatenhinzu"_s << false;
    QTest::newRow("click at \"Spiel löschen\", then Esc") << u"optlbldatenweg"_s << true;
}

void TestMenuepfad::inputWaitingForTheLineLandsNowhere() {
    // Spiel clicked with Daten revealed folds the path back; the game panel then opens with
    // "Spiel löschen" and "neues Spiel" where the user clicked while the line still ran.
    QFETCH(QString, ziel);
    QFETCH(bool, esc);
    Fensterfixture f;
    annabegonnen(f);
    Dialogzaehler dialoge;
    const QPoint ort = fensterort(f, qPrintable(ziel));
    f.beine.clear();
    QObject::connect(&f.pfad(), &Menuepfad::beinbeginnt, [&] {
        if (f.beine.size() != 1)
            return;
        fensterklick(f, ort);
        if (esc)
            fenstertaste(f, Qt::Key_Escape);
    });

    f.klick("lblopt_klick");
    QCOMPARE(f.beine, beinfolge({Uebergang::datenzurueck}));
    // What waited is there now; without the lock it would land on this control.
    QCOMPARE(f.fenster->childAt(ort), f.element(qPrintable(ziel)));
    QCoreApplication::processEvents();

    QVERIFY2(annagespeichert(), "the game was deleted");
    QCOMPARE(f.fenster->spielpanel().spielnamen(), QStringList{u"Anna"_s});
    QCOMPARE(dialoge.geoeffnet, 0);
    // Esc closes the window as it does in every state, once the line has stopped.
    QCOMPARE(f.fenster->isVisible(), !esc);
    QCOMPARE(f.pfad().linstat(), qint16(1));
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

void TestMenuepfad::inputAfterTheLineCountsAgain() {
    Fensterfixture f;
    annabegonnen(f);
    Dialogzaehler dialoge;
    const QPoint hinzu = fensterort(f, "optlbldatenhinzu");
    const QPoint weg = fensterort(f, "optlbldatenweg");
    // The button pressed while the line runs and let go after it has stopped clicks nothing.
    QObject::connect(&f.pfad(), &Menuepfad::beinbeginnt, [&] {
        if (f.beine.size() == 1)
            fenstermaus(f, QEvent::MouseButtonPress, weg);
    });
    f.beine.clear();
    f.klick("lblopt_klick");
    QCoreApplication::processEvents();
    fenstermaus(f, QEvent::MouseButtonRelease, weg);
    QCoreApplication::processEvents();
    QVERIFY(annagespeichert());

    // Clicks made once the line has stopped land where they are made.
    fensterklick(f, hinzu);
    QCoreApplication::processEvents();
    QCOMPARE(dialoge.geoeffnet, 1);
    fensterklick(f, weg);
    QCoreApplication::processEvents();
    QVERIFY2(!annagespeichert(), "a click after the line deleted nothing");
    QVERIFY(f.fenster->spielpanel().spielnamen().isEmpty());
}

FORTOLAN_TEST_MAIN(TestMenuepfad)
#include "tst_menuepfad.moc"
