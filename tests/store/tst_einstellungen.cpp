/*
 * Checks how einstellungen::Speicher reads and changes the settings file, and how the spielliste
 * functions derive games and records from it. The usual path is to put the file into some state,
 * pass aendern() a list of changes for the group "Liste", compare the outcome it returns, and then
 * compare the file's bytes and the names beside it. A change without a value removes its key.
 * Where a change is refused, the file must stay byte for byte as it was. Cases with a full or
 * read-only disk run on a Kleinplatte, and those that involve waiting put a Testuhr in place of
 * the shared clock and take it out again at the end.
 */
#include "dateien.h"
#include "fremdsperre.h"
#include "kleinplatte.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using Schreiben = einstellungen::Speicher::Schreiben;

class TestEinstellungen : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void missingFileIsEmptyAndStaysMissing();
    void changesGoToTheUsersConfigurationFile();
    void allChangesInOneWrite();
    void unreadableFileIsNeverOverwritten_data();
    void unreadableFileIsNeverOverwritten();
    void unreadableAgainAfterAReadIsToldAgain();
    void fullDiskLeavesFileAsItWas();
    void readOnlyFolderLeavesFileAsItWas();
    void readOnlyFileIsNotReplaced();
    void linkedFileIsWrittenThroughTheLink();
    void gamesAndRecordsFromTheFile();
    void sameDataIgnoresStammAndCreationDate();
    void lineThatCannotBeReadRefusesTheChange_data();
    void lineThatCannotBeReadRefusesTheChange();
    void openQuoteAfterTheGroupHoldsNothingBack();
    void storeGivesUpOnALockHeldElsewhere();
    void lockThatCannotBeMadeStillLetsRead();
    void copiesLeftBesideAreRemoved();
    void copiesStayWhileAWriterHoldsTheLock();
    void copiesBesideALinkedFileAreRemoved();
};

namespace {

// Builds the changes for one game's record, with keys made of game name, bar and field. Only the
// first name varies, so a test can tell a second store from the first, and "Köln" sends a
// character beyond ASCII through the file's encoding.
QList<einstellungen::Aenderung> annasatz(const QString& vorname) {
    return {{u"Anna|Stamm"_s, u"leer"_s},
            {u"Anna|Txtvorname"_s, vorname},
            {u"Anna|Txtbasiszahl"_s, u"618"_s},
            {u"Anna|Txtgeburtsort"_s, u"Köln"_s}};
}

} // namespace

void TestEinstellungen::missingFileIsEmptyAndStaysMissing() {
    einstellungen::Speicher speicher;
    QSignalSpy fehler(&speicher, &einstellungen::Speicher::lesefehler);
    // An empty list is not the same as no value: a missing file counts as readable and empty,
    // while an unreadable one gives no value at all.
    QCOMPARE(speicher.abschnitt(u"Liste"_s),
             std::optional<QList<inidatei::Eintrag>>(QList<inidatei::Eintrag>{}));
    // Removing what is not there writes nothing.
    QCOMPARE(speicher.aendern(u"Liste"_s, {{u"Anna|Stamm"_s, std::nullopt}}), Schreiben::gespeichert);
    QVERIFY(!QFile::exists(speicher.pfad()));
    // A missing file is no read error, so the signal must not have been sent.
    QCOMPARE(fehler.size(), 0);
}

