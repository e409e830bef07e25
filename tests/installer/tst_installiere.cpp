/*
 * Runs icon::installiere() against a private home and an unpacked bundle, then compares the files
 * on disk, the message boxes, the started programs and the returned Lauf with what is expected.
 * init() builds home, bundle, fake system and box recorder in that order, and cleanup() takes them
 * down again after each data row. A test first arranges its special case in the home, in the
 * bundle or in the fake system, calls laufen(), and only then checks. The fakes are not passed to
 * the installer, so they must exist before laufen() and stay alive until the checks are done.
 * Expected paths and texts are written with "H/" and expanded by h() at run time.
 */
#include "installertest.h"

#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Every content here differs from the others, so comparing bytes tells which source a file came
// from. The second program is longer than the first, so a copy that kept the old length would show
// up as cut off.
const QByteArray programm1 = "#!/bin/sh\n# Fortolan 1\n";
const QByteArray programm2 = "#!/bin/sh\n# Fortolan 2, longer than the first\n";
const QByteArray reihen1 = "#!/bin/sh\n# fortolan-reihen 1\n";
const QByteArray alteintrag = "[Desktop Entry]\nName=Fortolan\nExec=alt\n";
const QByteArray eintrag1 = "[Desktop Entry]\nName=Fortolan\n";
const QByteArray eintrag2 = "[Desktop Entry]\nName=Fortolan\nComment=zwei\n";
const QByteArray symbol1 = "<svg/>\n";

// Tail of the messages about a file that could not be copied. Box texts use \r as their line
// break, so the two leading ones leave a blank line before this paragraph.
const QString fusstext =
    u"\r\rWenn die Installation weiterhin nicht funktioniert, sollten Sie das gesamte Programm\r"
    u"neu installieren. Dieses finden Sie im Downloadbereich auf https://www.fortolan.de."_s;
const QString fehltitel = u"Aktualisierung fehlgeschlagen"_s;
const QString installertitel = u"Fortolan-Installation"_s;

// Where a fresh account keeps things, below its home H.
const QString anwendungen = u"H/.local/share/applications"_s;
// These paths hold only while XDG_DATA_HOME is not set. The row that sets it builds its paths from
// its own data home instead.
const QString eintragspfad = u"H/.local/share/applications/Orbanta/de.fortolan.fortolan.desktop"_s;
const QString alteintragspfad = u"H/.local/share/applications/Orbanta/Fortolan.desktop"_s;
const QString programmpfad = u"H/.local/bin/Fortolan"_s;
const QString reihenpfad = u"H/.local/bin/fortolan-reihen"_s;
const QString symbolpfad = u"H/.local/share/icons/hicolor/scalable/apps/fortolan.svg"_s;
const QString datenpfad = u"H/.local/share/Fortolan"_s;

// Gives the nine permission bits of a file, such as 0755. The mask drops the file type, which
// st_mode also carries. A failed stat gives -1, which equals no masked mode, so a missing file
// fails the comparison.
int rechte(const QString& pfad) {
    struct stat info {};
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 0777);
}

} // namespace

// Every data row starts with a new home, bundle, fake system and box recorder, so no row sees
// files, boxes or starts left by another.
class TestInstalliere : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cleanHomeInstallsAndStarts_data();
    void cleanHomeInstallsAndStarts();
    void secondRunReplacesEntryAndProgram();
    void failuresShowTheirBoxes_data();
    void failuresShowTheirBoxes();
    void missingRuntimeNamesPackages_data();
    void missingRuntimeNamesPackages();
    void missingFontsWarnAndStartFortolan_data();
    void missingFontsWarnAndStartFortolan();
    void missingFontsAfterAFailedCopyAddNoWarning();
    void unsupportedSystemEndsSilently_data();
    void unsupportedSystemEndsSilently();
    void groupInOtherLetterCaseIsNotTheGroup();
    void oldEntryGivesWayToTheNewOne_data();
    void oldEntryGivesWayToTheNewOne();

