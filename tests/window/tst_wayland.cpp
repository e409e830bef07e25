// Fortolan on a session without X11: weston's headless compositor, which this test starts itself
// when weston and Qt's Wayland plugin are installed, and nothing but WAYLAND_DISPLAY set, as on a
// Wayland desktop without XWayland. A Wayland client cannot place its windows, nor read where the
// compositor put them; so the hint window and the new-game dialog are checked to lie inside the
// main window, and what the program asks of the compositor is read off the wire (WAYLAND_DEBUG):
// which windows of their own it makes, and that a message box names its window as its parent.
// Each case runs in a process of its own on that compositor.
#include "fensterfixture.h"
#include "store/frmneuspiel.h"
#include "window/geb.h"
#include "window/programm.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kindschalter = u"--auf-wayland"_s;

// A click as the compositor hands it to the main window: at the middle of w, to whatever lies
// there on top.
void fensterklick(QWidget* w) {
    QWidget* haupt = w->window();
    QTest::mouseClick(haupt->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->mapTo(haupt, w->rect().center()));
}

// What lies on top at the middle of fenster, as the main window hands out a click there.
bool obenauf(QWidget* haupt, QWidget* fenster) {
    QWidget* dort = haupt->childAt(fenster->mapTo(haupt, fenster->rect().center()));
    return dort && (dort == fenster || fenster->isAncestorOf(dort));
}

// Calls schritt every few milliseconds while a modal loop runs, until it says it is done.
void waehrenddessen(std::function<bool()> schritt) {
    auto* takt = new QTimer;
    takt->setInterval(20);
    QObject::connect(takt, &QTimer::timeout, [takt, schritt] {
        if (schritt()) {
            takt->stop();
            takt->deleteLater();
        }
    });
    takt->start();
}

} // namespace

// The cases, run on the Wayland compositor.
class WaylandSitzung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hintWindowLiesOnTheMainWindowsCorner();
    void newGameDialogLiesInsideAndHoldsTheWindow();
};

void WaylandSitzung::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
}

void WaylandSitzung::hintWindowLiesOnTheMainWindowsCorner() {
    Fensterfixture f;
    QVERIFY(f.laden());
    QWidget* startpunkt = f.element("lblstart_klick");
    startpunkt->setFocus();

    f.fenster->hinweiszeigen(1);
    geb* hinweis = f.fenster->hinweisfenster();
    QVERIFY(hinweis);
    QVERIFY(hinweis->isVisible());
    // Inside the main window, its top-left corner on the window's: 11.88 x 6.35 cm.
    QVERIFY(!hinweis->isWindow());
    QCOMPARE(hinweis->window(), f.fenster.get());
    QCOMPARE(hinweis->geometry(), QRect(0, 0, 449, 240));
    QVERIFY(obenauf(f.fenster.get(), hinweis));
    QCOMPARE(steuerelement<QLabel>(*hinweis, "lbl1")->text(), u"Hier ein Hinweis"_s);
    // It has the keyboard on "Hinweis ausblenden".
    auto* ausblenden = steuerelement<QWidget>(*hinweis, "persdatenlblweiter");
    QCOMPARE(f.fenster->focusWidget(), ausblenden);

    // The main window stays usable beside it: Start reveals Spiel.
    QWidget* spielpunkt = f.element("lblopt_klick");
    QVERIFY(!spielpunkt->isVisible());
    fensterklick(startpunkt);
    QTRY_VERIFY(spielpunkt->isVisible());
    QVERIFY(hinweis->isVisible());

    // A second hint while it is open: the same window at the same place, now with hint 6.
    f.fenster->hinweiszeigen(6);
    QCOMPARE(f.fenster->hinweisfenster(), hinweis);
    QCOMPARE(hinweis->geometry(), QRect(0, 0, 449, 240));
    QCOMPARE(steuerelement<QLabel>(*hinweis, "lbl1")->text(), u"Hinweis für schlechte Tippreihen"_s);

    // Esc dismisses the hint, not the program; the keyboard goes back where it was.
    QTest::keyClick(ausblenden, Qt::Key_Escape);
    QTRY_VERIFY(!f.fenster->hinweisfenster());
    QVERIFY(f.fenster->isVisible());
    QVERIFY(!hinweis->isVisible());
    QCOMPARE(f.fenster->focusWidget(), startpunkt);

    // The next hint is laid on the corner again.
    f.fenster->hinweiszeigen(2);
    geb* neu = f.fenster->hinweisfenster();
    QVERIFY(neu);
    QVERIFY(!neu->isWindow());
    QCOMPARE(neu->geometry(), QRect(0, 0, 449, 240));
    QVERIFY(obenauf(f.fenster.get(), neu));
    neu->close();
}