void TestEinstellungen::changesGoToTheUsersConfigurationFile() {
    einstellungen::Speicher speicher;
    // The test home takes the place of the user's configuration folder, and the expected path is
    // the one QSettings derives from organisation and application name.
    QCOMPARE(speicher.pfad(), testheim() + u"/config/Fortolan/Fortolan.conf"_s);
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    // Where QSettings of earlier versions kept it, and readable by it.
    QSettings qt(QSettings::NativeFormat, QSettings::UserScope, u"Fortolan"_s, u"Fortolan"_s);
    QCOMPARE(qt.fileName(), speicher.pfad());
    // QSettings is the second reader here: it has to decode the key, whose bar is stored as %7C,
    // and the umlaut in the value below.
    QCOMPARE(qt.value(u"Liste/Anna|Txtvorname"_s).toString(), u"abc"_s);
    QCOMPARE(qt.value(u"Liste/Anna|Txtgeburtsort"_s).toString(), u"Köln"_s);
    // A new file may be read by others as QSettings made it, and written by its owner only.
    QCOMPARE(QFile::permissions(speicher.pfad()) & (QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // Together with the check above, mode 0644 passes, while 0664 and 0600 do not.
    QVERIFY(QFile::permissions(speicher.pfad()) & QFileDevice::ReadOther);
}

void TestEinstellungen::allChangesInOneWrite() {
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    const QFileInfo vorher(speicher.pfad());
    // The inode number tells replacing from rewriting. A file written in place keeps its number;
    // one renamed over the old file brings its own, and it differs because both exist for a moment
    // side by side.
    const auto inode = [](const QString& pfad) {
        struct stat s {};
        ::stat(QFile::encodeName(pfad).constData(), &s);
        return s.st_ino;
    };
    const auto altinode = inode(speicher.pfad());
    // A new file takes the old one's place in one step: never a file with half the record.
    QCOMPARE(speicher.aendern(u"Liste"_s, {{u"Anna|Txtvorname"_s, u"Marca"_s},
                                           {u"Anna|Txtbasiszahl"_s, u"816"_s},
                                           {u"Anna|Txtgeburtsort"_s, std::nullopt}}),
             Schreiben::gespeichert);
    QVERIFY(inode(speicher.pfad()) != altinode);
    const auto satz = spielliste::satzlesen(speicher, u"Anna"_s);
    QVERIFY(satz);
    // The record's keys come without the "Anna|" in front. "Stamm" was not among the changes and
    // stays, and the birthplace, changed to no value, is gone.
    QCOMPARE(*satz,
             (spielliste::Satz{
                 {u"Stamm"_s, u"leer"_s}, {u"Txtvorname"_s, u"Marca"_s}, {u"Txtbasiszahl"_s, u"816"_s}}));
    // Nothing is left beside it but the lock file, which stays.
    QCOMPARE(QDir(vorher.absolutePath()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"Fortolan.conf"_s, u"Fortolan.conf.lock"_s}));
}

void TestEinstellungen::unreadableFileIsNeverOverwritten_data() {
    QTest::addColumn<QString>("art");
    QTest::newRow("a folder") << u"ordner"_s;
    QTest::newRow("a pipe") << u"pipe"_s;
    QTest::newRow("larger than any settings file") << u"riesig"_s;
}

void TestEinstellungen::unreadableFileIsNeverOverwritten() {
    QFETCH(QString, art);
    einstellungen::Speicher speicher;
    // The object is put in place by hand in this test, so its folder has to be made first.
    QDir().mkpath(QFileInfo(speicher.pfad()).absolutePath());
    if (art == u"ordner"_s) {
        QVERIFY(QDir().mkpath(speicher.pfad()));
    } else if (art == u"pipe"_s) {
        // A plain read of a pipe would wait for a writer; the store has to refuse it instead.
        QCOMPARE(::mkfifo(QFile::encodeName(speicher.pfad()).constData(), 0644), 0);
    } else {
        QFile f(speicher.pfad());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte above the limit is the smallest size that must be refused. resize() sets the
        // length without the test writing that much data.
        QVERIFY(f.resize(einstellungen::hoechstgroesse + 1));
    }
    QSignalSpy fehler(&speicher, &einstellungen::Speicher::lesefehler);
    QVERIFY(!speicher.abschnitt(u"Liste"_s));
    QVERIFY(!speicher.lesbar());
    // The third failing access in a row, after abschnitt() and lesbar(), and still only one signal
    // is expected for all of them.
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::unlesbar);
    // Told once, not for every read.
    QCOMPARE(fehler.size(), 1);
    QCOMPARE(fehler.first().first().toString(), speicher.pfad());
    // Told again when an action asks for it.
    speicher.erneutmelden();
    // Two more failing accesses follow erneutmelden(), yet the count goes from 1 to 2 only: the
    // call allows one further message, not one for each access.
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::unlesbar);
    QVERIFY(!speicher.lesbar());
    QCOMPARE(fehler.size(), 2);
    // The object must still be what was put there. A folder or a pipe is no regular file, and a
    // file written anew with these four keys would be far smaller than 1000 bytes.
    QVERIFY(!QFileInfo(speicher.pfad()).isFile() || QFileInfo(speicher.pfad()).size() > 1000);
}