private:
    // Paths written with "H" for the home.
    QString h(QString pfad) const { return pfad.replace(u"H/"_s, m_heim->pfad() + u'/'); }
    // One run of the installer; m_lauf holds what it found and did.
    void laufen();

    // Overwritten by every call of laufen() and emptied in cleanup(), so after two runs it
    // describes the second one.
    icon::Lauf m_lauf;
    std::unique_ptr<Testheim> m_heim;
    // Decides what the installer learns about the system: kernel name, bundle folder, missing
    // libraries and fonts, forced copy results. It also records what was started. Tests change it
    // before laufen().
    std::unique_ptr<Testsystem> m_system;
    std::unique_ptr<Skriptmeldung> m_meldungen;
    // Absolute path without ".." once init() is through. It has no trailing separator, so file
    // names are appended with a leading slash.
    QString m_bundle;
};

// The home must come first, since the bundle's name is derived from it. The fakes come last
// because the fake system is told where the finished bundle lies.
void TestInstalliere::init() {
    m_heim = std::make_unique<Testheim>();
    // The bundle as a user unpacks it, outside the home.
    m_bundle = m_heim->pfad() + u"/../"_s + QFileInfo(m_heim->pfad()).fileName() + u"-bundle"_s;
    QVERIFY(QDir().mkpath(m_bundle));
    // canonicalFilePath() gives an empty string for a path that does not exist, so the folder has
    // to be made first. For a home /tmp/x, the path /tmp/x/../x-bundle becomes /tmp/x-bundle.
    m_bundle = QFileInfo(m_bundle).canonicalFilePath();
    dateischreiben(m_bundle + u"/Fortolan"_s, programm1);
    // Sets 0755 explicitly, so the mode of the source does not depend on the umask of whoever runs
    // the tests. The installed copies are later expected to have the same mode.
    QVERIFY(QFile::setPermissions(m_bundle + u"/Fortolan"_s,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther));
    dateischreiben(m_bundle + u"/fortolan-reihen"_s, reihen1);
    QVERIFY(QFile::setPermissions(m_bundle + u"/fortolan-reihen"_s,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther));
    dateischreiben(m_bundle + u"/de.fortolan.fortolan.desktop"_s, eintrag1);
    dateischreiben(m_bundle + u"/fortolan.svg"_s, symbol1);
    m_system = std::make_unique<Testsystem>();
    m_system->ordner = m_bundle;
    m_meldungen = std::make_unique<Skriptmeldung>();
}

// Runs after a failed row as well, so nothing here may rely on the test having reached its end.
// The objects go in the reverse order of their creation.
void TestInstalliere::cleanup() {
    m_lauf = {};
    m_meldungen.reset();
    m_system.reset();
    // The bundle lies beside the home and not inside it, so it is removed by its own path.
    QDir(m_bundle).removeRecursively();
    m_heim.reset();
    // A row may have set this variable for the whole process. Left in place, it would send the
    // next row's files to a data home that no longer fits.
    qunsetenv("XDG_DATA_HOME");
}

void TestInstalliere::laufen() {
    m_lauf = icon::installiere();
}

void TestInstalliere::cleanHomeInstallsAndStarts_data() {
    QTest::addColumn<QString>("datenheim"); // empty: not set
    QTest::addColumn<QString>("daten");     // the data home in effect
    QTest::newRow("fresh account") << QString() << u"H/.local/share"_s;
    QTest::newRow("data home set") << u"H/daten"_s << u"H/daten"_s;
}

