/*
 * Checks how the installer copies one file and what it tells the user about the outcome. The tests
 * work at three levels: fehlerergebnis turns an error number into an outcome, dateiersetzen copies
 * real files, and dateikopieren adds the message boxes and the result kept in the Lauf object.
 * Before each data row init makes a new home with a source and a target folder and resets m_lauf,
 * so that no row depends on an earlier one. The box tests create a Testsystem and a Skriptmeldung
 * before they call dateikopieren, then read the recorded boxes from the latter.
 */
#include "installertest.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using icon::Kopierergebnis;
using icon::Kopierseite;

namespace {

// The end of the failure boxes. It stops before the web address, so a test appends the address it
// expects and the closing full stop.
const QString fusstext =
    u"\r\rWenn die Installation weiterhin nicht funktioniert, sollten Sie das gesamte Programm\r"
    u"neu installieren. Dieses finden Sie im Downloadbereich auf "_s;

// Must be called after init: the runtime folder follows XDG_RUNTIME_DIR, which each new Testheim
// sets, so a path kept from an earlier row would name a folder that is gone.
QString sperrpfad() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u"/Fortolan.lock"_s;
}

} // namespace

// The test tables store their cells by meta type, so both enums are declared for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(icon::Kopierergebnis)
Q_DECLARE_METATYPE(icon::Kopierseite)

class TestDateikopieren : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each data row, not just once per test function.
    void init();
    void cleanup() { m_heim.reset(); }

    void errorNumbersMapToOutcomes_data();
    void errorNumbersMapToOutcomes();
    void copyReplacesWholeFile_data();
    void copyReplacesWholeFile();
    void refusedCopiesLeaveTargetAlone_data();
    void refusedCopiesLeaveTargetAlone();
    void writeProtectedFolderAsOrdinaryUser();
    void outcomesShowTheirBox_data();
    void outcomesShowTheirBox();
    void targetFolderMissingShowsCopyHint();
    void failureTextNamesSetWebAddress();
    void runningFortolanBlocksProgramFile_data();
    void runningFortolanBlocksProgramFile();

private:
    // Held by pointer so that init can make a new home for each row; destroying it deletes the
    // folder with everything the row left there.
    std::unique_ptr<Testheim> m_heim;
    QString m_quelle;
    QString m_ziel;
    // The run the copies belong to.
    icon::Lauf m_lauf;
};

// One test object serves all rows, so m_lauf has to be reset here; otherwise a failure noted in
// installiertok could reach the next row.
void TestDateikopieren::init() {
    m_heim = std::make_unique<Testheim>();
    m_quelle = m_heim->pfad() + u"/quelle"_s;
    m_ziel = m_heim->pfad() + u"/ziel"_s;
    QVERIFY(QDir().mkpath(m_quelle));
    QVERIFY(QDir().mkpath(m_ziel));
    m_lauf = {};
}

// The side matters as much as the number: ENOENT gives nichtgefunden for the source but
// fehlgeschlagen for the target, and EACCES gives fehlgeschlagen for the source but
// schreibgeschuetzt for the target.
void TestDateikopieren::errorNumbersMapToOutcomes_data() {
    QTest::addColumn<int>("fehlernummer");
    QTest::addColumn<Kopierseite>("seite");
    QTest::addColumn<Kopierergebnis>("erwartet");
    QTest::newRow("source missing") << ENOENT << Kopierseite::quelle << Kopierergebnis::nichtgefunden;
    QTest::newRow("source folder missing") << ENOTDIR << Kopierseite::quelle << Kopierergebnis::nichtgefunden;
    // open with O_NOFOLLOW reports a symbolic link as ELOOP, so a link counts as a source that is
    // not there.
    QTest::newRow("source is a link") << ELOOP << Kopierseite::quelle << Kopierergebnis::nichtgefunden;
    QTest::newRow("source unreadable") << EACCES << Kopierseite::quelle << Kopierergebnis::fehlgeschlagen;
    QTest::newRow("source read error") << EIO << Kopierseite::quelle << Kopierergebnis::fehlgeschlagen;
    QTest::newRow("no write permission") << EACCES << Kopierseite::ziel << Kopierergebnis::schreibgeschuetzt;
    QTest::newRow("operation not permitted")
        << EPERM << Kopierseite::ziel << Kopierergebnis::schreibgeschuetzt;
    QTest::newRow("read-only file system") << EROFS << Kopierseite::ziel << Kopierergebnis::schreibgeschuetzt;
    // Linux gives ETXTBSY when a program file is opened for writing while it is being executed.
    QTest::newRow("program file busy") << ETXTBSY << Kopierseite::ziel << Kopierergebnis::geoeffnet;
    QTest::newRow("target busy") << EBUSY << Kopierseite::ziel << Kopierergebnis::geoeffnet;
    QTest::newRow("disk full") << ENOSPC << Kopierseite::ziel << Kopierergebnis::fehlgeschlagen;
    QTest::newRow("quota") << EDQUOT << Kopierseite::ziel << Kopierergebnis::fehlgeschlagen;
    QTest::newRow("target is a folder") << EISDIR << Kopierseite::ziel << Kopierergebnis::fehlgeschlagen;
    QTest::newRow("target folder gone") << ENOENT << Kopierseite::ziel << Kopierergebnis::fehlgeschlagen;
    QTest::newRow("write error") << EIO << Kopierseite::ziel << Kopierergebnis::fehlgeschlagen;
}