void TestEinstellungen::unreadableAgainAfterAReadIsToldAgain() {
    einstellungen::Speicher speicher;
    QSignalSpy fehler(&speicher, &einstellungen::Speicher::lesefehler);
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    const QString beiseite = speicher.pfad() + u".beiseite"_s;
    // Each round swaps the good file for a folder and back. Two failing reads in a round give one
    // signal, so the count equals the number of the round.
    for (int mal = 1; mal <= 2; ++mal) {
        QVERIFY(QFile::rename(speicher.pfad(), beiseite));
        QVERIFY(QDir().mkpath(speicher.pfad()));
        QVERIFY(!speicher.lesbar());
        QVERIFY(!speicher.lesbar());
        QCOMPARE(fehler.size(), mal);
        QVERIFY(QDir(speicher.pfad()).removeRecursively());
        QVERIFY(QFile::rename(beiseite, speicher.pfad()));
        // This successful read is part of the test: it ends the first failure, so the next one is
        // told again without erneutmelden().
        QVERIFY(speicher.lesbar());
    }
}

void TestEinstellungen::fullDiskLeavesFileAsItWas() {
    if (!Kleinplatte::bereit())
        QSKIP("no mount namespace: the full-disk case needs a small file system of its own");
    Kleinplatte platte(testheim() + u"/klein"_s, 64 * 1024);
    QVERIFY(platte.eingehaengt());
    einstellungen::Speicher speicher(platte.ordner() + u"/Fortolan/Fortolan.conf"_s);
    QList<einstellungen::Aenderung> viele;
    // Twenty entries give the file a content of known size, so that a loss can be seen from the
    // number of games further down.
    for (int n = 0; n < 20; ++n)
        viele.append({u"Spiel %1|Stamm"_s.arg(n), u"leer"_s});
    QCOMPARE(speicher.aendern(u"Liste"_s, viele), Schreiben::gespeichert);
    const QByteArray vorher = dateiinhalt(speicher.pfad());
    // The disk is filled after the first store, so the file and its lock exist and only the new
    // copy finds no room.
    QVERIFY(platte.fuellen());

    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::nichtgeschrieben);
    QCOMPARE(dateiinhalt(speicher.pfad()), vorher);
    // Still the twenty games and no "Anna": the failed change is visible neither in part nor as a
    // whole.
    QCOMPARE(spielliste::spielelesen(speicher)->size(), 20);
    // The copy that could not be finished must be cleared away too. On a full disk it would go on
    // taking up room.
    QCOMPARE(QDir(platte.ordner() + u"/Fortolan"_s).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"Fortolan.conf"_s, u"Fortolan.conf.lock"_s}));
}

void TestEinstellungen::readOnlyFolderLeavesFileAsItWas() {
    if (!Kleinplatte::bereit())
        QSKIP("no mount namespace: the read-only case needs a small file system of its own");
    Kleinplatte platte(testheim() + u"/klein"_s, 64 * 1024);
    QVERIFY(platte.eingehaengt());
    einstellungen::Speicher speicher(platte.ordner() + u"/Fortolan/Fortolan.conf"_s);
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    const QByteArray vorher = dateiinhalt(speicher.pfad());
    QVERIFY(platte.nurlesen(true));
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"xyz"_s)), Schreiben::nichtgeschrieben);
    QCOMPARE(dateiinhalt(speicher.pfad()), vorher);
    // Reading has to go on working on a disk that allows no writing.
    QCOMPARE(spielliste::satzlesen(speicher, u"Anna"_s)->value(u"Txtvorname"_s), u"abc"_s);
    QVERIFY(platte.nurlesen(false));
}