// Covers the full success path: no box, the group and folders reported in Lauf, five places on
// disk, and one start. The program folder stays below the home even when the data home is moved;
// entry, icon and data folder follow the data home.
void TestInstalliere::cleanHomeInstallsAndStarts() {
    QFETCH(QString, datenheim);
    QFETCH(QString, daten);
    if (!datenheim.isEmpty())
        qputenv("XDG_DATA_HOME", QFile::encodeName(h(datenheim)));

    laufen();

    QVERIFY(m_meldungen->gezeigt.isEmpty());
    QVERIFY(m_lauf.installiertok);
    QCOMPARE(m_lauf.gruppenname, u"Orbanta"_s);
    QCOMPARE(m_lauf.zielordner, h(u"H/.local/bin"_s));
    // The menu folder is reported with a trailing separator, the target folder above without one.
    // Code that joins file names to them must keep this difference in mind.
    QCOMPARE(m_lauf.programmordner, h(daten + u"/applications/"_s));
    QCOMPARE(dateilesen(h(daten + u"/applications/Orbanta/de.fortolan.fortolan.desktop"_s)), eintrag1);
    QCOMPARE(dateilesen(h(programmpfad)), programm1);
    QCOMPARE(rechte(h(programmpfad)), 0755);
    QCOMPARE(dateilesen(h(reihenpfad)), reihen1);
    QCOMPARE(rechte(h(reihenpfad)), 0755);
    QCOMPARE(dateilesen(h(daten + u"/icons/hicolor/scalable/apps/fortolan.svg"_s)), symbol1);
    // The installer makes the program's data folder but puts nothing into it.
    QVERIFY(QFileInfo(h(daten + u"/Fortolan"_s)).isDir());
    QCOMPARE(eintraege(h(daten + u"/Fortolan"_s)), QStringList());
    // Nothing else beside the copies, no temporary file.
    QCOMPARE(eintraege(h(daten + u"/applications/Orbanta"_s)),
             QStringList{u"de.fortolan.fortolan.desktop"_s});
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    QCOMPARE(eintraege(h(u"H/.local/bin"_s)), (QStringList{u"Fortolan"_s, u"fortolan-reihen"_s}));
    QCOMPARE(m_system->gestartet, QStringList{h(programmpfad)});
}

// Runs the installer twice over the same home and changes the bundle in between, so the second run
// meets files that are already there and must replace them.
void TestInstalliere::secondRunReplacesEntryAndProgram() {
    laufen();
    QVERIFY(m_lauf.installiertok);
    dateischreiben(m_bundle + u"/Fortolan"_s, programm2);
    dateischreiben(m_bundle + u"/de.fortolan.fortolan.desktop"_s, eintrag2);

    laufen();

    QVERIFY(m_meldungen->gezeigt.isEmpty());
    // The first run made the group folder, so the second one has to find it.
    QVERIFY(m_lauf.gruppevorhanden);
    QCOMPARE(dateilesen(h(eintragspfad)), eintrag2);
    QCOMPARE(dateilesen(h(programmpfad)), programm2);
    QCOMPARE(rechte(h(programmpfad)), 0755);
    QCOMPARE(eintraege(h(u"H/.local/bin"_s)), (QStringList{u"Fortolan"_s, u"fortolan-reihen"_s}));
    // The fake system keeps its list across both runs, so one start from each adds up to two equal
    // paths.
    QCOMPARE(m_system->gestartet, (QStringList{h(programmpfad), h(programmpfad)}));
}

