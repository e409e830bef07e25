// Where the main window, its drop-down lists and the hint window open, under a real window
// manager: Xvfb with openbox, which this test starts itself when both are installed. Each start
// of the window runs in a process of its own, as a user starts the program.
#include "anzeigen.h"
#include "fensterfixture.h"
#include "window/geb.h"

#include <QAbstractItemView>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kindschalter = u"--ein-start"_s;
// Fresh starts; before the mend about every second start under openbox went wrong.
constexpr int starts = 24;

// The place of a window's top-left corner as the X server has it.
std::optional<QPoint> xort(WId fenster) {
    QProcess p;
    p.start(u"xwininfo"_s, {u"-id"_s, QString::number(fenster)});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return std::nullopt;
    const QString text = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QRegularExpression x(u"Absolute upper-left X:\\s*(-?\\d+)"_s);
    const QRegularExpression y(u"Absolute upper-left Y:\\s*(-?\\d+)"_s);
    const auto mx = x.match(text);
    const auto my = y.match(text);
    if (!mx.hasMatch() || !my.hasMatch())
        return std::nullopt;
    return QPoint(mx.captured(1).toInt(), my.captured(1).toInt());
}

// Waits until Qt's place of the window is the server's, at most a few seconds; gives the server's.
QPoint abgleichen(QWidget& fenster) {
    QDeadlineTimer frist(3000);
    std::optional<QPoint> echt;
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        echt = xort(fenster.winId());
        if (echt && *echt == fenster.mapToGlobal(QPoint(0, 0)))
            break;
        QThread::msleep(20);
    } while (!frist.hasExpired());
    return echt.value_or(QPoint(-10000, -10000));
}

QString punkt(const QPoint& p) {
    return u"%1,%2"_s.arg(p.x()).arg(p.y());
}

// One start of the main window in this process; prints one line of places and ends.
int einstartmessen(int argc, char** argv) {
    {
        QApplication app(argc, argv);
        spielanlegen(u"Anna"_s);
        spielanlegen(u"Bert"_s);
        Fensterfixture f;
        if (!f.laden() || !QTest::qWaitForWindowExposed(f.fenster.get()))
            return 2;
        const QPoint hauptecht = abgleichen(*f.fenster);
        const QPoint hauptqt = f.fenster->mapToGlobal(QPoint(0, 0));

        // The drop-down list of the games.
        f.klick("lblstart_klick");
        f.klick("lblopt_klick");
        auto* liste = static_cast<QComboBox*>(f.element("Lstteilnehmer"));
        liste->showPopup();
        QWidget* popup = liste->view()->window();
        if (!QTest::qWaitForWindowExposed(popup))
            return 3;
        const QPoint popupecht = abgleichen(*popup);
        const QPoint listeecht = hauptecht + liste->mapTo(f.fenster.get(), QPoint(0, 0));
        liste->hidePopup();

        // The hint window, laid on the main window's corner.
        f.fenster->hinweiszeigen(1);
        geb* hinweis = f.fenster->hinweisfenster();
        if (!hinweis || !QTest::qWaitForWindowExposed(hinweis))
            return 4;
        const QPoint hinweisecht = abgleichen(*hinweis);
        const QPoint hinweisqt = hinweis->mapToGlobal(QPoint(0, 0));

        std::printf("haupt %s %s liste %s %s %d hinweis %s %s\n", qPrintable(punkt(hauptqt)),
                    qPrintable(punkt(hauptecht)), qPrintable(punkt(listeecht)), qPrintable(punkt(popupecht)),
                    popup->height(), qPrintable(punkt(hinweisqt)), qPrintable(punkt(hinweisecht)));
        std::fflush(stdout);
        hinweis->close();
    }
    return 0;
}

int einstart(int argc, char** argv) {
    testumgebungeinrichten();
    const int ergebnis = einstartmessen(argc, argv);
    testumgebungaufraeumen();
    return ergebnis;
}

struct Start {
    QPoint hauptqt, hauptecht, listeecht, popupecht;
    int popuphoehe = 0;
    QPoint hinweisqt, hinweisecht;
};

std::optional<QPoint> punktlesen(const QString& text) {
    const QStringList teile = text.split(u',');
    if (teile.size() != 2)
        return std::nullopt;
    return QPoint(teile[0].toInt(), teile[1].toInt());
}

} // namespace

class TestFensterplatz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void mainWindowIsWhereQtTakesIt();
    void mainWindowIsCentred();
    void dropDownOpensAtItsBox();
    void hintWindowOpensOnTheMainWindow();

private:
    bool bildschirmstarten();

    QString m_fehlt; // why the test cannot run here
    QString m_anzeige;
    QProcess m_xvfb;
    QProcess m_fensterverwalter;
    QList<Start> m_starts;
};

bool TestFensterplatz::bildschirmstarten() {
    // A display number of its own, away from those of desktops and other sessions; one another
    // program takes meanwhile makes the server end at once, and the next is tried.
    for (const int nummer : anzeigen::freie()) {
        m_anzeige = u":%1"_s.arg(nummer);
        m_xvfb.start(u"Xvfb"_s,
                     {m_anzeige, u"-screen"_s, u"0"_s, u"1280x1024x24"_s, u"-nolisten"_s, u"tcp"_s});
        if (!m_xvfb.waitForStarted(5000))
            return false;
        QDeadlineTimer frist(10000);
        while (!frist.hasExpired() && m_xvfb.state() == QProcess::Running &&
               !QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(nummer)))
            QThread::msleep(20);
        if (m_xvfb.state() == QProcess::Running)
            return true;
    }
    return false;
}