void TestEinstellungen::readOnlyFileIsNotReplaced() {
    // A user who marked the file read-only keeps it as it is, however the folder is set.
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    const QByteArray vorher = dateiinhalt(speicher.pfad());
    // Sets mode 0440, which is 0x4040 in Qt's flags; the mask 0x7077 further down drops the user
    // bits 0x0700. Putting a new file in place of the old one needs write permission on the folder
    // only, so the store has to look at the file's own permissions to refuse.
    QVERIFY(QFile::setPermissions(speicher.pfad(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"xyz"_s)), Schreiben::nichtgeschrieben);
    QCOMPARE(dateiinhalt(speicher.pfad()), vorher);
    // Owner, group and others; the bits of the user running the test are left out.
    QCOMPARE(QFileInfo(speicher.pfad()).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    QCOMPARE(QDir(QFileInfo(speicher.pfad()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"Fortolan.conf"_s, u"Fortolan.conf.lock"_s}));
}

void TestEinstellungen::linkedFileIsWrittenThroughTheLink() {
    // Settings kept elsewhere and linked in: the link stays, the file it points to gets the change.
    einstellungen::Speicher speicher;
    const QString woanders = testheim() + u"/woanders/Fortolan.conf"_s;
    QVERIFY(QDir().mkpath(QFileInfo(woanders).absolutePath()));
    // The folder for the link has to exist as well, since the store has not written anything there
    // yet.
    QVERIFY(QDir().mkpath(QFileInfo(speicher.pfad()).absolutePath()));
    {
        QFile f(woanders);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // %7C is the encoded bar, so this line holds the key "Bert|Stamm".
        QVERIFY(f.write("[Liste]\nBert%7CStamm=leer\n") > 0);
    }
    QVERIFY(QFile::link(woanders, speicher.pfad()));
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    // Renaming a new file onto the link's path would put a plain file in place of the link and
    // leave the file it points to unchanged. This check and the two on its content below rule that
    // out.
    QVERIFY(QFileInfo(speicher.pfad()).isSymLink());
    QCOMPARE(QFileInfo(speicher.pfad()).symLinkTarget(), woanders);
    QCOMPARE(spielliste::satzlesen(speicher, u"Anna"_s)->value(u"Txtvorname"_s), u"abc"_s);
    QVERIFY(dateiinhalt(woanders).contains("Bert%7CStamm=leer"));
    QVERIFY(dateiinhalt(woanders).contains("Anna%7CTxtvorname=abc"));
}

void TestEinstellungen::gamesAndRecordsFromTheFile() {
    einstellungen::Speicher speicher;
    // The keys are chosen for their edge cases. "Zeta" has no "Stamm" and is a game all the same,
    // while "|Stamm", without a name, and "Stamm", without a bar, give no game.
    QCOMPARE(speicher.aendern(u"Liste"_s, {{u"beta|Stamm"_s, u"leer"_s},
                                           {u"Zeta|Txtvorname"_s, u"z"_s},
                                           {u"Alpha|Stamm"_s, u"leer"_s},
                                           {u"Annabell|Stamm"_s, u"leer"_s},
                                           {u"Alpha|Txtvorname"_s, u"a"_s},
                                           {u"|Stamm"_s, u"leer"_s},
                                           {u"Stamm"_s, u"leer"_s}}),
             Schreiben::gespeichert);
    // Sorted by character code, not by alphabet: capitals come first, so "beta" follows "Zeta".
    QCOMPARE(*spielliste::spielelesen(speicher),
             (QStringList{u"Alpha"_s, u"Annabell"_s, u"Zeta"_s, u"beta"_s}));
    QCOMPARE(*spielliste::satzlesen(speicher, u"Alpha"_s),
             (spielliste::Satz{{u"Stamm"_s, u"leer"_s}, {u"Txtvorname"_s, u"a"_s}}));
    // An unknown game gives an empty record, not a missing value, and picks up nothing from
    // "Annabell".
    QCOMPARE(*spielliste::satzlesen(speicher, u"Anna"_s), spielliste::Satz{});

    // Deleting a game removes its keys only, not those of a game whose name begins alike.
    const auto eintraege = speicher.abschnitt(u"Liste"_s);
    // loeschaenderungen() only works out the changes from the entries just read; the keys are
    // removed by aendern(), in one store.
    QCOMPARE(speicher.aendern(u"Liste"_s, spielliste::loeschaenderungen(*eintraege, u"Alpha"_s)),
             Schreiben::gespeichert);
    QCOMPARE(*spielliste::spielelesen(speicher), (QStringList{u"Annabell"_s, u"Zeta"_s, u"beta"_s}));
}

void TestEinstellungen::sameDataIgnoresStammAndCreationDate() {
    const spielliste::Satz a{{u"Stamm"_s, u"leer"_s}, {u"Txtvorname"_s, u"Mara"_s}};
    spielliste::Satz b{{u"Txtvorname"_s, u"Mara"_s}, {u"erstelldat"_s, u"15.12.2026"_s}};
    // The records differ in two fields, "Stamm" in one and "erstelldat" in the other, and neither
    // counts. Any other field does, even if only one side has it, as the added hair colour shows.
    QVERIFY(spielliste::gleichedaten(a, b));
    b.insert(u"Comhaarfarbe"_s, u"Blond"_s);
    QVERIFY(!spielliste::gleichedaten(a, b));
    QVERIFY(!spielliste::gleichedaten(a, {{u"Txtvorname"_s, u"Marca"_s}}));
}

void TestEinstellungen::lineThatCannotBeReadRefusesTheChange_data() {
    QTest::addColumn<QByteArray>("inhalt");
    // The line is counted from 1 over the whole file, with comments and blank lines included, so
    // that it matches what an editor shows.
    QTest::addColumn<int>("zeile");
    QTest::newRow("open quote in the group's last key")
        << QByteArray("[Liste]\nBert%7CStamm=leer\nBert%7CTxtvorname=\"Bert\n") << 3;
    // Comment 1, blank 2, group 3, "Stamm" 4, open quote 5.
    QTest::newRow("CR LF lines with a comment and a blank line before")
        << QByteArray("; von Hand\r\n\r\n[Liste]\r\nBert%7CStamm=leer\r\nBert%7CTxtvorname=\"Bert\r\n") << 5;
    QTest::newRow("lines ended by CR alone")
        << QByteArray("[Liste]\rBert%7CTxtvorname=\"Bert\rBert%7CStamm=leer\r") << 2;
    QTest::newRow("backslash at the very end")
        << QByteArray("[Liste]\nBert%7CStamm=leer\nBert%7CTxtvorname=Bert\\") << 3;
    QTest::newRow("open quote in the group before runs over it")
        << QByteArray("[Produkt]\nHersteller=\"Orbanta\n\n[Liste]\nBert%7CStamm=leer\n") << 2;
    // The mark in front must neither hide the group's heading nor shift the count.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[Liste]\nBert%7CStamm=\"leer\n") << 2;
}

void TestEinstellungen::lineThatCannotBeReadRefusesTheChange() {
    QFETCH(QByteArray, inhalt);
    QFETCH(int, zeile);
    einstellungen::Speicher speicher;
    dateischreiben(speicher.pfad(), inhalt);
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::zeilenfehler);
    // aendern() returns only the kind of outcome; the line belonging to it is kept in
    // letzterausgang() until the next change, which replaces it.
    QCOMPARE(speicher.letzterausgang().schreiben, Schreiben::zeilenfehler);
    QCOMPARE(speicher.letzterausgang().zeile, zeile);
    QCOMPARE(dateiinhalt(speicher.pfad()), inhalt);
    // The lock file is there although nothing was stored, and no copy lies beside it.
    QCOMPARE(dateienim(QFileInfo(speicher.pfad()).absolutePath()),
             (QStringList{u"Fortolan.conf"_s, u"Fortolan.conf.lock"_s}));
    // Mended by hand, the same change goes in.
    dateischreiben(speicher.pfad(), "[Liste]\nBert%7CStamm=leer\n");
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    QCOMPARE(speicher.letzterausgang().schreiben, Schreiben::gespeichert);
    QCOMPARE(*spielliste::spielelesen(speicher), (QStringList{u"Anna"_s, u"Bert"_s}));
}