// The column "fall" is a key that the test compares to arrange the failure; a new row needs a
// matching branch there. The other columns describe the state after the run. Boxes are listed in
// the order in which they appear.
void TestInstalliere::failuresShowTheirBoxes_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QStringList>("texte"); // with "H" for the home
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<QByteArray>("programm"); // the installed program file afterwards
    QTest::addColumn<bool>("eintrag");        // the entry is in place afterwards
    QTest::addColumn<bool>("gestartet");

    // What dateilesen() is expected to give for a file that does not exist, so that absence can be
    // compared like any content.
    const QByteArray fehlt = "<fehlt>";
    // A failed copy does not end the run: the program is still installed although the entry is
    // missing. It does prevent the start.
    QTest::newRow("entry missing from the bundle")
        << u"ohne eintrag"_s
        << QStringList{u"Die Datei de.fortolan.fortolan.desktop konnte nicht gefunden werden. Bitte "
                       u"entpacken Sie das "
                       u"Produkt "
                       u"erneut\rund bestätigen die anschließende Installation."_s +
                       fusstext}
        << QStringList{fehltitel} << programm1 << false << false;
    QTest::newRow("command line missing from the bundle")
        << u"ohne reihen"_s
        << QStringList{u"Die Datei fortolan-reihen konnte nicht gefunden werden. Bitte entpacken Sie das "
                       u"Produkt "
                       u"erneut\rund bestätigen die anschließende Installation."_s +
                       fusstext}
        << QStringList{fehltitel} << programm1 << true << false;
    QTest::newRow("icon missing from the bundle")
        << u"ohne symbol"_s
        << QStringList{u"Die Datei fortolan.svg konnte nicht gefunden werden. Bitte entpacken Sie das "
                       u"Produkt "
                       u"erneut\rund bestätigen die anschließende Installation."_s +
                       fusstext}
        << QStringList{fehltitel} << programm1 << true << false;
    // "alt" is what the test itself wrote into the program file, so finding it again proves that
    // the file was left alone. The entry is copied all the same.
    QTest::newRow("Fortolan running")
        << u"sperre"_s
        << QStringList{u"Eine Installation ist nicht möglich, da die Datei Fortolan geöffnet ist.\rBitte "
                       u"schließen "
                       u"Sie das Programm und starten die Installation erneut."_s +
                       fusstext}
        << QStringList{fehltitel} << QByteArray("alt") << true << false;
    QTest::newRow("program file read-only")
        << u"programm schreibgeschuetzt"_s
        << QStringList{u"Bitte prüfen Sie, ob auf die Datei H/.local/bin/Fortolan schreibgeschützt ist."_s +
                       fusstext}
        << QStringList{fehltitel} << QByteArray("alt") << true << false;
    // The last but one column asks whether the new content is in place. The forced result leaves
    // no entry behind, hence false.
    QTest::newRow("entry read-only")
        << u"eintrag schreibgeschuetzt"_s
        << QStringList{u"Bitte prüfen Sie, ob auf die Datei "
                       u"H/.local/share/applications/Orbanta/de.fortolan.fortolan.desktop "
                       u"schreibgeschützt ist."_s +
                       fusstext}
        << QStringList{fehltitel} << programm1 << false << false;
    QTest::newRow("program file fails otherwise")
        << u"programm fehlgeschlagen"_s
        << QStringList{u"Die Installation der Programmdatei Fortolan ist fehlgeschlagen.\rDie Ursache konnte "
                       u"nicht "
                       u"festgestellt werden."_s +
                       fusstext}
        << QStringList{fehltitel} << QByteArray("alt") << true << false;
    // Each failed copy reports itself, the entry before the program. This row fixes that order as
    // well as the number of boxes.
    QTest::newRow("two failed copies, two boxes")
        << u"ohne eintrag und programm"_s
        << QStringList{u"Die Datei de.fortolan.fortolan.desktop konnte nicht gefunden werden. Bitte "
                       u"entpacken Sie das "
                       u"Produkt "
                       u"erneut\rund bestätigen die anschließende Installation."_s +
                           fusstext,
                       u"Die Datei Fortolan konnte nicht gefunden werden. Bitte entpacken Sie das Produkt "
                       u"erneut\rund bestätigen die anschließende Installation."_s +
                           fusstext}
        << QStringList{fehltitel, fehltitel} << fehlt << false << false;
    // A folder that cannot be made ends the run, unlike a failed copy. The rows show the order:
    // without the group folder nothing is installed, while without the program folder or the data
    // folder the entry is already in place but the program is not.
    QTest::newRow("group folder cannot be made") << u"gruppe unmoeglich"_s << QStringList{u"ging nicht"_s}
                                                 << QStringList{installertitel} << fehlt << false << false;
    QTest::newRow("program folder cannot be made") << u"bin unmoeglich"_s << QStringList{u"ging nicht"_s}
                                                   << QStringList{installertitel} << fehlt << true << false;
    QTest::newRow("data folder cannot be made") << u"daten unmoeglich"_s << QStringList{u"ging nicht"_s}
                                                << QStringList{installertitel} << fehlt << true << false;
    // Without its icon the entry still starts Fortolan.
    QTest::newRow("icon folder cannot be made") << u"symbole unmoeglich"_s << QStringList{u"ging nicht"_s}
                                                << QStringList{installertitel} << programm1 << true << true;
    // Without a home there is no menu folder to install into, so the run ends before the first
    // copy and says which variable to look at.
    QTest::newRow("no home") << u"ohne heim"_s
                             << QStringList{u"Der Ordner des Anwendungsmenüs konnte nicht gefunden "
                                            u"werden.\rBitte prüfen Sie, ob die "
                                            u"Umgebungsvariable HOME auf Ihr Benutzerverzeichnis zeigt,\rund "
                                            u"starten die Installation "
                                            u"erneut."_s}
                             << QStringList{installertitel} << fehlt << false << false;
    // The last column is true because the fake system records the attempt even when it is told to
    // let the start fail. The run still does not count as a success.
    QTest::newRow("Fortolan cannot be started")
        << u"start scheitert"_s
        << QStringList{u"Fortolan wurde installiert, konnte aber nicht gestartet werden.\rBitte starten Sie "
                       u"Fortolan über das Anwendungsmenü."_s}
        << QStringList{installertitel} << programm1 << true << true;
}

