/*
 * Drives the main window through Fensterfixture from start-up to closing. The tests cover the
 * first look of the window, the lock against a second instance, the panels that are built when
 * first opened, and each way to close, with the question asked when entries would be lost. The
 * fixture records instead of showing: f.meldungen collects the message boxes and hands out
 * prepared answers, f.beine collects the legs of the path's animation. The closing tests chain
 * three helpers, and the order matters: datenoffen() opens a game's personal data,
 * nachnametippen() makes an unsaved entry, schliessen() closes in the way the row names.
 */
#include "fensterfixture.h"
#include "versionsnummern.h"

#include <QTimer>

#include "store/spielliste.h"

#include <QAbstractButton>
#include <QCheckBox>

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Asks Qt for the runtime folder at each call, so that a lock taken by a test lies where the
// program looks for its own.
QString sperrpfad() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u"/Fortolan.lock"_s;
}

// Reads the colour from the palette, so it also works for a widget that is hidden.
QColor schriftfarbe(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// The ways to close the window: Esc, the Ende item's picture or caption, and the window system
// (Alt+F4, the title bar's button).
enum class Schliessen { esc, ende, endetitel, fenstersystem };

// Anna's personal data open, as the user gets there; the first name is stored.
void datenoffen(Fensterfixture& f) {
    // The game must exist before spielbeginnen() can pick it. Its stored first name is what a
    // later test types over and restores.
    spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    QVERIFY(f.laden());
    // Qt gives the keyboard focus to widgets of the active window, and schliessen() asks for the
    // focus widget to aim its Esc.
    QApplication::setActiveWindow(f.fenster.get());
    f.klick("lblstart_klick");
    f.spielbeginnen(u"Anna"_s);
    f.klick("lblpersdaten_klick");
    // A failed check in a helper leaves the helper alone: the calling test runs on, with the
    // failure recorded.
    QVERIFY(f.element("Txtnachname")->isVisible());
}

void nachnametippen(Fensterfixture& f) {
    QWidget* kasten = f.element("Chnachname");
    // A check box reacts to clicks on its indicator and label. The point 6 pixels from the left
    // edge hits the indicator, while the middle of a wide widget may hit nothing.
    QTest::mouseClick(kasten, Qt::LeftButton, {}, QPoint(6, kasten->height() / 2));
    auto* feld = f.element<QLineEdit>("Txtnachname");
    feld->setFocus();
    QTest::keyClicks(feld, u"Meier"_s);
}

// Closes the window in one of four ways. The window need not be gone on return, since a question
// answered with Nein keeps it open.
void schliessen(Fensterfixture& f, Schliessen wie) {
    switch (wie) {
    case Schliessen::esc: {
        // A keyboard sends Esc to the widget with the focus, so that one gets it if it belongs to
        // this window; otherwise the window itself does. A focus widget in another window would
        // leave this one untested.
        QWidget* ziel = QApplication::focusWidget();
        QTest::keyClick(ziel && ziel->window() == f.fenster.get() ? ziel : f.fenster.get(), Qt::Key_Escape);
        break;
    }
    case Schliessen::ende:
        f.klick("lblende");
        break;
    case Schliessen::endetitel:
        f.klick("Lblendealt");
        break;
    case Schliessen::fenstersystem: {
        // As the window manager's request arrives: a close event at the window, not a call of
        // close() (QWindow::close() counts as the program's own).
        QVERIFY(f.fenster->windowHandle());
        // sendEvent delivers at once, so an event on the stack will do, and any question has been
        // answered when the call returns.
        QCloseEvent anfrage;
        QCoreApplication::sendEvent(f.fenster->windowHandle(), &anfrage);
        break;
    }
    }
}

} // namespace

// Lets the enumeration be a column type for QFETCH. The macro has to stand at global scope,
// outside the unnamed namespace that holds the type.
Q_DECLARE_METATYPE(Schliessen)

