/*
 * Checks the lock file that keeps a second instance from starting, first through
 * produkt::sperregehalten and produkt::sperrenehmen alone, then through the whole start-up with
 * Fensterfixture. There are three outcomes: the lock is taken, another instance holds it, or no
 * lock can be made. Only the second refuses the start; the third starts the program and puts one
 * line on the terminal. The helpers bring about the failures, and init() gives each row a fresh
 * runtime folder.
 */
#include "fehlerausgabe.h"
#include "fensterfixture.h"
#include "produkt.h"
#include "sperre.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// The tests with a Fensterfixture rely on the program looking for its lock in this same folder.
QString laufzeitordner() {
    return testheim() + u"/run"_s;
}

QString sperrdatei() {
    return laufzeitordner() + u"/Fortolan.lock"_s;
}

// A folder in which no file can be made, for root as well: sysfs refuses new files to everyone.
QString schreibgeschuetzterordner(QTemporaryDir& eigener) {
    // Permission bits do not bind root, so taking away the write permission as below would not
    // stop it.
    if (::geteuid() == 0)
        return u"/sys"_s;
    // Reading and entering stay allowed, so what fails is the making of a file. The caller owns
    // the QTemporaryDir because its destructor deletes the folder.
    QFile::setPermissions(eigener.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return eigener.path();
}

// Files cannot grow while it lives: writing the lock's contents fails as on a full disk.
class Ohnedateiplatz {
public:
    Ohnedateiplatz() {
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write returns an error instead.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_alt);
        // Only the soft limit drops to 0. The hard limit stays, so that a process without
        // privileges may raise the soft one again in the destructor.
        rlimit neu = m_alt;
        neu.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Ohnedateiplatz() {
        ::setrlimit(RLIMIT_FSIZE, &m_alt);
        // The handler comes back after the limit, so no write can meet the limit with the default
        // action in force.
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_alt{};
    void (*m_signal)(int) = nullptr;
};

} // namespace

class TestSperre : public QObject {
    Q_OBJECT
private slots:
    void init() {
        testdatenleeren();
        // Recursively, since a row may have left a folder, a file or a lock here that would decide
        // the next row.
        QDir(laufzeitordner()).removeRecursively();
        QVERIFY(QDir().mkpath(laufzeitordner()));
        // The XDG specification demands access for the owner alone on the runtime folder, and Qt
        // checks for it.
        QVERIFY(QFile::setPermissions(laufzeitordner(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner));
    }

    void lockOutcome_data();
    void lockOutcome();
    void noRuntimeFolderGivesNoPath();
    void lockThatCannotBeMadeStartsTheProgram_data();
    void lockThatCannotBeMadeStartsTheProgram();
    void heldLockStillRefusesTheStart();
};

void TestSperre::lockOutcome_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<bool>("gehalten"); // what the installer's look sees beforehand
    // The last column is true for a live holder alone: a stale lock, a folder in its place and a
    // path that cannot exist count as not held.
    QTest::newRow("no lock yet") << u"frei"_s << int(produkt::Sperrergebnis::genommen) << false;
    QTest::newRow("held by a running process")
        << u"gehalten"_s << int(produkt::Sperrergebnis::andereinstanz) << true;
    QTest::newRow("left by a crashed run") << u"verwaist"_s << int(produkt::Sperrergebnis::genommen) << false;
    QTest::newRow("a folder where the lock belongs")
        << u"ordner"_s << int(produkt::Sperrergebnis::ohnesperre) << false;
    QTest::newRow("folder that takes no new file")
        << u"schreibgeschuetzt"_s << int(produkt::Sperrergebnis::ohnesperre) << false;
    QTest::newRow("folder that cannot be made")
        << u"ordner unmoeglich"_s << int(produkt::Sperrergebnis::ohnesperre) << false;
    QTest::newRow("lock contents cannot be written")
        << u"voll"_s << int(produkt::Sperrergebnis::ohnesperre) << false;
}

// Sets up the row's case, looks at the lock, takes it, then checks the result and what is left on
// the disk.
void TestSperre::lockOutcome() {
    QFETCH(QString, fall);
    QFETCH(int, ergebnis);
    QFETCH(bool, gehalten);

    QString pfad = sperrdatei();
    QTemporaryDir eigener;
    // Constructing a QLockFile touches no file, so in the other rows this object changes nothing.
    QLockFile andere(pfad);
    // The holder is this test process itself. Its process number is running, so the lock cannot
    // pass for one left behind.
    if (fall == u"gehalten"_s)
        QVERIFY(andere.tryLock(0));
    if (fall == u"verwaist"_s) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The layout of a QLockFile: process number, program name, host name. The host must be
        // this one, since a process number from another machine cannot be checked. The file is
        // closed at the end of this block, before anyone reads it.
        f.write("2147480000\nFortolan\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    if (fall == u"ordner"_s)
        QVERIFY(QDir().mkpath(pfad));
    if (fall == u"schreibgeschuetzt"_s)
        pfad = schreibgeschuetzterordner(eigener) + u"/Fortolan.lock"_s;
    if (fall == u"ordner unmoeglich"_s) {
        // A plain file stands where a folder would be needed, so making the folder fails for root
        // too.
        QFile f(laufzeitordner() + u"/datei"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        pfad = laufzeitordner() + u"/datei/Fortolan.lock"_s;
    }

    QCOMPARE(produkt::sperregehalten(pfad), gehalten);
    // Declared outside the block, so that the result outlives the file size limit.
    produkt::Sperre sperre;
    {
        // The limit holds for the whole process, so it ends with this block, before the checks
        // below.
        std::unique_ptr<Ohnedateiplatz> voll;
        if (fall == u"voll"_s)
            voll = std::make_unique<Ohnedateiplatz>();
        sperre = produkt::sperrenehmen(pfad);
    }

    QCOMPARE(int(sperre.ergebnis), ergebnis);
    // The lock object comes back exactly when the lock was taken; its owner keeps the lock by
    // keeping the object.
    QCOMPARE(bool(sperre.datei), ergebnis == int(produkt::Sperrergebnis::genommen));
    if (sperre.datei)
        QVERIFY(sperre.datei->isLocked());
    if (ergebnis == int(produkt::Sperrergebnis::ohnesperre)) {
        // One line that names the lock file.
        QVERIFY2(sperre.meldung.contains(pfad), qPrintable(sperre.meldung));
        QVERIFY(!sperre.meldung.contains(u'\n'));
    } else {
        QVERIFY(sperre.meldung.isEmpty());
    }
    // The holder keeps its lock; nothing is left where the lock could not be made.
    QCOMPARE(andere.isLocked(), fall == u"gehalten"_s);
    // QLockFile creates the file before it writes the contents, so a failed write could leave an
    // empty file behind.
    if (fall == u"voll"_s)
        QVERIFY(!QFile::exists(pfad));
    if (fall == u"ordner"_s)
        QVERIFY(QFileInfo(pfad).isDir());
}

void TestSperre::noRuntimeFolderGivesNoPath() {
    // Without a runtime folder there is no lock, and the line says why.
    const produkt::Sperre sperre = produkt::sperrenehmen(QString());
    QCOMPARE(sperre.ergebnis, produkt::Sperrergebnis::ohnesperre);
    QVERIFY(!sperre.datei);
    // There is no path to name here, so the line must name the runtime folder instead.
    QVERIFY(sperre.meldung.contains(u"Laufzeitordner"_s));
    QVERIFY(!produkt::sperregehalten(QString()));

    if (::geteuid() == 0)
        QSKIP("Run as root, Qt makes its runtime folder in / when TMPDIR is unusable: the case cannot arise");
    // The variable names a file, and no temporary folder exists where Qt would make one instead.
    const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
    // Both old values are put back before the comparison at the end, because a failing check
    // leaves the function at once and later tests need the real folder.
    const QByteArray alttmp = qgetenv("TMPDIR");
    QFile datei(testheim() + u"/keinordner"_s);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(datei.fileName()));
    // The parent folder is missing as well, so Qt cannot make its substitute folder there.
    qputenv("TMPDIR", QFile::encodeName(testheim() + u"/fehlt/tmp"_s));
    const QString pfad = produkt::sperrpfad();
    qputenv("XDG_RUNTIME_DIR", alt);
    // qgetenv gives a null array for an unset variable. Writing that back would leave TMPDIR set
    // but empty, hence the unsetting.
    if (alttmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", alttmp);
    // Not "/Fortolan.lock" in the root folder.
    QCOMPARE(pfad, QString());
}

void TestSperre::lockThatCannotBeMadeStartsTheProgram_data() {
    QTest::addColumn<QString>("fall");
    QTest::newRow("a folder where the lock belongs") << u"ordner"_s;
    QTest::newRow("lock contents cannot be written") << u"voll"_s;
}

void TestSperre::lockThatCannotBeMadeStartsTheProgram() {
    QFETCH(QString, fall);
    if (fall == u"ordner"_s)
        QVERIFY(QDir().mkpath(sperrdatei()));

    Fensterfixture f;
    // Starts as the opposite of what is expected, and is checked after the block, when the file
    // limit is gone.
    bool geladen = false;
    QStringList zeilen;
    {
        Fehlerausgabe fehler;
        std::unique_ptr<Ohnedateiplatz> voll;
        if (fall == u"voll"_s)
            voll = std::make_unique<Ohnedateiplatz>();
        geladen = f.laden();
        // Lifts the limit before the captured lines are read, since it binds the whole process.
        voll.reset();
        zeilen = fehler.zeilen();
    }

    QVERIFY(geladen);
    QVERIFY(f.fenster->isVisible());
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    // The value that an ordinary start reaches; a refused start leaves it at 0.
    QCOMPARE(f.pfad().linstat(), qint16(11));
    // One line on the terminal, naming the lock file.
    QCOMPARE(zeilen.size(), 1);
    QVERIFY2(zeilen.first().contains(sperrdatei()), qPrintable(zeilen.first()));
    // The obstacle is neither cleared away nor replaced by a lock file.
    QCOMPARE(QFileInfo(sperrdatei()).isDir(), fall == u"ordner"_s);
}

// The counterpart to the test above: a lock that is really held is reported by a message box, with
// nothing on the terminal, and the window does not load.
void TestSperre::heldLockStillRefusesTheStart() {
    QLockFile erste(sperrdatei());
    QVERIFY(erste.tryLock(0));
    Fensterfixture f;
    QStringList zeilen;
    bool geladen = true;
    {
        Fehlerausgabe fehler;
        geladen = f.laden();
        zeilen = fehler.zeilen();
    }
    QVERIFY(!geladen);
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Mehrfacher Programmstart"_s);
    QVERIFY(zeilen.isEmpty());
    QVERIFY(erste.isLocked());
}

FORTOLAN_TEST_MAIN(TestSperre)
#include "tst_sperre.moc"