void WaylandSitzung::newGameDialogLiesInsideAndHoldsTheWindow() {
    spielanlegen(u"Anna"_s);
    Fensterfixture f;
    // The real message boxes: windows of their own, which the compositor places.
    Meldung::setzeinstanz(nullptr);
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    f.klick("lblopt_klick");
    auto* liste = f.element<QComboBox>("Lstteilnehmer");
    QWidget* hinzu = f.element("optlbldatenhinzu");
    QWidget* loeschen = f.element("optlbldatenweg");
    QCOMPARE(liste->count(), 1);
    QVERIFY(loeschen->isEnabled());

    QStringList ablauf;
    int schritt = 0;
    QDeadlineTimer frist(30000);
    waehrenddessen([&]() -> bool {
        if (frist.hasExpired()) {
            ablauf << u"no end in time"_s;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            if (auto* d = f.fenster->findChild<frmneuspiel*>(); d && d->isVisible())
                d->reject();
            return true;
        }
        auto* d = f.fenster->findChild<frmneuspiel*>();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (schritt == 0 && d && d->isVisible()) {
            ++schritt;
            ablauf << u"dialog"_s;
            // Inside the main window on its top-left corner, 9.13 x 4.45 cm, over everything.
            if (d->isWindow() || d->parentWidget() != f.fenster.get())
                ablauf << u"dialog is a window of its own"_s;
            if (d->geometry() != QRect(0, 0, 345, 168))
                ablauf << u"dialog at %1,%2 %3x%4"_s.arg(d->x()).arg(d->y()).arg(d->width()).arg(d->height());
            if (!obenauf(f.fenster.get(), d))
                ablauf << u"dialog not on top"_s;
            auto* name = steuerelement<QLineEdit>(*d, "txtneuname");
            if (f.fenster->focusWidget() != name)
                ablauf << u"dialog without the keyboard"_s;
            // A click on the main window beside it reaches nothing: the game stays.
            fensterklick(loeschen);
            // Tab keeps to the dialog.
            for (int n = 0; n < 4; ++n) {
                QTest::keyClick(f.fenster->focusWidget(), Qt::Key_Tab);
                QWidget* fokus = f.fenster->focusWidget();
                if (!fokus || !d->isAncestorOf(fokus))
                    ablauf << u"Tab left the dialog for %1"_s.arg(fokus ? fokus->objectName() : u"nothing"_s);
            }
            // The name of the game there is, typed over the preset and taken.
            fensterklick(name);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, u"Anna"_s);
            fensterklick(steuerelement<QWidget>(*d, "persdatenlblweiter"));
            return false;
        }
        if (schritt == 1 && box && box->isVisible()) {
            ++schritt;
            ablauf << u"box"_s;
            if (box->text() != u"Dieser Name existiert bereits und kann nicht verwendet werden."_s)
                ablauf << u"box says: "_s + box->text();
            if (box->windowTitle() != u"Fortolan"_s)
                ablauf << u"box titled "_s + box->windowTitle();
            // A window of its own that the compositor keeps with the main window, and modal.
            QWindow* boxfenster = box->windowHandle();
            if (!box->isWindow() || !boxfenster || boxfenster->transientParent() != f.fenster->windowHandle())
                ablauf << u"box does not belong to the main window"_s;
            if (!boxfenster || boxfenster->modality() == Qt::NonModal)
                ablauf << u"box not modal"_s;
            const QList<QAbstractButton*> knoepfe = box->buttons();
            if (knoepfe.size() == 1 && knoepfe.first()->text() == u"OK"_s)
                QTest::mouseClick(knoepfe.first(), Qt::LeftButton);
            else
                box->close();
            return false;
        }
        if (schritt == 2 && !box && d && d->isVisible()) {
            ++schritt;
            ablauf << u"dialog again"_s;
            // Shown again with the refused name, at its place; Esc leaves it, adding nothing.
            auto* name = steuerelement<QLineEdit>(*d, "txtneuname");
            if (name->text() != u"Anna"_s)
                ablauf << u"dialog again holds "_s + name->text();
            if (d->isWindow() || d->geometry() != QRect(0, 0, 345, 168))
                ablauf << u"dialog again elsewhere"_s;
            QTest::keyClick(f.fenster->focusWidget(), Qt::Key_Escape);
            return true;
        }
        return false;
    });
    // A click takes no keyboard: the link has it from before.
    hinzu->setFocus();
    fensterklick(hinzu);
    QCOMPARE(ablauf, (QStringList{u"dialog"_s, u"box"_s, u"dialog again"_s}));

    // Esc left the dialog, not the program; nothing was added or deleted.
    QVERIFY(f.fenster->isVisible());
    QCOMPARE(liste->count(), 1);
    QCOMPARE(liste->itemText(0), u"Anna"_s);
    QCOMPARE(gespeichert(u"Anna"_s, u"Stamm"_s), std::optional<QString>(u"leer"_s));
    QVERIFY(QDir(spielordner(u"Anna"_s)).exists());
    QVERIFY(!gespeichert(u"GeburtstagsFortolan"_s, u"Stamm"_s));
    // The keyboard is back on the link that opened the dialog.
    QCOMPARE(f.fenster->focusWidget(), hinzu);
    // The main window takes clicks again.
    const auto* d = f.fenster->findChild<frmneuspiel*>();
    QVERIFY(!d || !d->isVisible());
    QVERIFY(obenauf(f.fenster.get(), loeschen));
}