void TestEinstellungen::openQuoteAfterTheGroupHoldsNothingBack() {
    // A broken line that no change reaches keeps its bytes; the change is stored before it.
    einstellungen::Speicher speicher;
    // The same open quote as in the refused rows, but in a group after "Liste": the entries of
    // "Liste" can all be read and end before it.
    dateischreiben(speicher.pfad(), "[Liste]\nBert%7CStamm=leer\n\n[Produkt]\nHersteller=\"Orbanta\n");
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    QCOMPARE(spielliste::satzlesen(speicher, u"Anna"_s)->value(u"Txtvorname"_s), u"abc"_s);
    QVERIFY(dateiinhalt(speicher.pfad()).endsWith("\n[Produkt]\nHersteller=\"Orbanta\n"));
}

void TestEinstellungen::storeGivesUpOnALockHeldElsewhere() {
    Testuhr uhr;
    // Replaces the clock for the whole process, so the store's waiting advances uhr.jetzt and
    // takes no real time.
    Uhr::setzeinstanz(&uhr);
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    const QByteArray vorher = dateiinhalt(speicher.pfad());
    {
        // Stands for another writer and holds the lock until the end of this block; the store
        // after it must then succeed.
        Fremdsperre fremd(speicher.pfad() + u".lock"_s);
        QVERIFY(fremd.gehalten());
        const double anfang = uhr.jetzt;
        QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"xyz"_s)), Schreiben::belegt);
        // A few seconds of trying, not a wait for ever.
        QVERIFY(uhr.jetzt - anfang >= 1.0);
        QVERIFY(uhr.jetzt - anfang <= 10.0);
        QCOMPARE(dateiinhalt(speicher.pfad()), vorher);
        // Reading needs no lock.
        QCOMPARE(spielliste::satzlesen(speicher, u"Anna"_s)->value(u"Txtvorname"_s), u"abc"_s);
        // Nothing to change asks for no lock either.
        QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::gespeichert);
    }
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"xyz"_s)), Schreiben::gespeichert);
    QCOMPARE(spielliste::satzlesen(speicher, u"Anna"_s)->value(u"Txtvorname"_s), u"xyz"_s);
    // The clock is a local variable of this test, so the pointer to it must not stay behind for
    // the tests that follow.
    Uhr::setzeinstanz(nullptr);
}