// Passes the numbers in directly, so cases such as a full disk or a quota need no such disk.
void TestDateikopieren::errorNumbersMapToOutcomes() {
    QFETCH(int, fehlernummer);
    QFETCH(Kopierseite, seite);
    QFETCH(Kopierergebnis, erwartet);
    QCOMPARE(icon::fehlerergebnis(fehlernummer, seite), erwartet);
}

void TestDateikopieren::copyReplacesWholeFile_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("rechte");
    QTest::addColumn<bool>("altedatei");
    QTest::addColumn<bool>("altistlink");
    QTest::newRow("new program file") << QByteArray("#!/bin/sh\nexit 0\n") << 0755 << false << false;
    QTest::newRow("replaces an older file") << QByteArray("neu") << 0644 << true << false;
    QTest::newRow("empty file") << QByteArray() << 0644 << true << false;
    // 204807 bytes, an odd number, so a copy in pieces of any even size ends with a partly filled
    // one. With pieces of 64 KiB that would be three full ones and 8199 bytes.
    QTest::newRow("larger than one buffer") << QByteArray(200 * 1024 + 7, 'f') << 0755 << true << false;
    // The link itself is replaced; what it points to stays as it was.
    QTest::newRow("old target is a link") << QByteArray("neu") << 0755 << false << true;
}

// Sets up the source and, depending on the row, an old file or a link at the target, then checks
// content, permissions and the folder's entries after the copy.
void TestDateikopieren::copyReplacesWholeFile() {
    QFETCH(QByteArray, inhalt);
    QFETCH(int, rechte);
    QFETCH(bool, altedatei);
    QFETCH(bool, altistlink);
    const QString quelle = m_quelle + u"/Fortolan"_s;
    const QString ziel = m_ziel + u"/Fortolan"_s;
    dateischreiben(quelle, inhalt);
    // Set explicitly because the umask has a say in the permissions of a newly written file, and
    // the check below wants an exact value.
    QCOMPARE(::chmod(QFile::encodeName(quelle).constData(), static_cast<mode_t>(rechte)), 0);
    // The old text has 29 bytes and "neu" has 3, so a copy that wrote over the old file without
    // cutting it would leave 26 old bytes and fail the comparison.
    if (altedatei)
        dateischreiben(ziel, "alt und etwas laenger als neu");
    // Lies outside the target folder, so that the list of entries below shows nothing but the
    // target itself.
    const QString anderswo = m_heim->pfad() + u"/anderswo"_s;
    if (altistlink) {
        dateischreiben(anderswo, "anderswo");
        QVERIFY(QFile::link(anderswo, ziel));
    }

    QCOMPARE(icon::dateiersetzen(quelle, ziel), Kopierergebnis::erfolg);
    QCOMPARE(dateilesen(ziel), inhalt);
    // Comes before stat, which follows links: only once the target is known to be no link do the
    // permissions read there belong to it.
    QVERIFY(!QFileInfo(ziel).isSymLink());
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(ziel).constData(), &info), 0);
    // The mask drops the file type bits: 0100755 & 0777 is 0755.
    QCOMPARE(static_cast<int>(info.st_mode & 0777), rechte);
    // No temporary file is left beside it.
    QCOMPARE(eintraege(m_ziel), QStringList{u"Fortolan"_s});
    // Had the copy written through the link, this file would now hold "neu".
    if (altistlink)
        QCOMPARE(dateilesen(anderswo), QByteArray("anderswo"));
}