namespace {

int aufwayland(int argc, char** argv) {
    testumgebungeinrichten();
    // The session's own choice, as Fortolan meets it on a desktop without X11.
    qunsetenv("QT_QPA_PLATFORM");
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    int ergebnis = 0;
    {
        int eins = 1;
        QApplication app(eins, argv);
        QTranslator qttexte;
        programm::einrichten(qttexte);
        WaylandSitzung sitzung;
        ergebnis = QTest::qExec(
            &sitzung, QStringList{QString::fromLocal8Bit(argv[0])} +
                          (argc > 2 ? QStringList{QString::fromLocal8Bit(argv[2])} : QStringList()));
    }
    testumgebungaufraeumen();
    return ergebnis;
}

// What a client asked of the compositor, read from its WAYLAND_DEBUG lines.
struct Draht {
    QStringList toplevel;                  // the ids of the windows of their own, in order
    QList<QPair<QString, QString>> eltern; // window, the window it belongs to
    QStringList appids;
    int popups = 0;
    QString rest; // the other lines of standard error

    explicit Draht(const QString& fehlerausgabe) {
        const QRegularExpression neu(u"-> xdg_surface@\\d+\\.get_toplevel\\(new id xdg_toplevel@(\\d+)\\)"_s);
        const QRegularExpression elter(u"-> xdg_toplevel@(\\d+)\\.set_parent\\(xdg_toplevel@(\\d+)\\)"_s);
        const QRegularExpression appid(u"-> xdg_toplevel@\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"_s);
        const QRegularExpression draht(u"^\\[\\s*\\d+\\.\\d+\\]"_s);
        for (const QString& zeile : fehlerausgabe.split(u'\n')) {
            const auto fenster = neu.match(zeile);
            const auto zugehoerig = elter.match(zeile);
            const auto name = appid.match(zeile);
            if (fenster.hasMatch())
                toplevel << fenster.captured(1);
            else if (zugehoerig.hasMatch())
                eltern.append({zugehoerig.captured(1), zugehoerig.captured(2)});
            else if (name.hasMatch())
                appids << name.captured(1);
            else if (zeile.contains(u".get_popup("_s))
                ++popups;
            else if (!draht.match(zeile).hasMatch())
                rest += zeile + u'\n';
        }
    }
};

} // namespace

