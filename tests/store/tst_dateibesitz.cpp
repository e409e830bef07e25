/*
 * Checks, against real files with changed owners, who owns what a save leaves behind and which
 * symbolic links a save follows. Each test lays out files or links in the test home, hands them to
 * fixed numeric owners with chown or lchown, saves through the settings store or the replace
 * function beneath it, and then reads the result back from the file system. The tests share that
 * folder tree on disk, so it is emptied before each of them. Without root they are skipped.
 */
#include "dateien.h"
#include "store/einstellungen.h"
#include "store/sicherschreiben.h"
#include "store/spielliste.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Schreiben = einstellungen::Speicher::Schreiben;

// Run as root with a user's paths (sudo -E), Fortolan writes that user's settings file: it stays
// the user's, and no link laid by someone else leads the change into a file of another.
class TestDateibesitz : public QObject {
    Q_OBJECT
private slots:
    void init();

    void replacedFileKeepsOwnerGroupAndMode_data();
    void replacedFileKeepsOwnerGroupAndMode();
    void newFilesGoToTheFoldersOwner();
    void linkFollowedOnlyToAFileOfItsOwner_data();
    void linkFollowedOnlyToAFileOfItsOwner();
    void linkToNoFileMakesNone();
};

namespace {

// Plain numbers do here, as chown needs no account behind them. They differ from 0 and from each
// other, so an owner and group that got swapped would show.
constexpr uid_t nutzer = 4242;
constexpr gid_t gruppe = 4343;

// Looks at the path itself and does not follow a link. A path that cannot be read comes back as
// zeros, which looks like owner root with mode 0.
struct stat statvon(const QString& pfad) {
    struct stat st {};
    ::lstat(QFile::encodeName(pfad).constData(), &st);
    return st;
}

QList<einstellungen::Aenderung> annasatz(const QString& vorname) {
    return {{u"Anna|Stamm"_s, u"leer"_s}, {u"Anna|Txtvorname"_s, vorname}};
}

} // namespace

// Qt Test runs this before each test function and again for each data row; a skip here keeps the
// test body from running.
void TestDateibesitz::init() {
    if (::geteuid() != 0)
        QSKIP("files of other owners need root (CI runs as root)");
    testdatenleeren();
    // The link tests fill these two folders. A link left over from an earlier row would make
    // symlink fail, as it does not overwrite.
    QDir(testheim() + u"/ziel"_s).removeRecursively();
    QDir(testheim() + u"/kette"_s).removeRecursively();
}

void TestDateibesitz::replacedFileKeepsOwnerGroupAndMode_data() {
    QTest::addColumn<uint>("besitzer");
    QTest::addColumn<uint>("gruppe");
    QTest::addColumn<uint>("modus");
    QTest::newRow("another user's private file") << uint(nutzer) << uint(gruppe) << 0600u;
    QTest::newRow("another user's, the group may read") << uint(nutzer) << uint(gruppe) << 0640u;
    QTest::newRow("another user's in root's group") << uint(nutzer) << 0u << 0644u;
    // Mode 0664 carries the group's write bit, which a common umask of 022 would strip from a
    // newly created file, so it has to be set on purpose.
    QTest::newRow("root's, another group may write") << 0u << uint(gruppe) << 0664u;
}

void TestDateibesitz::replacedFileKeepsOwnerGroupAndMode() {
    QFETCH(uint, besitzer);
    QFETCH(uint, gruppe);
    QFETCH(uint, modus);
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    const QByteArray datei = QFile::encodeName(speicher.pfad());
    QCOMPARE(::chown(datei.constData(), besitzer, gruppe), 0);
    QCOMPARE(::chmod(datei.constData(), modus), 0);
    const ino_t vorher = statvon(speicher.pfad()).st_ino;

    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"xyz"_s)), Schreiben::gespeichert);
    const struct stat nachher = statvon(speicher.pfad());
    // A new inode number shows that the file was replaced, not rewritten in place; only then do
    // the owner, group and mode below have to be carried over.
    QVERIFY(nachher.st_ino != vorher);
    QCOMPARE(uint(nachher.st_uid), besitzer);
    QCOMPARE(uint(nachher.st_gid), gruppe);
    // The mask drops the file type bits: 0100600 becomes 0600.
    QCOMPARE(uint(nachher.st_mode & 07777), modus);
    QCOMPARE(spielliste::satzlesen(speicher, u"Anna"_s)->value(u"Txtvorname"_s), u"xyz"_s);
    // No temporary file may remain beside the settings and their lock.
    QCOMPARE(dateienim(QFileInfo(speicher.pfad()).absolutePath()),
             (QStringList{u"Fortolan.conf"_s, u"Fortolan.conf.lock"_s}));
}

void TestDateibesitz::newFilesGoToTheFoldersOwner() {
    // The user's configuration folder, without Fortolan's folder in it yet.
    const QString konfig = testheim() + u"/config"_s;
    // Has to come before the first save, which makes the folder, the settings file and the lock
    // checked below.
    QCOMPARE(::chown(QFile::encodeName(konfig).constData(), nutzer, gruppe), 0);
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    for (const QString& pfad : {konfig + u"/Fortolan"_s, speicher.pfad(), speicher.sperrpfad()}) {
        const struct stat st = statvon(pfad);
        QCOMPARE(st.st_uid, nutzer);
        QCOMPARE(st.st_gid, gruppe);
    }
    QCOMPARE(statvon(speicher.pfad()).st_mode & 07777, 0644u);
}