void TestEinstellungen::lockThatCannotBeMadeStillLetsRead() {
    if (!Kleinplatte::bereit())
        QSKIP("no mount namespace: the read-only case needs a small file system of its own");
    Kleinplatte platte(testheim() + u"/klein"_s, 64 * 1024);
    QVERIFY(platte.eingehaengt());
    Testuhr uhr;
    Uhr::setzeinstanz(&uhr);
    // A file an earlier version wrote: no lock file beside it, and none can be made now.
    einstellungen::Speicher speicher(platte.ordner() + u"/Fortolan/Fortolan.conf"_s);
    // Written directly and not through the store, because aendern() would have left a lock file
    // beside it.
    dateischreiben(speicher.pfad(), "[Liste]\nBert%7CStamm=leer\n");
    QVERIFY(platte.nurlesen(true));
    QCOMPARE(*spielliste::spielelesen(speicher), QStringList{u"Bert"_s});
    // The outcome is nichtgeschrieben and not belegt: no one else holds the lock, it just cannot
    // be made.
    QCOMPARE(speicher.aendern(u"Liste"_s, annasatz(u"abc"_s)), Schreiben::nichtgeschrieben);
    QCOMPARE(dateiinhalt(speicher.pfad()), QByteArray("[Liste]\nBert%7CStamm=leer\n"));
    // The failed attempt leaves nothing new, neither a lock file nor a copy.
    QCOMPARE(dateienim(platte.ordner() + u"/Fortolan"_s), QStringList{u"Fortolan.conf"_s});
    QVERIFY(platte.nurlesen(false));
    Uhr::setzeinstanz(nullptr);
}

namespace {

// Beside the settings file: copies a killed writer left, and files that only look alike.
// Six small letters are a word of the user's: a backup of the file is kept.
const QStringList reste{u"Fortolan.conf.AbC123"_s, u"Fortolan.conf.x9Y8z7"_s, u"Fortolan.conf.qwertZ"_s,
                        u"Fortolan.conf.abc123"_s};
// Each name misses the pattern in one way: another file's name, a dash, five or seven characters
// instead of six, no dot before them, or six small letters as in "backup". One capital or digit
// among the six is enough to count as a copy, as "qwertZ" and "abc123" above show.
const QStringList andere{u"Andere.conf.AbC123"_s,   u"Fortolan.conf"_s,         u"Fortolan.conf.AbC-12"_s,
                         u"Fortolan.conf.AbC12"_s,  u"Fortolan.conf.AbC1234"_s, u"Fortolan.conf.lock"_s,
                         u"Fortolan.confAbC1234"_s, u"Fortolan.conf.backup"_s,  u"Fortolan.conf.sicher"_s,
                         u"Fortolan.conf.kopien"_s};

// List comparison depends on the order, so names joined from several lists have to be sorted
// before they are compared with a folder listing.
QStringList sortiert(QStringList namen) {
    namen.sort();
    return namen;
}

} // namespace