// quellart and zielart name what stands at each path before the copy. A link, a folder and a pipe
// count as not found although something of that name exists: only a regular file is a source.
void TestDateikopieren::refusedCopiesLeaveTargetAlone_data() {
    QTest::addColumn<QString>("quellart");
    QTest::addColumn<QString>("zielart");
    QTest::addColumn<Kopierergebnis>("erwartet");
    QTest::newRow("source missing") << u"fehlt"_s << u"datei"_s << Kopierergebnis::nichtgefunden;
    QTest::newRow("source is a link") << u"link"_s << u"datei"_s << Kopierergebnis::nichtgefunden;
    QTest::newRow("source is a folder") << u"ordner"_s << u"datei"_s << Kopierergebnis::nichtgefunden;
    // Opening a pipe for reading normally waits for a writer. None comes here, so a copy that
    // simply opened the source would hang instead of returning.
    QTest::newRow("source is a named pipe") << u"pipe"_s << u"datei"_s << Kopierergebnis::nichtgefunden;
    QTest::newRow("target name is a folder") << u"datei"_s << u"ordner"_s << Kopierergebnis::fehlgeschlagen;
    QTest::newRow("target folder missing") << u"datei"_s << u"ohneordner"_s << Kopierergebnis::fehlgeschlagen;
}

void TestDateikopieren::refusedCopiesLeaveTargetAlone() {
    QFETCH(QString, quellart);
    QFETCH(QString, zielart);
    QFETCH(Kopierergebnis, erwartet);
    const QString quelle = m_quelle + u"/de.fortolan.fortolan.desktop"_s;
    // Not const, as the row "ohneordner" moves the target into a folder that does not exist.
    QString ziel = m_ziel + u"/de.fortolan.fortolan.desktop"_s;
    const QString echt = m_heim->pfad() + u"/echt.desktop"_s;
    dateischreiben(echt, "[Desktop Entry]\n");
    // "fehlt" matches no branch, so for that row nothing is created at the source path.
    if (quellart == u"datei"_s)
        dateischreiben(quelle, "[Desktop Entry]\n");
    else if (quellart == u"link"_s)
        QVERIFY(QFile::link(echt, quelle));
    else if (quellart == u"ordner"_s)
        QVERIFY(QDir().mkdir(quelle));
    else if (quellart == u"pipe"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(quelle).constData(), 0644), 0);

    if (zielart == u"datei"_s)
        dateischreiben(ziel, "alt");
    else if (zielart == u"ordner"_s)
        QVERIFY(QDir().mkdir(ziel));
    else if (zielart == u"ohneordner"_s)
        ziel = m_ziel + u"/fehlt/de.fortolan.fortolan.desktop"_s;

    QCOMPARE(icon::dateiersetzen(quelle, ziel), erwartet);
    if (zielart == u"datei"_s)
        QCOMPARE(dateilesen(ziel), QByteArray("alt"));
    if (zielart == u"ordner"_s)
        QVERIFY(QFileInfo(ziel).isDir());
    // Lists hidden entries too, so a temporary file left by the refused copy would show. For
    // "ohneordner" the list must be empty, which also proves that the missing folder was not
    // created.
    const QStringList uebrig = eintraege(m_ziel);
    QCOMPARE(uebrig,
             zielart == u"ohneordner"_s ? QStringList() : QStringList{u"de.fortolan.fortolan.desktop"_s});
}