// Starts the compositor and runs each case on it.
class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void programRunsOnWaylandUnderItsEntrysName();
    void hintWindowLiesOnTheMainWindowsCorner();
    void newGameDialogLiesInsideAndMessageBoxBelongsToTheWindow();

private:
    QProcessEnvironment sitzung() const;
    // Runs one case of WaylandSitzung in a process of its own; its standard error.
    QString fall(const char* name, bool& bestanden, QString& ausgabe);

    QString m_fehlt; // why the test cannot run here
    QString m_socket;
    QProcess m_weston;
};

void TestWayland::initTestCase() {
    if (QStandardPaths::findExecutable(u"weston"_s).isEmpty())
        m_fehlt += u" weston"_s;
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       u"/platforms/libqwayland-generic.so"_s))
        m_fehlt += u" qt6-wayland"_s;
    if (!m_fehlt.isEmpty()) {
        m_fehlt = u"Needs weston's headless compositor and Qt's Wayland plugin (Debian: weston qt6-wayland; "
                  u"./test --gruendlich installs them); missing:"_s +
                  m_fehlt;
        return;
    }
    // In the runtime folder of this test's home, which only it uses.
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QVERIFY(!laufzeit.isEmpty());
    m_socket = laufzeit + u"/fortolan-wayland"_s;
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
    m_weston.start(u"weston"_s,
                   {u"--backend=headless-backend.so"_s, u"--socket=fortolan-wayland"_s, u"--idle-time=0"_s,
                    u"--width=1280"_s, u"--height=1024"_s, u"--no-config"_s});
    QVERIFY2(m_weston.waitForStarted(5000), "weston did not start");
    QDeadlineTimer frist(15000);
    while (!frist.hasExpired() && m_weston.state() == QProcess::Running && !QFile::exists(m_socket))
        QThread::msleep(20);
    QVERIFY2(QFile::exists(m_socket),
             qPrintable(u"weston made no socket: "_s + QString::fromLocal8Bit(m_weston.readAll())));
}

void TestWayland::cleanupTestCase() {
    if (m_weston.state() == QProcess::NotRunning)
        return;
    m_weston.terminate();
    if (!m_weston.waitForFinished(5000)) {
        m_weston.kill();
        m_weston.waitForFinished(5000);
    }
}

QProcessEnvironment TestWayland::sitzung() const {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // Wayland alone, and no choice of the user's.
    umgebung.remove(u"QT_QPA_PLATFORM"_s);
    umgebung.remove(u"DISPLAY"_s);
    // The child has a runtime folder of its own: the socket by its full path.
    umgebung.insert(u"WAYLAND_DISPLAY"_s, m_socket);
    umgebung.insert(u"WAYLAND_DEBUG"_s, u"client"_s);
    // The headless compositor has no seat; Qt 6.4's Wayland text input then crashes on the first key
    // into a text field. A desktop always has one.
    umgebung.insert(u"QT_IM_MODULE"_s, u"none"_s);
    // Under LeakSanitizer: Qt's Wayland plugin and Mesa leave objects to the end of the program,
    // allocated through libraries loaded without frame pointers; only the full stack names them to
    // the suppressions.
    if (const QString lsan = umgebung.value(u"LSAN_OPTIONS"_s); !lsan.isEmpty())
        umgebung.insert(u"LSAN_OPTIONS"_s, lsan + u":fast_unwind_on_malloc=0"_s);
    return umgebung;
}