void TestDateibesitz::linkFollowedOnlyToAFileOfItsOwner_data() {
    // The links from the settings file on, each by its owner; then the owner of the file the
    // last one points to; then which link is not followed (-1: none).
    QTest::addColumn<QList<int>>("verweise");
    QTest::addColumn<int>("dateibesitzer");
    QTest::addColumn<int>("abgelehnt");
    const int n = int(nutzer);
    QTest::newRow("the user's link to the user's file") << QList<int>{n} << n << -1;
    QTest::newRow("root's link to root's file") << QList<int>{0} << 0 << -1;
    QTest::newRow("the user's link to root's file") << QList<int>{n} << 0 << 0;
    QTest::newRow("root's link to the user's file") << QList<int>{0} << n << 0;
    QTest::newRow("two links of the file's owner") << QList<int>{n, n} << n << -1;
    // The file is root's, so link 0, also root's, is followed; link 1 belongs to 4242 and is
    // refused, hence index 1.
    QTest::newRow("another owner's link in a chain") << QList<int>{0, n} << 0 << 1;
}

void TestDateibesitz::linkFollowedOnlyToAFileOfItsOwner() {
    QFETCH(QList<int>, verweise);
    QFETCH(int, dateibesitzer);
    QFETCH(int, abgelehnt);
    einstellungen::Speicher speicher;
    const QString ziel = testheim() + u"/ziel/Fortolan.conf"_s;
    const QByteArray inhalt = "[Liste]\nBert%7CStamm=leer\n";
    QVERIFY(QDir().mkpath(QFileInfo(ziel).absolutePath()));
    dateischreiben(ziel, inhalt);
    QCOMPARE(::chown(QFile::encodeName(ziel).constData(), uid_t(dateibesitzer), gruppe), 0);
    // The first link is the settings file; the others lie in a folder of their own and point on
    // by a relative path.
    QVERIFY(QDir().mkpath(QFileInfo(speicher.pfad()).absolutePath()));
    QVERIFY(QDir().mkpath(testheim() + u"/kette"_s));
    QStringList glieder{speicher.pfad()};
    // The folder must exist by now, since canonicalFilePath gives an empty string for a missing
    // one. The resolved path lets the reported link be compared as text.
    for (int k = 1; k < verweise.size(); ++k)
        glieder.append(QFileInfo(testheim() + u"/kette"_s).canonicalFilePath() + u"/glied%1"_s.arg(k));
    for (int k = 0; k < glieder.size(); ++k) {
        // With two links, the first points to glied1 by its full path and glied1 to the file by
        // the relative one. A single link points straight to the file.
        const QByteArray wohin = k + 1 < glieder.size() ? QFile::encodeName(glieder[k + 1])
                                 : k == 0               ? QFile::encodeName(ziel)
                                                        : QByteArray("../ziel/Fortolan.conf");
        const QByteArray glied = QFile::encodeName(glieder[k]);
        QCOMPARE(::symlink(wohin.constData(), glied.constData()), 0);
        // lchown changes the link's own owner; chown would go through it and change the file's.
        QCOMPARE(::lchown(glied.constData(), uid_t(verweise[k]), gruppe), 0);
    }

    const Schreiben schreiben = speicher.aendern(u"Liste"_s, annasatz(u"abc"_s));
    // A rename onto the link's path would have put a plain file in its place.
    QVERIFY(QFileInfo(speicher.pfad()).isSymLink());
    if (abgelehnt < 0) {
        QCOMPARE(schreiben, Schreiben::gespeichert);
        // The old entry must survive, with the new one after it. The bar in a key is stored as
        // %7C.
        QVERIFY(dateiinhalt(ziel).startsWith(inhalt));
        QVERIFY(dateiinhalt(ziel).contains("Anna%7CTxtvorname=abc"));
        QCOMPARE(statvon(ziel).st_uid, uid_t(dateibesitzer));
    } else {
        QCOMPARE(schreiben, Schreiben::fremderverweis);
        // The links sit in the same order as their owners in the row, so one index finds both.
        QCOMPARE(speicher.letzterausgang().verweis, glieder[abgelehnt]);
        QCOMPARE(dateiinhalt(ziel), inhalt);
        QCOMPARE(statvon(ziel).st_uid, uid_t(dateibesitzer));
        // A refused save leaves nothing new beside the target either.
        QCOMPARE(dateienim(QFileInfo(ziel).absolutePath()), QStringList{u"Fortolan.conf"_s});
    }
    // Every link is as it was.
    for (const QString& glied : std::as_const(glieder))
        QVERIFY(QFileInfo(glied).isSymLink());
}

void TestDateibesitz::linkToNoFileMakesNone() {
    // No file, no owner to match: a link that leads nowhere does not make one where it points
    // (the settings store itself already counts it as a file it cannot read).
    const QString ziel = testheim() + u"/ziel/neu.pdf"_s;
    const QString verweis = testheim() + u"/kette/Fortolan.pdf"_s;
    QVERIFY(QDir().mkpath(QFileInfo(ziel).absolutePath()));
    QVERIFY(QDir().mkpath(QFileInfo(verweis).absolutePath()));
    QVERIFY(QFile::link(ziel, verweis));
    QCOMPARE(::lchown(QFile::encodeName(verweis).constData(), nutzer, gruppe), 0);
    const sicherschreiben::Ersetzung e = sicherschreiben::ersetzen(verweis, "%PDF-1.4\n");
    QCOMPARE(e.art, sicherschreiben::Ersetzung::Art::fremderverweis);
    QCOMPARE(e.verweis, verweis);
    QCOMPARE(dateienim(QFileInfo(ziel).absolutePath()), QStringList{});
    QCOMPARE(dateienim(QFileInfo(verweis).absolutePath()), QStringList{u"Fortolan.pdf"_s});
}

FORTOLAN_KERNTEST_MAIN(TestDateibesitz)
#include "tst_dateibesitz.moc"