void TestDateikopieren::writeProtectedFolderAsOrdinaryUser() {
    if (::geteuid() == 0)
        QSKIP("No permission stops root; the outcome is covered through the copy routine's seam.");
    const QString quelle = m_quelle + u"/Fortolan"_s;
    dateischreiben(quelle, "neu");
    dateischreiben(m_ziel + u"/Fortolan"_s, "alt");
    // Creating, renaming or replacing an entry needs write permission on the folder, whatever the
    // permissions of the file in it, so the refusal comes from the folder alone.
    QVERIFY(QFile::setPermissions(m_ziel, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const Kopierergebnis ergebnis = icon::dateiersetzen(quelle, m_ziel + u"/Fortolan"_s);
    // Has to come before the checks: a failed QCOMPARE leaves the function at once, and the
    // temporary home could then not be deleted with its content.
    QFile::setPermissions(m_ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(ergebnis, Kopierergebnis::schreibgeschuetzt);
    QCOMPARE(dateilesen(m_ziel + u"/Fortolan"_s), QByteArray("alt"));
}

void TestDateikopieren::outcomesShowTheirBox_data() {
    // "Z" stands for the target folder.
    QTest::addColumn<Kopierergebnis>("ergebnis");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("text"); // empty: no box
    // An empty text doubles as the sign for success, for which no box may appear and installiertok
    // must be true.
    QTest::newRow("success") << Kopierergebnis::erfolg << u"Fortolan"_s << QString();
    QTest::newRow("not found")
        << Kopierergebnis::nichtgefunden << u"de.fortolan.fortolan.desktop"_s
        << u"Die Datei de.fortolan.fortolan.desktop konnte nicht gefunden werden. Bitte entpacken Sie "
           u"das Produkt erneut\rund bestätigen die anschließende Installation."_s;
    QTest::newRow("in use") << Kopierergebnis::geoeffnet << u"Fortolan"_s
                            << u"Eine Installation ist nicht möglich, da die Datei Fortolan geöffnet ist.\r"
                               u"Bitte schließen Sie das Programm und starten die Installation erneut."_s;
    QTest::newRow("write-protected")
        << Kopierergebnis::schreibgeschuetzt << u"Fortolan"_s
        << u"Bitte prüfen Sie, ob auf die Datei Z/Fortolan schreibgeschützt ist."_s;
    QTest::newRow("any other failure")
        << Kopierergebnis::fehlgeschlagen << u"fortolan.svg"_s
        << u"Die Installation der Programmdatei fortolan.svg ist fehlgeschlagen.\r"
           u"Die Ursache konnte nicht festgestellt werden."_s;
}

// Forces the outcome through Testsystem, so no file is copied and none has to exist.
void TestDateikopieren::outcomesShowTheirBox() {
    QFETCH(Kopierergebnis, ergebnis);
    QFETCH(QString, datei);
    QFETCH(QString, text);
    Testsystem system;
    // The key has to equal the target path that dateikopieren passes on. If it differed, the real
    // copy would run and find no source, since the source folder is empty.
    system.erzwungen.insert(m_ziel + u'/' + datei, ergebnis);
    Skriptmeldung meldungen;

    icon::dateikopieren(m_lauf, m_quelle, m_ziel, datei);
    QCOMPARE(m_lauf.installiertok, text.isEmpty());
    if (text.isEmpty()) {
        QVERIFY(meldungen.gezeigt.isEmpty());
        return;
    }
    // Checked before first(), which must not be called on an empty list.
    QCOMPARE(meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = meldungen.gezeigt.first();
    // replace changes text before the footer is added, so "Z/Fortolan" becomes the full path of
    // the target. The address is the one used when the settings name none.
    QCOMPARE(box.text, text.replace(u"Z/"_s, m_ziel + u'/') + fusstext + u"https://www.fortolan.de."_s);
    QCOMPARE(box.titel, u"Aktualisierung fehlgeschlagen"_s);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::ok);
}

// The source file is missing as well, yet the hint about the folder is expected: the folder's
// absence decides which box appears. This box has its own title, no symbol and no footer.
void TestDateikopieren::targetFolderMissingShowsCopyHint() {
    Testsystem system;
    Skriptmeldung meldungen;
    const QString ziel = m_ziel + u"/fehlt"_s;
    icon::dateikopieren(m_lauf, m_quelle, ziel, u"Fortolan"_s);
    QVERIFY(!m_lauf.installiertok);
    QCOMPARE(meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = meldungen.gezeigt.first();
    QCOMPARE(box.text, u"Die Installation kann die Datei Fortolan nicht nach.\r"_s + ziel +
                           u" kopieren.\rKopieren Sie die Datei Fortolan von "_s + m_quelle +
                           u" in das Verzeichnis "_s + ziel + u'\r');
    QCOMPARE(box.symbol, Meldung::Symbol::keins);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::ok);
    QCOMPARE(box.titel, u"Fortolan-Installation"_s);
    // The installer only tells the user what to do and does not create the folder.
    QVERIFY(!QFileInfo::exists(ziel));
}

void TestDateikopieren::failureTextNamesSetWebAddress() {
    // These settings lie under XDG_CONFIG_HOME, which is set once for the whole program. Unlike
    // the home they outlive a row, so the test must remove its value itself.
    QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope, u"Fortolan"_s, u"Fortolan"_s);
    einstellungen.setValue(u"Produkt/Webadresse"_s, u"https://lotto.example.org/fortolan"_s);
    // Writes the value out, so that it can be read through the file as well as through this
    // object.
    einstellungen.sync();
    Testsystem system;
    Skriptmeldung meldungen;
    // No outcome is forced here: the empty source folder leads to nichtgefunden through the real
    // copy.
    icon::dateikopieren(m_lauf, m_quelle, m_ziel, u"Fortolan"_s);
    // Done before the checks, because a failed one would end the function and leave the address to
    // later tests. Removing the group removes the key in it.
    einstellungen.remove(u"Produkt"_s);
    einstellungen.sync();

    QCOMPARE(meldungen.gezeigt.size(), 1);
    QCOMPARE(meldungen.gezeigt.first().text,
             u"Die Datei Fortolan konnte nicht gefunden werden. Bitte entpacken Sie das Produkt erneut\r"
             u"und bestätigen die anschließende Installation."_s +
                 fusstext + u"https://lotto.example.org/fortolan."_s);
}

// Only a lock held by a live process blocks, and only for the program file: the desktop entry is
// replaced even while Fortolan runs.
void TestDateikopieren::runningFortolanBlocksProgramFile_data() {
    QTest::addColumn<QString>("sperre"); // "gehalten", "verwaist" (a dead process), "keine", "ordner"
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("blockiert");
    QTest::newRow("lock held") << u"gehalten"_s << u"Fortolan"_s << true;
    QTest::newRow("lock held, other file") << u"gehalten"_s << u"de.fortolan.fortolan.desktop"_s << false;
    QTest::newRow("lock of a crashed run") << u"verwaist"_s << u"Fortolan"_s << false;
    QTest::newRow("no lock") << u"keine"_s << u"Fortolan"_s << false;
    // Fortolan starts without a lock it cannot make; so nothing runs for the installer either.
    QTest::newRow("a folder where the lock belongs") << u"ordner"_s << u"Fortolan"_s << false;
}

void TestDateikopieren::runningFortolanBlocksProgramFile() {
    QFETCH(QString, sperre);
    QFETCH(QString, datei);
    QFETCH(bool, blockiert);
    dateischreiben(m_quelle + u'/' + datei, "neu");
    dateischreiben(m_ziel + u'/' + datei, "alt");
    // Constructing the object takes no lock yet; that happens in tryLock, so the other rows start
    // with it unlocked.
    QLockFile laufend(sperrpfad());
    if (sperre == u"gehalten"_s)
        QVERIFY(laufend.tryLock(0));
    // Follows the layout of QLockFile: process number, program name, host name. The number fits an
    // int but lies above the 4194304 that Linux allows at most, so no such process exists. The
    // host name must be this machine's, since a process elsewhere cannot be looked up.
    if (sperre == u"verwaist"_s)
        dateischreiben(sperrpfad(), "2147480000\nFortolan\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    if (sperre == u"ordner"_s)
        QVERIFY(QDir().mkpath(sperrpfad()));

    Testsystem system;
    Skriptmeldung meldungen;
    icon::dateikopieren(m_lauf, m_quelle, m_ziel, datei);
    QCOMPARE(icon::fortolanlaeuft(), sperre == u"gehalten"_s);
    // Blocked means the old content is untouched, otherwise the new one is there; so an orphaned
    // lock or a folder in its place must not stop the copy.
    QCOMPARE(dateilesen(m_ziel + u'/' + datei), QByteArray(blockiert ? "alt" : "neu"));
    QCOMPARE(m_lauf.installiertok, !blockiert);
    QCOMPARE(meldungen.gezeigt.size(), blockiert ? 1 : 0);
    if (blockiert)
        QVERIFY(meldungen.gezeigt.first().text.startsWith(
            u"Eine Installation ist nicht möglich, da die Datei Fortolan geöffnet ist.\r"_s));
    // The running program keeps its lock.
    QCOMPARE(laufend.isLocked(), sperre == u"gehalten"_s);
}

// The main made here sets up an outer home before QApplication starts. Later init moves HOME and
// the runtime folder for each row, while the settings and cache folders stay in the outer home.
FORTOSET_TEST_MAIN(TestDateikopieren)
#include "tst_dateikopieren.moc"