// Arranges the case named by "fall", runs the installer once, and compares boxes, files and
// starts. Several conditions may apply to one row, so they are separate ifs and not a chain.
void TestInstalliere::failuresShowTheirBoxes() {
    QFETCH(QString, fall);
    QFETCH(QStringList, texte);
    QFETCH(QStringList, titel);
    QFETCH(QByteArray, programm);
    QFETCH(bool, eintrag);
    QFETCH(bool, gestartet);

    // Declared out here so that the lock outlives the branch that takes it and is still held
    // during laufen().
    std::unique_ptr<QLockFile> sperre;
    // Puts a file with the content "alt" at the path and makes the folders above it. Used on a
    // program path it plays an earlier installation; used on a folder path it blocks the making of
    // that folder.
    const auto machen = [this](const QString& pfad) {
        QVERIFY(QDir().mkpath(QFileInfo(h(pfad)).path()));
        dateischreiben(h(pfad), "alt");
    };
    // A prefix match, so that it covers both "ohne eintrag" and "ohne eintrag und programm". The
    // test for the ending "und programm" below then removes the second file for the combined case
    // only.
    if (fall.startsWith(u"ohne eintrag"_s))
        QVERIFY(QFile::remove(m_bundle + u"/de.fortolan.fortolan.desktop"_s));
    if (fall == u"ohne reihen"_s)
        QVERIFY(QFile::remove(m_bundle + u"/fortolan-reihen"_s));
    if (fall.endsWith(u"und programm"_s))
        QVERIFY(QFile::remove(m_bundle + u"/Fortolan"_s));
    if (fall == u"ohne symbol"_s)
        QVERIFY(QFile::remove(m_bundle + u"/fortolan.svg"_s));
    if (fall == u"sperre"_s) {
        machen(programmpfad);
        // Stands in for a running Fortolan, which is recognised by this lock file in the runtime
        // folder. tryLock(0) does not wait, so a lock held elsewhere fails the test at once.
        sperre = std::make_unique<QLockFile>(
            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u"/Fortolan.lock"_s);
        QVERIFY(sperre->tryLock(0));
    }
    if (fall == u"programm schreibgeschuetzt"_s) {
        machen(programmpfad);
        // Forces the result for this one target path and leaves the other copies real. The key is
        // the full path, so it has to be expanded with h() first.
        m_system->erzwungen.insert(h(programmpfad), icon::Kopierergebnis::schreibgeschuetzt);
    }
    if (fall == u"programm fehlgeschlagen"_s) {
        machen(programmpfad);
        m_system->erzwungen.insert(h(programmpfad), icon::Kopierergebnis::fehlgeschlagen);
    }
    // No file is made beforehand here, so afterwards the entry is absent and not merely old.
    if (fall == u"eintrag schreibgeschuetzt"_s)
        m_system->erzwungen.insert(h(eintragspfad), icon::Kopierergebnis::schreibgeschuetzt);
    if (fall == u"gruppe unmoeglich"_s)
        machen(anwendungen + u"/Orbanta"_s);
    if (fall == u"bin unmoeglich"_s)
        machen(u"H/.local/bin"_s);
    if (fall == u"daten unmoeglich"_s)
        machen(datenpfad);
    // Blocks a folder in the middle of the icon path: scalable/apps cannot be made below a file.
    if (fall == u"symbole unmoeglich"_s)
        machen(u"H/.local/share/icons/hicolor"_s);
    // Kept before HOME is emptied, because the variable has to be put back after the run.
    const QString heim = m_heim->pfad();
    if (fall == u"ohne heim"_s)
        qputenv("HOME", "");
    if (fall == u"start scheitert"_s)
        m_system->startgelingt = false;

    laufen();
    // Restored before the first check, since a failing check leaves the function at once and would
    // skip this line.
    qputenv("HOME", QFile::encodeName(heim));

    QStringList gezeigt;
    QStringList gezeigtetitel;
    for (const Meldung::Anfrage& box : m_meldungen->gezeigt) {
        gezeigt.append(box.text);
        gezeigtetitel.append(box.titel);
        QCOMPARE(box.knoepfe, Meldung::Knoepfe::ok);
        // The bare "ging nicht" is the only text shown without a symbol; the other failures carry
        // the error symbol.
        QCOMPARE(box.symbol, box.text == u"ging nicht"_s ? Meldung::Symbol::keins : Meldung::Symbol::fehler);
    }
    // Expands the home in place, so "H/.local/bin/Fortolan" in the middle of a sentence becomes
    // the real path the box shows.
    for (QString& text : texte)
        text = h(text);
    QCOMPARE(gezeigt, texte);
    QCOMPARE(gezeigtetitel, titel);
    // Only a missing icon folder leaves the run a success.
    QCOMPARE(m_lauf.installiertok, fall == u"symbole unmoeglich"_s);
    QCOMPARE(dateilesen(h(programmpfad)), programm);
    // Compares two truth values: a missing entry and one with other content both count as not in
    // place.
    QCOMPARE(dateilesen(h(eintragspfad)) == eintrag1, eintrag);
    QCOMPARE(m_system->gestartet, gestartet ? QStringList{h(programmpfad)} : QStringList());
}