class TestStart : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so that no game stored by one shows up in the next.
    void init() { testdatenleeren(); }

    void startupShowsOnlyStartEndeAndAbout();
    void windowSizeAndPlace();
    void versionLabelFollowsBuild();
    void secondInstanceIsRefused();
    void staleLockIsTakenOver();
    void escapeClosesInEveryState_data();
    void escapeClosesInEveryState();
    void endeFromStartShowsWholePathThenCloses();
    void closingWindowEndsProgram();
    void escapeWithDropDownOpenClosesTheListOnly();
    void escapeFromTheWindowSystemWithDropDownOpenClosesTheListOnly();
    void secondStartBoxIsCentred();
    void panelsAreBuiltWhenFirstOpened();
    void panelsLieInTheirOrderWhateverIsOpenedFirst();
    void closingAsksWhenEntriesWouldBeLost_data();
    void closingAsksWhenEntriesWouldBeLost();
    void questionBoxKeepsTheEntriesOnEnter_data();
    void questionBoxKeepsTheEntriesOnEnter();
    void closingWithNothingToLoseAsksNothing_data();
    void closingWithNothingToLoseAsksNothing();
};

void TestStart::startupShowsOnlyStartEndeAndAbout() {
    Fensterfixture f;
    QVERIFY(f.laden());
    for (const char* name :
         {"lblstart_klick", "lblstartalt", "lblende", "Lblendealt", "lblimpress", "lblimpressalt"})
        QVERIFY2(f.element(name)->isVisible(), name);
    // Everything that comes later: the items further along the path with their captions, the bars,
    // the cover and the panels.
    for (const char* name : {"lblopt_klick", "Lblopt_klickalt", "lblpersdaten_klick", "Lblpersdaten_klickalt",
                             "lblziehung_klick", "lblziehung_klickalt", "lbltipps_klick", "Lbltipps_klickalt",
                             "lin1", "Lin2", "Lin3", "lin4", "lin5", "startpicdeckel", "Frmoption",
                             "optlblweiter", "Lstteilnehmer", "frmimpressum", "Lblversion"})
        QVERIFY2(!f.element(name)->isVisible(), name);
    // Nothing but the pictures, captions and the background is left to see.
    int sichtbar = 0;
    // Counts direct children, so a control inside a frame does not add to the number. The six are
    // the three pictures and three captions checked at the top; one more visible child of any name
    // fails here.
    for (QWidget* w : f.fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        sichtbar += w->isVisible() ? 1 : 0;
    QCOMPARE(sichtbar, 6);

    // The path's values at rest after start-up. A refused start leaves linstat at 0 instead, which
    // is how the tests tell the two apart.
    QCOMPARE(f.pfad().linstat(), qint16(11));
    QCOMPARE(f.pfad().klicknum(), qint16(0));
    QVERIFY(!f.zustand().endeklick);
    QVERIFY(!f.zustand().abbruch);

    const QColor hell(155, 172, 191);
    // Four of these captions are still hidden: their colour is set at start-up and not when the
    // path reveals them.
    for (const char* name : {"lblstartalt", "Lblopt_klickalt", "Lblpersdaten_klickalt", "lblziehung_klickalt",
                             "Lbltipps_klickalt", "Lblendealt"})
        QCOMPARE(schriftfarbe(f.element(name)), hell);
    QCOMPARE(schriftfarbe(f.element("lblimpressalt")), QColor(128, 128, 255));
    QCOMPARE(f.element("lin1")->palette().color(QPalette::Window), hell);
    QCOMPARE(static_cast<QLabel*>(f.element("lblimpressalt"))->text(), u"über Fortolan"_s);
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

void TestStart::windowSizeAndPlace() {
    Fensterfixture f;
    QVERIFY(f.laden());
    // 18.44 x 12.51 cm at 96 logical pixels per inch, fixed.
    QCOMPARE(f.fenster->size(), QSize(697, 473));
    // Equal limits are what keeps the window from being resized.
    QCOMPARE(f.fenster->minimumSize(), f.fenster->maximumSize());
    QVERIFY(f.fenster->windowFlags() & Qt::FramelessWindowHint);
    // The available area leaves out the desktop's own bars. One pixel of difference is allowed for
    // rounding: on a screen 800 wide, a window 697 wide has its left edge at 51 or 52 and so its
    // centre at 399 or 400, against 399 for the screen.
    const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(qAbs(f.fenster->geometry().center().x() - bildschirm.center().x()) <= 1);
    QVERIFY(qAbs(f.fenster->geometry().center().y() - bildschirm.center().y()) <= 1);
    // The cover hides the introduction and lies beneath every control.
    QCOMPARE(f.fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first()->objectName(),
             u"startpicdeckel"_s);
}

// The label is put together from the numbers of the build, with the revision before the minor
// number: major 1, minor 2 and revision 3 would read 1.32.
void TestStart::versionLabelFollowsBuild() {
    Fensterfixture f;
    QVERIFY(f.laden());
    // Major, a full stop, then revision and minor without a separator.
    const QString erwartet = QString::number(versionsnummern::major) + u'.' +
                             QString::number(versionsnummern::revision) +
                             QString::number(versionsnummern::minor);
    QCOMPARE(static_cast<QLabel*>(f.element("Lblversion"))->text(), erwartet);
}

void TestStart::secondInstanceIsRefused() {
    // QLockFile makes no folders, so without this the lock below could not be taken.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    QLockFile erste(sperrpfad());
    // Zero means no waiting. The lock is held by this process until the end of the test, so the
    // program finds a live holder.
    QVERIFY(erste.tryLock(0));

    Fensterfixture f;
    QVERIFY(!f.laden());
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QCOMPARE(box.titel, u"Mehrfacher Programmstart"_s);
    // The two lines are parted by a carriage return, and the comparison takes it literally.
    QCOMPARE(box.text, u"Das Programm wird bereits auf dem Rechner ausgeführt.\r"
                       u"Bitte beenden Sie Fortolan, bevor Sie es erneut starten."_s);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::ok);
    QVERIFY(!f.fenster->isVisible());
    // Nothing of the rest of the start-up ran.
    QCOMPARE(f.pfad().linstat(), qint16(0));
    // The running instance keeps its lock.
    QVERIFY(erste.isLocked());
}

void TestStart::staleLockIsTakenOver() {
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    {
        // The block closes the file, so that its contents are on the disk before laden() looks at
        // the lock.
        QFile alt(sperrpfad());
        QVERIFY(alt.open(QIODevice::WriteOnly));
        // A process number far beyond any that runs, as a crashed run leaves behind.
        alt.write("2147480000\nFortolan\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    Fensterfixture f;
    QVERIFY(f.laden());
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    QVERIFY(f.fenster->isVisible());
}

// The states build on each other: number 3 goes through the steps of 1 and 2 first.
void TestStart::escapeClosesInEveryState_data() {
    QTest::addColumn<int>("zustand");
    QTest::newRow("after start-up") << 0;
    QTest::newRow("path revealed up to Spiel") << 1;
    QTest::newRow("game panel open, focus in the list") << 2;
    QTest::newRow("new-game text typed in the list") << 3;
}

void TestStart::escapeClosesInEveryState() {
    QFETCH(int, zustand);
    Fensterfixture f;
    QVERIFY(f.laden());
    QApplication::setActiveWindow(f.fenster.get());
    if (zustand >= 1)
        f.klick("lblstart_klick");
    if (zustand >= 2) {
        f.klick("lblopt_klick");
        QVERIFY(f.element("Frmoption")->isVisible());
    }
    QWidget* ziel = f.fenster.get();
    if (zustand >= 2) {
        // An editable combo box takes its typing in a line edit of its own. Esc is sent there, so
        // it has to get past the line edit and the list to close the window.
        auto* liste = static_cast<QComboBox*>(f.element("Lstteilnehmer"));
        liste->setFocus();
        ziel = liste->lineEdit();
        if (zustand == 3)
            QTest::keyClicks(ziel, u"Neu"_s);
    }
    // Taken after the set-up, since revealing the path may have added legs of its own. The
    // comparison is then about Esc alone.
    const int beinevorher = static_cast<int>(f.beine.size());
    const qint16 linstat = f.pfad().linstat();

    QTest::keyClick(ziel, Qt::Key_Escape);
    QVERIFY(!f.fenster->isVisible());
    // Esc sets no flag and runs no animation.
    QCOMPARE(f.beine.size(), beinevorher);
    QCOMPARE(f.pfad().linstat(), linstat);
    QVERIFY(!f.zustand().abbruch);
    QVERIFY(!f.zustand().endeklick);
}

// Ende clicked right after start-up has the longest way to go: the path runs through every item
// before the window closes.
void TestStart::endeFromStartShowsWholePathThenCloses() {
    Fensterfixture f;
    QVERIFY(f.laden());
    const char* bilder[]{"lblopt_klick", "lblpersdaten_klick", "lblziehung_klick", "lbltipps_klick"};
    const char* titel[]{"Lblopt_klickalt", "Lblpersdaten_klickalt", "lblziehung_klickalt",
                        "Lbltipps_klickalt"};
    QList<int> gezeigtebilder;
    // Counts the visible pictures at the start of each leg. Four transitions have two legs and the
    // last has one, which makes nine entries: the first transition gives 0, 0, the second 1, 1,
    // and so on up to the single 4. The captions must stay hidden the whole time.
    QObject::connect(&f.pfad(), &Menuepfad::beinbeginnt, [&] {
        int n = 0;
        for (const char* name : bilder)
            n += f.element(name)->isVisible() ? 1 : 0;
        gezeigtebilder.append(n);
        for (const char* name : titel)
            QVERIFY2(!f.element(name)->isVisible(), name);
        QVERIFY(f.element("lblstart_klick")->isVisible());
    });

    f.klick("lblende");

    // Five transitions, from Start to Ende, in the order of the path.
    QCOMPARE(f.beine, beinfolge({Uebergang::startspiel, Uebergang::spieldaten, Uebergang::datenziehung,
                                 Uebergang::ziehungzwoelf, Uebergang::zwoelfende}));
    // One more picture after each transition of two legs.
    QCOMPARE(gezeigtebilder, (QList<int>{0, 0, 1, 1, 2, 2, 3, 3, 4}));
    QVERIFY(!f.fenster->isVisible());
    QCOMPARE(f.pfad().klicknum(), qint16(5));
    QCOMPARE(f.pfad().linstat(), qint16(4));
    // Both flags are set here, whereas closing by Esc leaves them false.
    QVERIFY(f.zustand().abbruch);
    QVERIFY(f.zustand().endeklick);
    // The chosen item is marked by an italic caption, so the state and the look are checked
    // together.
    QVERIFY(f.pfad().ausgewaehlt(Menuepfad::ende));
    QVERIFY(static_cast<QLabel*>(f.element("Lblendealt"))->font().italic());
}

void TestStart::closingWindowEndsProgram() {
    Fensterfixture f;
    QVERIFY(f.laden());
    // Put off until the event loop runs: a window closed before exec() could not end a loop that
    // has not begun.
    QTimer::singleShot(0, f.fenster.get(), [&] { f.fenster->close(); });
    // Should the program outlive its window, this ends the loop with another code.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); });
    // Closing the last window makes exec() return 0; the timer above would make it return 99.
    QCOMPARE(QApplication::exec(), 0);
}

void TestStart::escapeWithDropDownOpenClosesTheListOnly() {
    spielanlegen(u"Anna"_s);
    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
    auto* liste = static_cast<QComboBox*>(f.element("Lstteilnehmer"));
    liste->showPopup();
    // The open list is a popup window of its own, and the key goes to it as the popup takes the
    // keyboard while it is open.
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup, Qt::Key_Escape);
    // As everywhere on the desktop: the list closes, the window and its entries stay.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(f.fenster->isVisible());
    // Esc leaves the list without changing the choice.
    QCOMPARE(liste->currentText(), u"Anna"_s);
    // The next Esc closes the window.
    QTest::keyClick(liste, Qt::Key_Escape);
    QVERIFY(!f.fenster->isVisible());
}

void TestStart::escapeFromTheWindowSystemWithDropDownOpenClosesTheListOnly() {
    // Esc as a real keyboard sends it: through the window, so that the shortcut override reaches
    // the open list first (which closes on it) and the key press is delivered after that.
    spielanlegen(u"Anna"_s);
    Fensterfixture f;
    QVERIFY(f.laden());
    f.fenster->show();
    // The popup needs a real window handle below, so the main window has to be on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(f.fenster.get()));
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
    auto* liste = static_cast<QComboBox*>(f.element("Lstteilnehmer"));
    liste->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QVERIFY(popup->windowHandle());
    // The key goes to the window handle, so Qt's own delivery picks the receiver. Once the list
    // has closed on the first step, the key press that follows must not count as an Esc for the
    // main window.
    QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY2(f.fenster->isVisible(), "Esc on the open drop-down list closed the main window");
    QCOMPARE(liste->currentText(), u"Anna"_s);
}

void TestStart::secondStartBoxIsCentred() {
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // Held for the whole test, so that laden() is refused and has a reason to show its box.
    QLockFile erste(sperrpfad());
    QVERIFY(erste.tryLock(0));
    Fensterfixture f;
    // The real box this time.
    Meldung::setzeinstanz(nullptr);
    QPoint mitte;
    QString titel;
    // The box runs an event loop inside laden(), so the timer has to be set beforehand. It fires
    // while the box is open, notes place and title, and then clicks OK; without that click laden()
    // would not return.
    QTimer::singleShot(50, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // With no box open nothing is noted, and the comparison of the title below fails on the
        // empty string.
        if (!box)
            return;
        mitte = box->frameGeometry().center();
        titel = box->windowTitle();
        for (auto* knopf : box->findChildren<QAbstractButton*>())
            if (knopf->text() == u"OK"_s)
                knopf->click();
    });
    QVERIFY(!f.laden());
    // The fixture's recorder goes back in before the checks, because a failing one leaves the
    // function at once.
    Meldung::setzeinstanz(&f.meldungen);
    QCOMPARE(titel, u"Mehrfacher Programmstart"_s);
    const QPoint bildschirm = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The sum of both distances may be 4, for instance 2 across and 2 down, which leaves room for
    // rounding and the window frame.
    QVERIFY2((mitte - bildschirm).manhattanLength() <= 4,
             qPrintable(u"box centre %1,%2"_s.arg(mitte.x()).arg(mitte.y())));
}

void TestStart::panelsAreBuiltWhenFirstOpened() {
    Fensterfixture f;
    QVERIFY(f.laden());
    // Looks without building: findChild gives null for a panel that does not exist yet.
    const auto gebaut = [&](const char* name) {
        return f.fenster->findChild<QWidget*>(QString::fromUtf8(name));
    };
    // One name for each panel. The personal data have several controls lying directly on the
    // window, and Chvorname stands for them.
    const char* panels[]{"Frmoption", "Chvorname", "Frmziehung", "Frmtipps", "frmimpressum"};
    for (const char* name : panels)
        QVERIFY2(!gebaut(name), name);

    // The about panel first: it alone is built, shown, with the start-up steps done to it.
    f.klick("lblimpress");
    QVERIFY(gebaut("frmimpressum")->isVisible());
    QCOMPARE(static_cast<QLabel*>(gebaut("Lblversion"))->text(),
             QString::number(versionsnummern::major) + u'.' + QString::number(versionsnummern::revision) +
                 QString::number(versionsnummern::minor));
    for (const char* name : {"Frmoption", "Chvorname", "Frmziehung", "Frmtipps"})
        QVERIFY2(!gebaut(name), name);
    f.klick("lblimpresszurück");

    // Along the path each panel comes as its item opens it, and the others stay hidden.
    spielanlegen(u"Anna"_s);
    f.klick("lblstart_klick");
    // Revealing the item on the path is not enough to build its panel; opening it is.
    QVERIFY(!gebaut("Frmoption"));
    // Choosing the game goes through the game panel, which is why Frmoption exists from here on.
    f.spielbeginnen(u"Anna"_s);
    QVERIFY(!gebaut("Chvorname"));
    f.klick("lblpersdaten_klick");
    for (const char* name : {"Chvorname", "Txtvorname", "Comhaarfarbe", "lblbasiszahl", "persdatenlblweiter"})
        QVERIFY2(gebaut(name)->isVisible(), name);
    // A panel left behind is hidden and not destroyed, so the pointer is valid and what it shows
    // is kept.
    QVERIFY(!gebaut("Frmoption")->isVisible());
    QVERIFY(!gebaut("frmimpressum")->isVisible());
    QVERIFY(!gebaut("Frmziehung"));
    QVERIFY(!gebaut("Frmtipps"));
}

// Building panels on demand could stack them in the order of opening. The test opens them in three
// orders and expects the same stacking each time.
void TestStart::panelsLieInTheirOrderWhateverIsOpenedFirst() {
    // Each call loads a window of its own and returns the names of its direct children. Qt keeps
    // the children in stacking order, the lowest first, so the list tells what covers what.
    const auto schichten = [](const QList<int>& reihenfolge) {
        Fensterfixture f;
        if (!f.laden())
            return QStringList();
        // The panels are opened by direct calls, since clicks along the path would dictate their
        // order.
        for (const int panel : reihenfolge) {
            switch (panel) {
            case 0:
                f.fenster->optionframe(true);
                break;
            case 1:
                f.fenster->persdatenframe(true);
                break;
            case 2:
                f.fenster->ziehungframe(true);
                break;
            case 3:
                f.fenster->tippsframe(true);
                break;
            case 4:
                f.fenster->impressframe(true);
                break;
            }
        }
        QStringList namen;
        for (QWidget* w : f.fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            namen.append(w->objectName());
        return namen;
    };
    const QStringList inordnung = schichten({0, 1, 2, 3, 4});
    // Once in reverse and once mixed, both against the order of the path.
    QCOMPARE(schichten({4, 3, 2, 1, 0}), inordnung);
    QCOMPARE(schichten({2, 4, 0, 3, 1}), inordnung);
    // The cover lowest; the items and the moving bars above every control of a panel.
    QCOMPARE(inordnung.first(), u"startpicdeckel"_s);
    // The dividing line: a smaller index lies beneath the menu items, a larger one above this
    // item.
    const qsizetype pfad = inordnung.indexOf(u"lblstart_klick"_s);
    for (const char* name :
         {"Frmoption", "optlblweiter", "Chvorname", "persdatenlblweiter", "ziehlblallg", "Lblweiterzutipps",
          "Frmtipps", "tippsdruck", "frmimpressum", "lblimpresszurück"})
        QVERIFY2(inordnung.indexOf(QString::fromUtf8(name)) < pfad, name);
    for (const char* name : {"lin1", "Lin2", "Lin3", "lin4", "lin5"})
        QVERIFY2(inordnung.indexOf(QString::fromUtf8(name)) > pfad, name);
}

void TestStart::questionBoxKeepsTheEntriesOnEnter_data() {
    QTest::addColumn<bool>("neinvorgabe");
    QTest::addColumn<Meldung::Antwort>("antwort");
    QTest::newRow("a question whose Ja loses something") << true << Meldung::Antwort::nein;
    QTest::newRow("any other question") << false << Meldung::Antwort::ja;
}

void TestStart::questionBoxKeepsTheEntriesOnEnter() {
    QFETCH(bool, neinvorgabe);
    QFETCH(Meldung::Antwort, antwort);
    // The real box, answered with Enter as a user does.
    Meldungsfenster fenster;
    QString knopf;
    // Set before the box opens and run by the box's own event loop. beantworten() returns once the
    // key has closed the box.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        // The button with the focus is what the user sees marked. Its text is read as a property,
        // so the button's class does not matter.
        knopf = box->focusWidget() ? box->focusWidget()->property("text").toString() : QString();
        // The key goes to the box and not to a button, so the default button has to answer it.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The last value decides which button is the default: true makes it Nein, false Ja.
    Meldung::Anfrage frage{
        u"Trotzdem beenden?"_s, Meldung::Knoepfe::janein, Meldung::Symbol::frage, {}, neinvorgabe};
    QCOMPARE(fenster.beantworten(nullptr, frage), antwort);
    QCOMPARE(knopf, antwort == Meldung::Antwort::nein ? u"Nein"_s : u"Ja"_s);
}

void TestStart::closingAsksWhenEntriesWouldBeLost_data() {
    QTest::addColumn<Schliessen>("wie");
    QTest::addColumn<Meldung::Antwort>("antwort");
    QTest::newRow("Esc, Nein") << Schliessen::esc << Meldung::Antwort::nein;
    QTest::newRow("Esc, Ja") << Schliessen::esc << Meldung::Antwort::ja;
    QTest::newRow("Ende, Nein") << Schliessen::ende << Meldung::Antwort::nein;
    QTest::newRow("Ende, Ja") << Schliessen::ende << Meldung::Antwort::ja;
    QTest::newRow("Ende caption, Nein") << Schliessen::endetitel << Meldung::Antwort::nein;
    QTest::newRow("window system, Nein") << Schliessen::fenstersystem << Meldung::Antwort::nein;
    QTest::newRow("window system, Ja") << Schliessen::fenstersystem << Meldung::Antwort::ja;
}

// Follows one unsaved entry through the question. Nein must leave everything as it was, Ja must
// close the window and store nothing.
void TestStart::closingAsksWhenEntriesWouldBeLost() {
    QFETCH(Schliessen, wie);
    QFETCH(Meldung::Antwort, antwort);
    Fensterfixture f;
    datenoffen(f);
    nachnametippen(f);
    // Kept to show after a Nein that the path has not moved.
    const qint16 linstat = f.pfad().linstat();
    const qint16 klicknum = f.pfad().klicknum();
    // Opening the personal data has moved the path already. Emptied here, the list holds the legs
    // of the closing alone.
    f.beine.clear();
    // What stands behind the question: nothing has moved yet.
    bool unbewegt = false;
    // Called while the question is being shown, the one moment when the state behind it can be
    // seen. The result goes into a flag, as a failed check in here would not stop the test.
    f.meldungen.beimzeigen = [&] {
        unbewegt = f.beine.isEmpty() && f.fenster->isVisible() && !f.pfad().ausgewaehlt(Menuepfad::ende);
    };
    // A single answer, because a single question is expected.
    f.meldungen.antworten = {antwort};

    schliessen(f, wie);

    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& frage = f.meldungen.gezeigt.first();
    // The question names the game whose entries are at stake.
    QCOMPARE(frage.text, u"Ihre Angaben zum Spiel „Anna“ sind noch nicht gespeichert. Trotzdem beenden?"_s);
    QCOMPARE(frage.knoepfe, Meldung::Knoepfe::janein);
    QCOMPARE(frage.symbol, Meldung::Symbol::frage);
    QVERIFY(frage.titel.isEmpty());
    // Enter keeps the entries.
    QVERIFY(frage.neinvorgabe);
    QVERIFY(unbewegt);
    if (antwort == Meldung::Antwort::nein) {
        // Everything as it was: window, entries, path, flags and the look of Ende.
        QVERIFY(f.fenster->isVisible());
        QCOMPARE(f.element<QLineEdit>("Txtnachname")->text(), u"Meier"_s);
        QVERIFY(f.element<QCheckBox>("Chnachname")->isChecked());
        QVERIFY(f.element("Txtnachname")->isVisible());
        QVERIFY(f.beine.isEmpty());
        QCOMPARE(f.pfad().linstat(), linstat);
        QCOMPARE(f.pfad().klicknum(), klicknum);
        QVERIFY(!f.zustand().abbruch);
        QVERIFY(!f.zustand().endeklick);
        QVERIFY(!f.pfad().ausgewaehlt(Menuepfad::ende));
        QVERIFY(!f.element<QLabel>("Lblendealt")->font().italic());
        // Asking must not save the entry on the side, even though it stays on the panel.
        QVERIFY(!gespeichert(u"Anna"_s, u"Txtnachname"_s));
        return;
    }
    QVERIFY(!f.fenster->isVisible());
    // Asked once: Ende then runs the rest of the path and closes without asking again.
    if (wie == Schliessen::esc || wie == Schliessen::fenstersystem) {
        QVERIFY(f.beine.isEmpty());
        // Esc and the window system close at once, without the path running and without the mark
        // of a click on Ende.
        QVERIFY(!f.zustand().endeklick);
    } else {
        // Three of the five transitions: the path already stands at the personal data, so those
        // from Start to Spiel and from Spiel to Daten are behind it.
        QCOMPARE(f.beine,
                 beinfolge({Uebergang::datenziehung, Uebergang::ziehungzwoelf, Uebergang::zwoelfende}));
        QVERIFY(f.zustand().endeklick);
    }
    // Nothing is stored when the program ends.
    QVERIFY(!gespeichert(u"Anna"_s, u"Txtnachname"_s));
}

void TestStart::closingWithNothingToLoseAsksNothing_data() {
    QTest::addColumn<int>("zustand");
    QTest::addColumn<Schliessen>("wie");
    // 0 just loaded, 1 typed and taken back, 2 stored and back on the panel, 3 typed, then the
    // game panel opened.
    const char* namen[]{"just loaded", "typed and taken back", "just stored", "typed, game panel open"};
    // Four states in three ways of closing make twelve rows; the row's name is put together from
    // both.
    for (int zustand = 0; zustand < 4; ++zustand) {
        QTest::addRow("%s, Esc", namen[zustand]) << zustand << Schliessen::esc;
        QTest::addRow("%s, Ende", namen[zustand]) << zustand << Schliessen::ende;
        QTest::addRow("%s, window system", namen[zustand]) << zustand << Schliessen::fenstersystem;
    }
}

// The other side of the question: here each state has nothing unsaved that closing would ask
// about, so a box of any kind is a failure.
void TestStart::closingWithNothingToLoseAsksNothing() {
    QFETCH(int, zustand);
    QFETCH(Schliessen, wie);
    Fensterfixture f;
    datenoffen(f);
    if (zustand == 1) {
        auto* feld = f.element<QLineEdit>("Txtvorname");
        feld->setFocus();
        // Typed and deleted again, the text equals the stored one. The field has been touched, so
        // this fails if the question hangs on an edit having happened and not on a difference.
        QTest::keyClick(feld, Qt::Key_E);
        QTest::keyClick(feld, Qt::Key_Backspace);
        QCOMPARE(feld->text(), u"abc"_s);
    }
    // States 2 and 3 both need the unsaved name; they part ways below.
    if (zustand >= 2)
        nachnametippen(f);
    if (zustand == 2) {
        // Going on from the panel is what stores the entries. The test then returns, so that
        // closing happens with the same panel open but nothing unsaved.
        f.klick("persdatenlblweiter");
        QCOMPARE(gespeichert(u"Anna"_s, u"Txtnachname"_s), u"Meier"_s);
        f.klick("lblpersdaten_klick");
        QVERIFY(f.element("Txtnachname")->isVisible());
    }
    if (zustand == 3) {
        // With the game panel opened after the typing, closing is expected to ask nothing.
        f.klick("lblopt_klick");
        QVERIFY(f.element("Frmoption")->isVisible());
    }

    schliessen(f, wie);

    QVERIFY(f.meldungen.gezeigt.isEmpty());
    QVERIFY(!f.fenster->isVisible());
    // True for the click on Ende alone, so each way of closing did take its own route.
    QCOMPARE(f.zustand().endeklick, wie == Schliessen::ende);
}

FORTOLAN_TEST_MAIN(TestStart)
#include "tst_start.moc"