void TestEinstellungen::copiesLeftBesideAreRemoved() {
    einstellungen::Speicher speicher;
    const QString ordner = QFileInfo(speicher.pfad()).absolutePath();
    // The settings file and its lock are among these names too, so the cleaning runs beside a file
    // in normal use.
    for (const QString& name : reste + andere)
        dateischreiben(ordner + u'/' + name, "[Liste]\nAnna%7CTxtvorname=abc\n");
    // A link, a folder and a pipe of such a name are none of a writer's copies.
    const QString woanders = testheim() + u"/woanders.conf"_s;
    dateischreiben(woanders, "bleibt");
    // "LnK123", "Dir123" and "Fif123" all fit the pattern by name, so only the kind of the entry
    // can save them.
    QVERIFY(QFile::link(woanders, ordner + u"/Fortolan.conf.LnK123"_s));
    QVERIFY(QDir().mkpath(ordner + u"/Fortolan.conf.Dir123"_s));
    QCOMPARE(::mkfifo(QFile::encodeName(ordner + u"/Fortolan.conf.Fif123"_s).constData(), 0644), 0);

    speicher.resteentfernen();
    QCOMPARE(dateienim(ordner),
             sortiert(andere + QStringList{u"Fortolan.conf.Dir123"_s, u"Fortolan.conf.Fif123"_s,
                                           u"Fortolan.conf.LnK123"_s}));
    // The link itself stays, and the file it leads to keeps its content.
    QCOMPARE(dateiinhalt(woanders), QByteArray("bleibt"));
    QCOMPARE(dateiinhalt(speicher.pfad()), QByteArray("[Liste]\nAnna%7CTxtvorname=abc\n"));
}

void TestEinstellungen::copiesStayWhileAWriterHoldsTheLock() {
    einstellungen::Speicher speicher;
    const QString ordner = QFileInfo(speicher.pfad()).absolutePath();
    for (const QString& name : reste + andere)
        dateischreiben(ordner + u'/' + name, "[Liste]\n");
    {
        Fremdsperre schreiber(speicher.sperrpfad());
        QVERIFY(schreiber.gehalten());
        // While the lock is held, a copy may be the one its writer is about to put in place, so
        // nothing is removed.
        speicher.resteentfernen();
        QCOMPARE(dateienim(ordner), sortiert(reste + andere));
    }
    // The same call after the lock is released clears the copies, so it was the lock alone that
    // held them back.
    speicher.resteentfernen();
    QCOMPARE(dateienim(ordner), sortiert(andere));
}

void TestEinstellungen::copiesBesideALinkedFileAreRemoved() {
    // Through a link the copies are made beside the file it leads to.
    einstellungen::Speicher speicher;
    const QString woanders = testheim() + u"/verlegt/echt.conf"_s;
    dateischreiben(woanders, "[Liste]\n");
    // The pattern follows the name of the file the link leads to, "echt.conf", and not the name of
    // the link. "notiz" has five small letters and does not fit.
    dateischreiben(woanders + u".Qw3rTy"_s, "[Liste]\n");
    dateischreiben(woanders + u".notiz"_s, "bleibt");
    QVERIFY(QDir().mkpath(QFileInfo(speicher.pfad()).absolutePath()));
    QVERIFY(QFile::link(woanders, speicher.pfad()));
    speicher.resteentfernen();
    // The listing also shows that no lock file is made beside the linked file.
    QCOMPARE(dateienim(QFileInfo(woanders).absolutePath()),
             (QStringList{u"echt.conf"_s, u"echt.conf.notiz"_s}));
    QVERIFY(QFileInfo(speicher.pfad()).isSymLink());
    QVERIFY(QDir(testheim() + u"/verlegt"_s).removeRecursively());
}

FORTOLAN_PLATTENTEST_MAIN(QCoreApplication, TestEinstellungen)
#include "tst_einstellungen.moc"