// The expected command lists library packages first and font packages after them, each package
// once however many of its parts are missing.
void TestInstalliere::missingRuntimeNamesPackages_data() {
    QTest::addColumn<QStringList>("bibliotheken");
    QTest::addColumn<QStringList>("schriften");
    QTest::addColumn<QString>("befehl");
    QTest::newRow("Qt Svg") << QStringList{u"Qt6Svg"_s} << QStringList() << u"apt-get install libqt6svg6"_s;
    QTest::newRow("Qt Print Support and one Liberation font")
        << QStringList{u"Qt6PrintSupport"_s} << QStringList{u"Liberation Mono"_s}
        << u"apt-get install libqt6printsupport6 fonts-liberation"_s;
    // Five missing parts lead to four packages, because Liberation Sans and Liberation Mono both
    // come from fonts-liberation.
    QTest::newRow("everything")
        << QStringList{u"Qt6Svg"_s, u"Qt6PrintSupport"_s}
        << QStringList{u"Liberation Sans"_s, u"Liberation Mono"_s, u"DejaVu Sans"_s}
        << u"apt-get install libqt6svg6 libqt6printsupport6 fonts-liberation fonts-dejavu-core"_s;
}

// A missing library makes the run fail with a single error box. Missing fonts join the same
// command there and raise no second box.
void TestInstalliere::missingRuntimeNamesPackages() {
    QFETCH(QStringList, bibliotheken);
    QFETCH(QStringList, schriften);
    QFETCH(QString, befehl);
    m_system->fehlendebibliotheken = bibliotheken;
    m_system->fehlendeschriften = schriften;

    laufen();

    // The number is checked first because first() must not be called on an empty list.
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    const Meldung::Anfrage& box = m_meldungen->gezeigt.first();
    QCOMPARE(box.text, u"Fortolan braucht Teile des Systems, die auf diesem Rechner fehlen.\r"
                       u"Bitte installieren Sie sie als Administrator mit dem Befehl\r"_s +
                           befehl + u"\rund starten die Installation danach erneut."_s);
    QCOMPARE(box.titel, installertitel);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    QVERIFY(!m_lauf.installiertok);
    // The files are in place; only the start waits for the packages.
    QCOMPARE(dateilesen(h(programmpfad)), programm1);
    QCOMPARE(dateilesen(h(eintragspfad)), eintrag1);
    QCOMPARE(dateilesen(h(symbolpfad)), symbol1);
    QVERIFY(m_system->gestartet.isEmpty());
}

// With all libraries present, missing fonts alone are covered here. The first two rows show that
// one missing Liberation font leads to the same package as both.
void TestInstalliere::missingFontsWarnAndStartFortolan_data() {
    QTest::addColumn<QStringList>("schriften");
    QTest::addColumn<QString>("befehl");
    QTest::newRow("every font") << QStringList{u"Liberation Sans"_s, u"Liberation Mono"_s, u"DejaVu Sans"_s}
                                << u"apt-get install fonts-liberation fonts-dejavu-core"_s;
    QTest::newRow("one Liberation font")
        << QStringList{u"Liberation Sans"_s} << u"apt-get install fonts-liberation"_s;
    QTest::newRow("DejaVu Sans") << QStringList{u"DejaVu Sans"_s} << u"apt-get install fonts-dejavu-core"_s;
}

