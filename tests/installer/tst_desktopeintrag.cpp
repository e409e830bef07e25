/*
 * Checks the desktop entries of the bundle and of an installed package by reading them as a
 * desktop would and starting what they name. An entry goes through eintraglesen, which undoes the
 * string escapes, then its Exec value through execteilen, which undoes the quoting, and ausfuehren
 * starts the resulting arguments. The program started is a small script from programmanlegen that
 * records its own path, so a test can compare where the launch ended up. Entries for a prefix are
 * made by running the project's CMake script, the same one that removes an old entry.
 */
#include "installertest.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The keys of the group [Desktop Entry] with their string values unescaped; "" holds the first fault.
QHash<QString, QString> eintraglesen(const QString& pfad) {
    QHash<QString, QString> werte;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        // Faults share the table with the keys, under the empty name, so a caller must check for
        // that name before it relies on any value.
        werte.insert(QString(), u"nicht lesbar: "_s + pfad);
        return werte;
    }
    // Stays false until the header is met and becomes false again at the next group, so keys of
    // other groups are dropped. The header line itself holds no equals sign and is skipped below.
    bool imeintrag = false;
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n');
    for (const QString& zeile : zeilen) {
        if (zeile.startsWith(u'['))
            imeintrag = zeile == u"[Desktop Entry]"_s;
        // The first equals sign separates key and value; further ones belong to the value.
        const qsizetype gleich = zeile.indexOf(u'=');
        if (!imeintrag || zeile.startsWith(u'#') || gleich < 0)
            continue;
        // Trimmed before the escapes are resolved, so a blank written as \s at either end of the
        // value survives.
        const QString roh = zeile.mid(gleich + 1).trimmed();
        QString wert;
        for (qsizetype i = 0; i < roh.size(); ++i) {
            if (roh[i] != u'\\') {
                wert += roh[i];
                continue;
            }
            // A backslash at the very end yields a null character, which matches none of the
            // escapes and is therefore reported as a fault.
            const QChar n = i + 1 < roh.size() ? roh[++i] : QChar();
            if (n == u's')
                wert += u' ';
            else if (n == u'n')
                wert += u'\n';
            else if (n == u't')
                wert += u'\t';
            else if (n == u'r')
                wert += u'\r';
            else if (n == u'\\')
                wert += u'\\';
            else
                werte.insert(QString(), u"unbekanntes Escape in "_s + zeile);
        }
        // The language stays part of the key, as in "Comment[de]". A key that occurs twice keeps
        // its last value.
        werte.insert(zeile.left(gleich).trimmed(), wert);
    }
    return werte;
}

// Splits an Exec value into the program's arguments by the quoting rules of desktop entries:
// a quoted argument escapes ", `, $ and \ with a backslash; an unquoted one holds no reserved
// character; "%%" is a percent sign and no other field code is used here.
QStringList execteilen(const QString& exec, QString& fehler) {
    // The blank is in this list too, but the loop handles it earlier as the end of an unquoted
    // argument.
    const QString reserviert = u" \t\n\"'\\><~|&;$*?#()`"_s;
    QStringList teile;
    qsizetype i = 0;
    // Each round skips blanks or collects one argument: sh -c "a b" gives the three parts sh, -c
    // and a b.
    while (i < exec.size()) {
        if (exec[i] == u' ') {
            ++i;
            continue;
        }
        QString teil;
        // Quoting is recognised only at the start of an argument; a quotation mark inside an
        // unquoted one is a reserved character and a fault.
        const bool zitiert = exec[i] == u'"';
        if (zitiert)
            ++i;
        // An unquoted argument may end with the text, so it counts as closed from the start; a
        // quoted one must meet its closing mark.
        bool geschlossen = !zitiert;
        while (i < exec.size()) {
            const QChar c = exec[i++];
            // Tested before the quoting, so the rule holds inside and outside quotes: 100%% gives
            // 100%, while a single percent sign is reported.
            if (c == u'%') {
                if (i < exec.size() && exec[i] == u'%') {
                    teil += u'%';
                    ++i;
                } else {
                    fehler = u"Feldcode in "_s + exec;
                }
            } else if (zitiert && c == u'"') {
                geschlossen = true;
                break;
            } else if (zitiert && c == u'\\') {
                // At the end of the text this is a null character and ends up as a wrong escape,
                // without reading past the end.
                const QChar n = i < exec.size() ? exec[i++] : QChar();
                if (n == u'"' || n == u'`' || n == u'$' || n == u'\\')
                    teil += n;
                else
                    fehler = u"falsches Escape in "_s + exec;
            } else if (!zitiert && c == u' ') {
                break;
            } else if (!zitiert && reserviert.contains(c)) {
                fehler = u"ungeschuetztes Zeichen in "_s + exec;
            } else {
                teil += c;
            }
        }
        if (!geschlossen)
            fehler = u"offenes Anfuehrungszeichen in "_s + exec;
        // Appended even when empty, since "" is a valid empty argument.
        teile.append(teil);
    }
    return teile;
}

