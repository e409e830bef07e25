/*
 * Starts the built window program as a child process without a reachable display and judges it
 * from outside. Each test passes its arguments to one helper and gets back whether the process
 * ended, its status and both output streams. Help and version calls must answer in German with
 * status 0. Other calls must get as far as opening the window, which Qt refuses here, and an
 * answer that cannot be written must end with status 1 and a message.
 */
#include "testumgebung.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace {

// The defaults stand for a run that did not end by itself, so tests check beendet before the other
// fields.
struct Lauf {
    bool beendet = false;
    int status = -1;
    QByteArray ausgabe;
    QByteArray fehler;
};

// Runs the window program without any display: what it answers, it answers without one.
Lauf starten(const QStringList& argumente, const QString& ausgabedatei = {}) {
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(u"DISPLAY"_s);
    umgebung.remove(u"WAYLAND_DISPLAY"_s);
    // Fixed here because a platform inherited from the environment, such as offscreen, needs no
    // display: the window would open and the run would last until the guard.
    umgebung.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    prozess.setProcessEnvironment(umgebung);
    // Qt's refusal ends the program with abort: a core file would land in the test's home.
    prozess.setWorkingDirectory(testheim());
    // Output sent to a file no longer reaches QProcess, so ausgabe stays empty in that case.
    if (!ausgabedatei.isEmpty())
        prozess.setStandardOutputFile(ausgabedatei);
    prozess.start(QStringLiteral(FORTOLAN_PROGRAMM), argumente);
    Lauf lauf;
    // Only a guard against a hang, far above any real run.
    if (!prozess.waitForFinished(60000)) {
        // A program that could not be started ends up here too. The second wait lets a killed
        // process go before prozess is destroyed.
        prozess.kill();
        prozess.waitForFinished();
        return lauf;
    }
    lauf.beendet = true;
    // A crash has no usable exit code; -1 keeps Qt's abort distinct from success.
    lauf.status = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    lauf.ausgabe = prozess.readAllStandardOutput();
    lauf.fehler = prozess.readAllStandardError();
    return lauf;
}

} // namespace

class TestFortolanaufruf : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void anyOtherCallOpensTheWindow_data();
    void anyOtherCallOpensTheWindow();
    void failedOutputIsAnError();
};

void TestFortolanaufruf::answersWithoutDisplay_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("anfang");

    const QByteArray hilfe = "Aufruf: Fortolan [--help | --version]\n";
    const QByteArray version = "Fortolan " FORTOLAN_VERSION "\nCopyright (C) ";
    QTest::newRow("--help") << QStringList{u"--help"_s} << hilfe;
    QTest::newRow("-h") << QStringList{u"-h"_s} << hilfe;
    QTest::newRow("--version") << QStringList{u"--version"_s} << version;
    QTest::newRow("help wins over version") << QStringList{u"--version"_s, u"-h"_s} << hilfe;
    QTest::newRow("help beside another argument") << QStringList{u"--vorname"_s, u"--help"_s} << hilfe;
}

void TestFortolanaufruf::answersWithoutDisplay() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, anfang);

    const Lauf lauf = starten(argumente);

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.fehler, QByteArray());
    QCOMPARE(lauf.status, 0);
    QVERIFY2(lauf.ausgabe.startsWith(anfang), lauf.ausgabe.constData());
    const QString text = QString::fromUtf8(lauf.ausgabe);
    // The expected beginning also tells which kind of row this is: only help starts with "Aufruf".
    if (anfang.startsWith("Aufruf")) {
        for (const QString& option : {u"\n  -h, --help "_s, u"\n      --version "_s})
            QVERIFY2(text.contains(option), qPrintable(option));
        // Words of Qt's own English help text, which would show up if its translation were
        // missing.
        for (const QString& englisch : {u"Usage"_s, u"Options:"_s, u"Displays"_s})
            QVERIFY2(!text.contains(englisch), qPrintable(englisch));
    } else {
        QVERIFY(text.contains(u"\nLizenz GPLv3+: GNU GPL Version 3 oder neuer"_s));
    }
}

void TestFortolanaufruf::anyOtherCallOpensTheWindow_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("no argument") << QStringList{};
    QTest::newRow("an argument of its own") << QStringList{u"--vorname"_s, u"abc"_s};
    QTest::newRow("version in other letter case") << QStringList{u"--Version"_s};
    // By convention "--" ends the options, so what follows is a plain argument.
    QTest::newRow("help after --") << QStringList{u"--"_s, u"--help"_s};
}

// Without a display the window cannot open: Qt's refusal shows that the program went on to it.
void TestFortolanaufruf::anyOtherCallOpensTheWindow() {
    QFETCH(QStringList, argumente);

    const Lauf lauf = starten(argumente);

    QVERIFY(lauf.beendet);
    QVERIFY(lauf.status != 0);
    QCOMPARE(lauf.ausgabe, QByteArray());
    QVERIFY2(lauf.fehler.contains("no Qt platform plugin could be initialized"), lauf.fehler.constData());
}

void TestFortolanaufruf::failedOutputIsAnError() {
    // On Linux every write to this device fails as if the disk were full.
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("no /dev/full here");
    const Lauf lauf = starten({u"--help"_s}, u"/dev/full"_s);

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 1);
    QCOMPARE(QString::fromUtf8(lauf.fehler), u"Fortolan: Die Ausgabe lässt sich nicht schreiben.\n"_s);
}

FORTOLAN_KERNTEST_MAIN(TestFortolanaufruf)
#include "tst_fortolanaufruf.moc"