void TestInstalliere::missingFontsWarnAndStartFortolan() {
    QFETCH(QStringList, schriften);
    QFETCH(QString, befehl);
    m_system->fehlendeschriften = schriften;

    laufen();

    // One warning that names the command; the run is a success and Fortolan starts.
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    const Meldung::Anfrage& box = m_meldungen->gezeigt.first();
    QCOMPARE(box.symbol, Meldung::Symbol::warnung);
    QCOMPARE(box.titel, installertitel);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::ok);
    // The command has to stand alone on the last line, so nothing may follow it. On failure the
    // whole box text is printed, since the rest of the wording is not fixed here.
    QVERIFY2(box.text.endsWith(u'\r' + befehl), qPrintable(box.text));
    QCOMPARE(box.text.count(u"apt-get install"_s), 1);
    QVERIFY(m_lauf.installiertok);
    QCOMPARE(dateilesen(h(programmpfad)), programm1);
    QCOMPARE(dateilesen(h(eintragspfad)), eintrag1);
    QCOMPARE(dateilesen(h(symbolpfad)), symbol1);
    QCOMPARE(m_system->gestartet, QStringList{h(programmpfad)});
}

void TestInstalliere::missingFontsAfterAFailedCopyAddNoWarning() {
    // The run failed already: its own box says so, and nothing claims that Fortolan starts.
    m_system->fehlendeschriften = QStringList{u"DejaVu Sans"_s};
    // Forces the entry's copy to fail while a font is missing too, so that both reasons for a box
    // are present in one run.
    m_system->erzwungen.insert(h(eintragspfad), icon::Kopierergebnis::schreibgeschuetzt);

    laufen();

    // Exactly one box with the title of a failed copy means that the font warning was left out.
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt.first().titel, u"Aktualisierung fehlgeschlagen"_s);
    QVERIFY(!m_lauf.installiertok);
    QVERIFY(m_system->gestartet.isEmpty());
}

void TestInstalliere::unsupportedSystemEndsSilently_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("FreeBSD") << u"FreeBSD"_s;
    QTest::newRow("Darwin") << u"Darwin"_s;
    QTest::newRow("no answer") << QString();
}

// The system is checked before anything is written, so on another kernel the run leaves no folder,
// box or start behind. An empty kernel name counts as unsupported too.
void TestInstalliere::unsupportedSystemEndsSilently() {
    QFETCH(QString, name);
    m_system->kernname = name;
    laufen();
    QVERIFY(m_meldungen->gezeigt.isEmpty());
    QVERIFY(m_system->gestartet.isEmpty());
    // The home holds only what the test made.
    QCOMPARE(eintraege(m_heim->pfad()), QStringList{u"run"_s});
}

// Folder names are compared with their letter case, so an existing "orbanta" is not taken over.
// The test needs a file system that keeps both names apart.
void TestInstalliere::groupInOtherLetterCaseIsNotTheGroup() {
    QVERIFY(QDir().mkpath(h(anwendungen + u"/orbanta"_s)));
    laufen();
    QVERIFY(m_meldungen->gezeigt.isEmpty());
    // Capital letters sort before small ones, which puts the new folder first.
    QCOMPARE(eintraege(h(anwendungen)), (QStringList{u"Orbanta"_s, u"orbanta"_s}));
    QCOMPARE(dateilesen(h(eintragspfad)), eintrag1);
    QCOMPARE(eintraege(h(anwendungen + u"/orbanta"_s)), QStringList());
    QCOMPARE(m_system->gestartet, QStringList{h(programmpfad)});
}