// A stand-in for Fortolan: it writes the path it was started under into $MARKE.
void programmanlegen(const QString& pfad) {
    // A check that fails in here leaves only this helper; the test is marked as failed but its
    // function goes on.
    QVERIFY(QDir().mkpath(QFileInfo(pfad).path()));
    // printf with '%s' adds no line break and does not interpret the path, so the file holds
    // exactly the bytes of $0. The quotes keep a path with blanks in one piece.
    dateischreiben(pfad, "#!/bin/sh\nprintf '%s' \"$0\" > \"$MARKE\"\n");
    QVERIFY(QFile::setPermissions(pfad,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// Runs the arguments of an Exec line as a launcher does, and waits until the process ends.
QByteArray ausfuehren(const QStringList& argumente, const QString& heim, const QString& marke) {
    QProcess prozess;
    // Starts from the current environment so that PATH remains and sh can be found; only HOME and
    // MARKE are set for the child.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"HOME"_s, heim);
    umgebung.insert(u"MARKE"_s, marke);
    prozess.setProcessEnvironment(umgebung);
    // The arguments go to the process as they are, with no shell in between, so a mistake in the
    // quoting is not hidden by a second round of splitting. The list must not be empty.
    prozess.start(argumente.first(), argumente.mid(1));
    // waitForFinished also returns false when the program could not be started. The text returned
    // then can match no path, so the caller's comparison fails and shows the reason.
    if (!prozess.waitForFinished(-1) || prozess.exitCode() != 0)
        return "<nicht gelaufen: " + prozess.readAllStandardError() + ">";
    return dateilesen(marke);
}

// Has the CMake script write the entry for a prefix to ziel. Returns an empty string after exit
// code 0, otherwise what cmake wrote to standard error.
QString installeintragmachen(const QString& praefix, const QString& ziel) {
    QProcess cmake;
    // The definitions stand before -P because cmake passes only those to the script that come
    // ahead of it.
    cmake.start(QString::fromUtf8(FORTOLAN_CMAKE),
                {u"-DFORTOLAN_VORLAGE="_s + QString::fromUtf8(FORTOLAN_EINTRAGSVORLAGE),
                 u"-DFORTOLAN_ZIEL="_s + ziel, u"-DFORTOLAN_PRAEFIX="_s + praefix, u"-P"_s,
                 QString::fromUtf8(FORTOLAN_EINTRAGSSKRIPT)});
    if (!cmake.waitForFinished(-1) || cmake.exitCode() != 0)
        return QString::fromUtf8(cmake.readAllStandardError());
    return {};
}

} // namespace

class TestDesktopeintrag : public QObject {
    Q_OBJECT
private slots:
    void init() { m_heim = std::make_unique<Testheim>(); }
    void cleanup() { m_heim.reset(); }

    void bundleEntryStartsProgramInAnyHome_data();
    void bundleEntryStartsProgramInAnyHome();
    void installedEntryNamesProgram_data();
    void installedEntryNamesProgram();
    void entriesPassValidator_data();
    void entriesPassValidator();
    void entriesInGermanAndEnglish_data();
    void entriesInGermanAndEnglish();
    void bundleAndPackageShareTheirEntry();
    void installRemovesOnlyItsOldEntry_data();
    void installRemovesOnlyItsOldEntry();

private:
    std::unique_ptr<Testheim> m_heim;
};

// The entry itself stays the same in all rows; only HOME differs. The names hold characters that
// would break the launch if the shell split or evaluated the expanded path once more.
void TestDesktopeintrag::bundleEntryStartsProgramInAnyHome_data() {
    QTest::addColumn<QString>("heimname");
    QTest::newRow("plain home") << u"anna"_s;
    QTest::newRow("home with blanks") << u"Anna Maria Müller"_s;
    QTest::newRow("home with shell characters") << u"a$b`c\"d\\e'f;g*h"_s;
    // Field codes are replaced in the Exec text only. The home is filled in later by the shell, so
    // its %f has to stay as it is.
    QTest::newRow("home with percent") << u"100% %f"_s;
}

void TestDesktopeintrag::bundleEntryStartsProgramInAnyHome() {
    QFETCH(QString, heimname);
    const auto werte = eintraglesen(QString::fromUtf8(FORTOLAN_BUNDLEEINTRAG));
    QVERIFY2(!werte.contains(QString()), qPrintable(werte.value(QString())));
    QString fehler;
    // Two layers are undone in turn: \\$ in the file becomes \$ in eintraglesen and $ in
    // execteilen.
    const QStringList argumente = execteilen(werte.value(u"Exec"_s), fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QCOMPARE(argumente, (QStringList{u"sh"_s, u"-c"_s, u"exec \"$HOME/.local/bin/Fortolan\""_s}));

    // A folder inside the test's home, handed only to the child process; the test's own HOME does
    // not change.
    const QString heim = m_heim->pfad() + u'/' + heimname;
    programmanlegen(heim + u"/.local/bin/Fortolan"_s);
    const QString marke = m_heim->pfad() + u"/marke"_s;
    // Compared as bytes in the file system's encoding, since the script writes the path exactly as
    // it received it.
    QCOMPARE(ausfuehren(argumente, heim, marke), QFile::encodeName(heim + u"/.local/bin/Fortolan"_s));
}

void TestDesktopeintrag::installedEntryNamesProgram_data() {
    // "T" stands for the test's own folder; an absolute program is also started.
    QTest::addColumn<QString>("praefix");
    QTest::addColumn<QStringList>("erwartet");
    // For /usr the bare name is expected, which a launcher looks up in PATH; a trailing separator
    // must make no difference. Other prefixes need the full path.
    QTest::newRow("Debian package") << u"/usr"_s << QStringList{u"Fortolan"_s};
    QTest::newRow("Debian package, trailing separator") << u"/usr/"_s << QStringList{u"Fortolan"_s};
    QTest::newRow("user's own prefix") << u"T/.local"_s << QStringList{u"T/.local/bin/Fortolan"_s};
    QTest::newRow("prefix with blanks and shell characters")
        << u"T/mein \"Präfix\" $HOME `x` 100% \\ ende"_s
        << QStringList{u"T/mein \"Präfix\" $HOME `x` 100% \\ ende/bin/Fortolan"_s};
}

void TestDesktopeintrag::installedEntryNamesProgram() {
    QFETCH(QString, praefix);
    QFETCH(QStringList, erwartet);
    const QString t = m_heim->pfad();
    // Only "T/" is replaced, so the rows for /usr pass through unchanged. The expected arguments
    // get the same replacement, or they could not match.
    praefix.replace(u"T/"_s, t + u'/');
    for (QString& e : erwartet)
        e.replace(u"T/"_s, t + u'/');
    const QString ziel = t + u"/de.fortolan.fortolan.desktop"_s;
    const QString cmakefehler = installeintragmachen(praefix, ziel);
    QVERIFY2(cmakefehler.isEmpty(), qPrintable(cmakefehler));

    const auto werte = eintraglesen(ziel);
    QVERIFY2(!werte.contains(QString()), qPrintable(werte.value(QString())));
    QString fehler;
    const QStringList argumente = execteilen(werte.value(u"Exec"_s), fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QCOMPARE(argumente, erwartet);
    // A bare name would start whatever PATH offers on this machine, so only an absolute path is
    // put in place and run.
    if (QDir::isAbsolutePath(erwartet.first())) {
        programmanlegen(erwartet.first());
        QCOMPARE(ausfuehren(argumente, t, t + u"/marke"_s), QFile::encodeName(erwartet.first()));
    }
}

void TestDesktopeintrag::entriesPassValidator_data() {
    QTest::addColumn<QString>("praefix"); // empty: the bundle's entry
    QTest::newRow("bundle") << QString();
    QTest::newRow("Debian package") << u"/usr"_s;
    // Nothing is installed under this prefix; it only goes into the text of the entry, which is
    // written to the temporary home.
    QTest::newRow("prefix with shell characters") << u"/opt/mein \"Präfix\" $HOME `x` 100% \\ ende"_s;
}

void TestDesktopeintrag::entriesPassValidator() {
    QFETCH(QString, praefix);
    QString pfad = QString::fromUtf8(FORTOLAN_BUNDLEEINTRAG);
    if (!praefix.isEmpty()) {
        pfad = m_heim->pfad() + u"/de.fortolan.fortolan.desktop"_s;
        const QString cmakefehler = installeintragmachen(praefix, pfad);
        QVERIFY2(cmakefehler.isEmpty(), qPrintable(cmakefehler));
    }
    QProcess pruefung;
    // Both channels are read as one, so a message fails the test whichever channel it uses.
    pruefung.setProcessChannelMode(QProcess::MergedChannels);
    pruefung.start(u"desktop-file-validate"_s, {pfad});
    // Also fails when the validator is not installed, as the process then never starts.
    QVERIFY2(pruefung.waitForFinished(-1), "desktop-file-validate (package desktop-file-utils) did not run");
    const QByteArray ausgabe = pruefung.readAll();
    // The output must be empty as well, because the validator can print warnings and hints and
    // still end with 0.
    QVERIFY2(pruefung.exitCode() == 0 && ausgabe.isEmpty(), ausgabe.constData());

    // The icon is the one fortoset and the package install.
    const auto werte = eintraglesen(pfad);
    QCOMPARE(werte.value(u"Type"_s), u"Application"_s);
    QCOMPARE(werte.value(u"Name"_s), u"Fortolan"_s);
    QCOMPARE(werte.value(u"Icon"_s), u"fortolan"_s);
    QCOMPARE(werte.value(u"Terminal"_s), u"false"_s);
    // The class of the window on X11, by which the desktop finds the entry of a running window.
    QCOMPARE(werte.value(u"StartupWMClass"_s), u"Fortolan"_s);
}

void TestDesktopeintrag::entriesInGermanAndEnglish_data() {
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("deutsch");
    QTest::newRow("Comment") << u"Comment"_s << u"Zwölf persönliche Tippreihen für Lotto 6 aus 49"_s;
    QTest::newRow("GenericName") << u"GenericName"_s << u"Lottotipps"_s;
    // A list value in a desktop entry ends each item with a semicolon, the last one included.
    QTest::newRow("Keywords") << u"Keywords"_s << u"Lotto;Tippreihen;6 aus 49;"_s;
}

// The German texts as [de] keys; the unlocalised key, which every other language shows, is English.
void TestDesktopeintrag::entriesInGermanAndEnglish() {
    QFETCH(QString, schluessel);
    QFETCH(QString, deutsch);
    const auto werte = eintraglesen(QString::fromUtf8(FORTOLAN_BUNDLEEINTRAG));
    QVERIFY2(!werte.contains(QString()), qPrintable(werte.value(QString())));

    QCOMPARE(werte.value(schluessel + u"[de]"_s), deutsch);
    const QString englisch = werte.value(schluessel);
    QVERIFY(!englisch.isEmpty());
    QVERIFY(englisch != deutsch);
    // Looks for single words because the text as a whole can differ from the German one and still
    // contain a part left untranslated.
    for (const QString& wort : {u"Zwölf"_s, u"persönliche"_s, u"Tippreihen"_s, u"Lottotipps"_s})
        QVERIFY2(!englisch.contains(wort), qPrintable(englisch));
    // No other language.
    for (auto it = werte.cbegin(); it != werte.cend(); ++it)
        QVERIFY2(!it.key().contains(u'[') || it.key().endsWith(u"[de]"_s), qPrintable(it.key()));
}

// Compares the bundle's entry with the one made for /usr, key by key.
void TestDesktopeintrag::bundleAndPackageShareTheirEntry() {
    const QString paketeintrag = m_heim->pfad() + u"/de.fortolan.fortolan.desktop"_s;
    const QString cmakefehler = installeintragmachen(u"/usr"_s, paketeintrag);
    QVERIFY2(cmakefehler.isEmpty(), qPrintable(cmakefehler));
    // The file name is the ID of a desktop entry: of two entries with the same ID a desktop shows
    // only one, so bundle and package do not appear twice.
    QCOMPARE(QFileInfo(QString::fromUtf8(FORTOLAN_BUNDLEEINTRAG)).fileName(),
             u"de.fortolan.fortolan.desktop"_s);

    // Not const, since Exec is taken out of both before the comparison. remove returns false for a
    // missing key, so each entry is also shown to have one.
    auto bundle = eintraglesen(QString::fromUtf8(FORTOLAN_BUNDLEEINTRAG));
    auto paket = eintraglesen(paketeintrag);
    // Only the way to the program differs.
    QVERIFY(bundle.remove(u"Exec"_s) && paket.remove(u"Exec"_s));
    // Compares keys and values only; the order of the lines and any comments may differ.
    QCOMPARE(bundle, paket);
}

void TestDesktopeintrag::installRemovesOnlyItsOldEntry_data() {
    QTest::addColumn<QByteArray>("inhalt"); // empty: a folder of that name
    QTest::addColumn<bool>("entfernt");
    QTest::newRow("entry of an earlier version")
        << QByteArray(
               "[Desktop Entry]\nType=Application\nName=Fortolan\nKeywords=Lotto;Tippreihen;6 aus 49;\n"
               "Exec=Fortolan\nIcon=fortolan\n")
        << true;
    // The name begins with Fortolan too, so a match on the start of the name would wrongly delete
    // this entry.
    QTest::newRow("another program's entry of that name")
        << QByteArray("[Desktop Entry]\nType=Application\nName=Fortolan-Viewer\nExec=viewer\nIcon=viewer\n")
        << false;
    QTest::newRow("a folder of that name") << QByteArray() << false;
}

// An install into a prefix that holds the entry of an earlier version under the old name.
void TestDesktopeintrag::installRemovesOnlyItsOldEntry() {
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, entfernt);
    const QString alt = m_heim->pfad() + u"/Fortolan.desktop"_s;
    // An empty content stands for a folder, which must survive even though its name is that of the
    // old entry.
    if (inhalt.isEmpty())
        QVERIFY(QDir().mkpath(alt));
    else
        dateischreiben(alt, inhalt);

    // Runs the same script as installeintragmachen, but with only the old entry's path defined, so
    // no template, target or prefix is given.
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QString::fromUtf8(FORTOLAN_CMAKE),
                {u"-DFORTOLAN_ALTEREINTRAG="_s + alt, u"-P"_s, QString::fromUtf8(FORTOLAN_EINTRAGSSKRIPT)});
    QVERIFY(cmake.waitForFinished(-1));
    // Expected in every row: leaving a foreign entry or a folder in place is no error for the
    // install.
    QVERIFY2(cmake.exitCode() == 0, cmake.readAll().constData());

    QCOMPARE(QFileInfo::exists(alt), !entfernt);
    // Existing is not enough for a foreign entry; its content must be unchanged as well. A folder
    // has no content to read here.
    if (!inhalt.isEmpty() && !entfernt)
        QCOMPARE(dateilesen(alt), inhalt);
}

FORTOSET_TEST_MAIN(TestDesktopeintrag)
#include "tst_desktopeintrag.moc"