QString TestWayland::fall(const char* name, bool& bestanden, QString& ausgabe) {
    QProcess kind;
    kind.setProcessEnvironment(sitzung());
    kind.start(QCoreApplication::applicationFilePath(), {kindschalter, QString::fromLatin1(name)});
    const bool fertig = kind.waitForFinished(90000);
    if (!fertig) {
        kind.kill();
        kind.waitForFinished(5000);
    }
    ausgabe = QString::fromLocal8Bit(kind.readAllStandardOutput());
    bestanden = fertig && kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0;
    return QString::fromLocal8Bit(kind.readAllStandardError());
}

void TestWayland::programRunsOnWaylandUnderItsEntrysName() {
    if (!m_fehlt.isEmpty())
        QSKIP(qPrintable(m_fehlt));
    QTemporaryDir heim;
    QVERIFY(heim.isValid());
    QDir(heim.path()).mkpath(u"lauf"_s);
    QFile::setPermissions(heim.path() + u"/lauf"_s,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment umgebung = sitzung();
    umgebung.insert(u"HOME"_s, heim.path());
    umgebung.insert(u"XDG_RUNTIME_DIR"_s, heim.path() + u"/lauf"_s);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        umgebung.remove(QString::fromLatin1(name));
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(FORTOLAN_PROGRAMM), QStringList());
    QVERIFY(programm.waitForStarted(5000));
    // Fortolan on its own chooses nothing here: Qt takes the session's Wayland, and the window
    // is named for the desktop by the menu entry's name.
    QString fehler;
    QDeadlineTimer frist(30000);
    while (!frist.hasExpired() && programm.state() == QProcess::Running) {
        programm.waitForReadyRead(100);
        fehler += QString::fromLocal8Bit(programm.readAllStandardError());
        const Draht d(fehler);
        if (!d.toplevel.isEmpty() && !d.appids.isEmpty())
            break;
    }
    const bool lief = programm.state() == QProcess::Running;
    programm.terminate();
    if (!programm.waitForFinished(5000)) {
        programm.kill();
        programm.waitForFinished(5000);
    }
    fehler += QString::fromLocal8Bit(programm.readAllStandardError());
    const Draht d(fehler);
    QVERIFY2(lief, qPrintable(u"Fortolan ended: "_s + d.rest));
    QCOMPARE(d.toplevel.size(), 1);
    QCOMPARE(d.appids, QStringList{u"de.fortolan.fortolan"_s});
}

void TestWayland::hintWindowLiesOnTheMainWindowsCorner() {
    if (!m_fehlt.isEmpty())
        QSKIP(qPrintable(m_fehlt));
    bool bestanden = false;
    QString ausgabe;
    const Draht d(fall("hintWindowLiesOnTheMainWindowsCorner", bestanden, ausgabe));
    QVERIFY2(bestanden, qPrintable(ausgabe + d.rest));
    // Two hints, one after the other dismissed: the main window is the one window of its own,
    // no popup either.
    QCOMPARE(d.toplevel.size(), 1);
    QCOMPARE(d.popups, 0);
    QCOMPARE(d.appids, QStringList{u"de.fortolan.fortolan"_s});
}

void TestWayland::newGameDialogLiesInsideAndMessageBoxBelongsToTheWindow() {
    if (!m_fehlt.isEmpty())
        QSKIP(qPrintable(m_fehlt));
    bool bestanden = false;
    QString ausgabe;
    const Draht d(fall("newGameDialogLiesInsideAndHoldsTheWindow", bestanden, ausgabe));
    QVERIFY2(bestanden, qPrintable(ausgabe + d.rest));
    // The dialog, shown twice, made no window of its own; the box made one, and the compositor is
    // told that it belongs to the main window.
    QCOMPARE(d.toplevel.size(), 2);
    QCOMPARE(d.popups, 0);
    QCOMPARE(d.eltern, (QList<QPair<QString, QString>>{{d.toplevel[1], d.toplevel[0]}}));
    QCOMPARE(d.appids, (QStringList{u"de.fortolan.fortolan"_s, u"de.fortolan.fortolan"_s}));
}

int main(int argc, char** argv) {
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == kindschalter)
        return aufwayland(argc, argv);
    return testausfuehren<QCoreApplication, TestWayland>(argc, argv);
}

#include "tst_wayland.moc"