void TestFensterplatz::initTestCase() {
    for (const QString& programm : {u"Xvfb"_s, u"openbox"_s, u"xwininfo"_s, u"xprop"_s})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            m_fehlt += u' ' + programm;
    if (!m_fehlt.isEmpty()) {
        m_fehlt = u"Needs Xvfb, openbox and the X utilities (Debian: xvfb openbox x11-utils; ./test installs "
                  u"them); missing:"_s +
                  m_fehlt;
        return;
    }
    QVERIFY2(bildschirmstarten(), "Xvfb did not start");
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"DISPLAY"_s, m_anzeige);
    m_fensterverwalter.setProcessEnvironment(umgebung);
    m_fensterverwalter.start(u"openbox"_s, {u"--sm-disable"_s});
    QVERIFY(m_fensterverwalter.waitForStarted(5000));
    // openbox is ready once it names its check window on the root window.
    QDeadlineTimer frist(15000);
    bool bereit = false;
    while (!bereit && !frist.hasExpired()) {
        QProcess xprop;
        xprop.setProcessEnvironment(umgebung);
        xprop.start(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s});
        xprop.waitForFinished(5000);
        bereit = xprop.readAllStandardOutput().contains("window id");
        if (!bereit)
            QThread::msleep(50);
    }
    QVERIFY2(bereit, "openbox did not come up");

    umgebung.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    for (int n = 0; n < starts; ++n) {
        QProcess kind;
        kind.setProcessEnvironment(umgebung);
        kind.start(QCoreApplication::applicationFilePath(), {kindschalter});
        QVERIFY(kind.waitForFinished(60000));
        const QString ausgabe = QString::fromLocal8Bit(kind.readAllStandardOutput());
        QVERIFY2(kind.exitCode() == 0,
                 qPrintable(u"start %1 ended with %2: %3"_s.arg(n)
                                .arg(kind.exitCode())
                                .arg(QString::fromLocal8Bit(kind.readAllStandardError()))));
        const QRegularExpression zeile(
            u"haupt (\\S+) (\\S+) liste (\\S+) (\\S+) (\\d+) hinweis (\\S+) (\\S+)"_s);
        const auto treffer = zeile.match(ausgabe);
        QVERIFY2(treffer.hasMatch(), qPrintable(ausgabe));
        Start s;
        s.hauptqt = *punktlesen(treffer.captured(1));
        s.hauptecht = *punktlesen(treffer.captured(2));
        s.listeecht = *punktlesen(treffer.captured(3));
        s.popupecht = *punktlesen(treffer.captured(4));
        s.popuphoehe = treffer.captured(5).toInt();
        s.hinweisqt = *punktlesen(treffer.captured(6));
        s.hinweisecht = *punktlesen(treffer.captured(7));
        m_starts.append(s);
    }
}

void TestFensterplatz::cleanupTestCase() {
    for (QProcess* p : {&m_fensterverwalter, &m_xvfb}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}

void TestFensterplatz::mainWindowIsWhereQtTakesIt() {
    if (!m_fehlt.isEmpty())
        QSKIP(qPrintable(m_fehlt));
    QCOMPARE(m_starts.size(), starts);
    for (int n = 0; n < m_starts.size(); ++n)
        QVERIFY2(m_starts[n].hauptqt == m_starts[n].hauptecht,
                 qPrintable(u"start %1: Qt takes the window to be at %2, it is at %3"_s.arg(n).arg(
                     punkt(m_starts[n].hauptqt), punkt(m_starts[n].hauptecht))));
}

void TestFensterplatz::mainWindowIsCentred() {
    if (!m_fehlt.isEmpty())
        QSKIP(qPrintable(m_fehlt));
    // 697 x 473 on a screen of 1280 x 1024 without panels.
    for (const Start& s : std::as_const(m_starts))
        QCOMPARE(s.hauptecht, QPoint(291, 275));
}

void TestFensterplatz::dropDownOpensAtItsBox() {
    if (!m_fehlt.isEmpty())
        QSKIP(qPrintable(m_fehlt));
    for (int n = 0; n < m_starts.size(); ++n) {
        const Start& s = m_starts[n];
        // Left-aligned with its box, and over or just below it, not somewhere else on the screen.
        const bool links = qAbs(s.popupecht.x() - s.listeecht.x()) <= 2;
        const bool hoehe =
            s.popupecht.y() >= s.listeecht.y() - s.popuphoehe && s.popupecht.y() <= s.listeecht.y() + 40;
        QVERIFY2(links && hoehe, qPrintable(u"start %1: list at %2, its box at %3"_s.arg(n).arg(
                                     punkt(s.popupecht), punkt(s.listeecht))));
    }
}

void TestFensterplatz::hintWindowOpensOnTheMainWindow() {
    if (!m_fehlt.isEmpty())
        QSKIP(qPrintable(m_fehlt));
    for (int n = 0; n < m_starts.size(); ++n) {
        const Start& s = m_starts[n];
        QVERIFY2(s.hinweisecht == s.hauptecht,
                 qPrintable(u"start %1: hint window at %2, main window at %3"_s.arg(n).arg(
                     punkt(s.hinweisecht), punkt(s.hauptecht))));
        QCOMPARE(s.hinweisqt, s.hinweisecht);
    }
}

int main(int argc, char** argv) {
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == kindschalter)
        return einstart(1, argv);
    return testausfuehren<QCoreApplication, TestFensterplatz>(argc, argv);
}

#include "tst_fensterplatz.moc"