// Each row begins with something in the group folder and states what is left there after the run.
// The old entry goes only if the new one was copied, and only if it is a file or a link of exactly
// the old name.
void TestInstalliere::oldEntryGivesWayToTheNewOne_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QStringList>("gruppe"); // the group folder afterwards
    QTest::addColumn<QStringList>("texte");  // with "H" for the home
    QTest::addColumn<bool>("gestartet");

    const QStringList nurneu{u"de.fortolan.fortolan.desktop"_s};
    QTest::newRow("old entry of an earlier fortoset") << u"alt"_s << nurneu << QStringList() << true;
    QTest::newRow("old entry as a link") << u"verweis"_s << nurneu << QStringList() << true;
    QTest::newRow("other entries of the group stay")
        << u"anderer"_s << QStringList{u"Anderes.desktop"_s, u"de.fortolan.fortolan.desktop"_s}
        << QStringList() << true;
    // A folder of the old name is not taken for an entry. It stays without a message and does not
    // hold up the start.
    QTest::newRow("a folder of the old name stays")
        << u"ordner"_s << QStringList{u"Fortolan.desktop"_s, u"de.fortolan.fortolan.desktop"_s}
        << QStringList() << true;
    // Two entries start the same program: the user is told, Fortolan still starts.
    QTest::newRow("old entry cannot be removed")
        << u"bleibt"_s << QStringList{u"Fortolan.desktop"_s, u"de.fortolan.fortolan.desktop"_s}
        << QStringList{u"Der alte Menüeintrag H/.local/share/applications/Orbanta/Fortolan.desktop lässt "
                       u"sich "
                       u"nicht entfernen.\rBitte löschen Sie ihn, sonst nennt das Anwendungsmenü Fortolan "
                       u"zweimal."_s}
        << true;
    // Without the new entry the old one is the only way to Fortolan in the menu.
    QTest::newRow("new entry not copied")
        << u"neu scheitert"_s << QStringList{u"Fortolan.desktop"_s}
        << QStringList{u"Bitte prüfen Sie, ob auf die Datei "_s + eintragspfad + u" schreibgeschützt ist."_s +
                       fusstext}
        << false;
}

// Puts the old entry in place as a file, a link or a folder, runs the installer, and compares the
// group folder, the boxes and the starts. In these rows success and start go together, so one
// column serves for both.
void TestInstalliere::oldEntryGivesWayToTheNewOne() {
    QFETCH(QString, fall);
    QFETCH(QStringList, gruppe);
    QFETCH(QStringList, texte);
    QFETCH(bool, gestartet);
    // Lies in the home but outside the group folder, so it does not appear in the listing of the
    // group.
    const QString ziel = m_heim->pfad() + u"/ziel.desktop"_s;
    QVERIFY(QDir().mkpath(h(anwendungen + u"/Orbanta"_s)));
    if (fall == u"ordner"_s) {
        QVERIFY(QDir().mkpath(h(alteintragspfad)));
    } else if (fall == u"verweis"_s) {
        dateischreiben(ziel, alteintrag);
        // The first argument is what the link points to, the second the link itself.
        QVERIFY(QFile::link(ziel, h(alteintragspfad)));
    } else {
        dateischreiben(h(alteintragspfad), alteintrag);
    }
    if (fall == u"anderer"_s) {
        // Only the name changes; the content still says Fortolan. The entry has to survive, which
        // shows that the installer goes by file name and not by content.
        QVERIFY(QFile::rename(h(alteintragspfad), h(anwendungen + u"/Orbanta/Anderes.desktop"_s)));
    }
    if (fall == u"bleibt"_s)
        m_system->entfernengelingt = false;
    if (fall == u"neu scheitert"_s)
        m_system->erzwungen.insert(h(eintragspfad), icon::Kopierergebnis::schreibgeschuetzt);

    laufen();

    QStringList gezeigt;
    for (const Meldung::Anfrage& box : m_meldungen->gezeigt) {
        gezeigt.append(box.text);
        QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    }
    for (QString& text : texte)
        text = h(text);
    QCOMPARE(gezeigt, texte);
    QCOMPARE(eintraege(h(anwendungen + u"/Orbanta"_s)), gruppe);
    QCOMPARE(m_system->gestartet, gestartet ? QStringList{h(programmpfad)} : QStringList());
    QCOMPARE(m_lauf.installiertok, gestartet);
    // What a link pointed to is no entry of ours.
    if (fall == u"verweis"_s)
        QCOMPARE(dateilesen(ziel), alteintrag);
    if (fall == u"anderer"_s)
        QCOMPARE(dateilesen(h(anwendungen + u"/Orbanta/Anderes.desktop"_s)), alteintrag);
}

FORTOSET_TEST_MAIN(TestInstalliere)
#include "tst_installiere.moc"
