/*
 * Inspects the finished Debian packages with dpkg-deb and readelf. initTestCase makes sure the
 * expected packages exist and unpacks them into one temporary folder. The tests of files, rights
 * and control fields ask the package files directly; the last one reads the unpacked programs and,
 * where a debug package is built, follows their build id to the separate debug file. The table of
 * files serves both directions: each entry must be present, and nothing else may be.
 */
#include "paket.h"
#include "prozess.h"
#include "testumgebung.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every file of the package with its rights; everything else in it is a folder.
const QList<QPair<QString, QString>> dateien{
    {u"./usr/bin/Fortolan"_s, u"-rwxr-xr-x"_s},
    {u"./usr/bin/fortolan-reihen"_s, u"-rwxr-xr-x"_s},
    {u"./usr/share/applications/de.fortolan.fortolan.desktop"_s, u"-rw-r--r--"_s},
    {u"./usr/share/icons/hicolor/scalable/apps/fortolan.svg"_s, u"-rw-r--r--"_s},
    {u"./usr/share/metainfo/de.fortolan.fortolan.metainfo.xml"_s, u"-rw-r--r--"_s},
    {u"./usr/share/bash-completion/completions/fortolan-reihen"_s, u"-rw-r--r--"_s},
    {u"./usr/share/man/man1/Fortolan.1.gz"_s, u"-rw-r--r--"_s},
    {u"./usr/share/man/man1/fortolan-reihen.1.gz"_s, u"-rw-r--r--"_s},
    {u"./usr/share/man/de/man1/Fortolan.1.gz"_s, u"-rw-r--r--"_s},
    {u"./usr/share/man/de/man1/fortolan-reihen.1.gz"_s, u"-rw-r--r--"_s},
    {u"./usr/share/doc/fortolan/copyright"_s, u"-rw-r--r--"_s},
    {u"./usr/share/doc/fortolan/changelog.gz"_s, u"-rw-r--r--"_s},
};

// What dpkg-deb lists for one path. The first character of rechte is the type, "d" for a folder,
// followed by nine for the rights.
struct Eintrag {
    QString rechte;
    QString besitzer;
};

// "-rwxr-xr-x root/root  1234 2026-12-15 14:00 ./usr/bin/Fortolan" by path.
QMap<QString, Eintrag> inhalt(const QString& paket) {
    const Werkzeuglauf lauf = werkzeug(u"dpkg-deb"_s, {u"--contents"_s, paket});
    QMap<QString, Eintrag> liste;
    // The path is the rest of the line, spaces included. A symbolic link therefore keeps its " ->
    // target" in the key and matches no expected file.
    static const QRegularExpression zeile(u"^(\\S+) (\\S+) +\\d+ \\S+ \\S+ (.*)$"_s);
    for (const QString& z : QString::fromUtf8(lauf.ausgabe).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = zeile.match(z);
        // A line of another form is kept under its whole text instead of being dropped, so
        // nothingElse reports it as unexpected.
        if (m.hasMatch())
            liste.insert(m.captured(3), {m.captured(1), m.captured(2)});
        else
            liste.insert(z, {u"?"_s, u"?"_s});
    }
    return liste;
}

// A field that cannot be read comes back empty, which differs from each value expected in
// controlFields.
QString feld(const QString& paket, const QString& name) {
    return QString::fromUtf8(werkzeug(u"dpkg-deb"_s, {u"--field"_s, paket, name}).ausgabe).trimmed();
}

QString elf(const QStringList& argumente) {
    return QString::fromUtf8(werkzeug(u"readelf"_s, argumente).ausgabe);
}

} // namespace

class TestPaket : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so they can rely on
    // the packages and the unpacked folder.
    void initTestCase();
    void carriesItsFiles_data();
    void carriesItsFiles();
    void nothingElse();
    void controlFields_data();
    void controlFields();
    void programsStrippedTheirDebugInfoApart_data();
    void programsStrippedTheirDebugInfoApart();

private:
    // Main and debug package unpacked into one tree. The folder is deleted together with the test
    // object.
    std::unique_ptr<QTemporaryDir> m_ausgepackt;
};

void TestPaket::initTestCase() {
    // hauptpaket is also empty when several files match, so an older package left in the folder
    // stops the run here instead of being tested by chance.
    QVERIFY2(!hauptpaket().isEmpty(), FORTOLAN_PAKETORDNER);
    QStringList pakete{hauptpaket()};
#ifdef FORTOLAN_DEBUGPAKET
    QVERIFY2(!debugpaket().isEmpty(), FORTOLAN_PAKETORDNER);
    pakete.append(debugpaket());
#else
    // A build without debug information makes no debug package.
    QVERIFY2(debugpaket().isEmpty(), qPrintable(debugpaket()));
#endif
    m_ausgepackt = std::make_unique<QTemporaryDir>();
    for (const QString& paket : std::as_const(pakete)) {
        // Only unpacks the files; nothing is installed and no package script runs.
        const Werkzeuglauf lauf = werkzeug(u"dpkg-deb"_s, {u"--extract"_s, paket, m_ausgepackt->path()});
        QVERIFY2(lauf.status == 0, lauf.fehler.constData());
    }
}

void TestPaket::carriesItsFiles_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("rechte");
    for (const auto& [pfad, rechte] : dateien)
        QTest::newRow(qPrintable(pfad)) << pfad << rechte;
}

void TestPaket::carriesItsFiles() {
    QFETCH(QString, pfad);
    QFETCH(QString, rechte);
    const QMap<QString, Eintrag> liste = inhalt(hauptpaket());
    // On failure the message lists all paths the package does hold.
    QVERIFY2(liste.contains(pfad), qPrintable(QStringList(liste.keys()).join(u'\n')));
    QCOMPARE(liste.value(pfad).rechte, rechte);
    QCOMPARE(liste.value(pfad).besitzer, u"root/root"_s);
}

void TestPaket::nothingElse() {
    QStringList erwartet;
    for (const auto& [pfad, rechte] : dateien)
        erwartet.append(pfad);
    // A QMap is walked in key order, so gefunden comes out sorted by path; the table has its own
    // order and must be sorted the same way to compare equal.
    erwartet.sort();
    QStringList gefunden;
    const QMap<QString, Eintrag> liste = inhalt(hauptpaket());
    for (auto it = liste.cbegin(); it != liste.cend(); ++it) {
        // Folders only have to carry the usual rights and owner; their names are not compared.
        if (it.value().rechte.startsWith(u'd')) {
            QCOMPARE(it.value().rechte, u"drwxr-xr-x"_s);
            QCOMPARE(it.value().besitzer, u"root/root"_s);
        } else {
            gefunden.append(it.key());
        }
    }
    QCOMPARE(gefunden, erwartet);
}

void TestPaket::controlFields_data() {
    // Chooses the package the field is read from: true for the debug package, false for the main
    // one.
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wert");
    QTest::newRow("name") << false << u"Package"_s << u"fortolan"_s;
    QTest::newRow("version") << false << u"Version"_s << u"" FORTOLAN_VERSION ""_s;
    QTest::newRow("section") << false << u"Section"_s << u"misc"_s;
    QTest::newRow("priority") << false << u"Priority"_s << u"optional"_s;
    QTest::newRow("maintainer") << false << u"Maintainer"_s << u"Orbanta <kontakt@fortolan.de>"_s;
#ifdef FORTOLAN_DEBUGPAKET
    QTest::newRow("debug package") << true << u"Package"_s << u"fortolan-dbgsym"_s;
    // Tied to exactly this version, since debug information fits only the build it was split from.
    QTest::newRow("debug package belongs to this version")
        << true << u"Depends"_s << u"fortolan (= " FORTOLAN_VERSION ")"_s;
#endif
}

void TestPaket::controlFields() {
    QFETCH(bool, debug);
    QFETCH(QString, name);
    QFETCH(QString, wert);
    QCOMPARE(feld(debug ? debugpaket() : hauptpaket(), name), wert);
}

void TestPaket::programsStrippedTheirDebugInfoApart_data() {
    QTest::addColumn<QString>("programm");
    QTest::newRow("Fortolan") << u"/usr/bin/Fortolan"_s;
    QTest::newRow("fortolan-reihen") << u"/usr/bin/fortolan-reihen"_s;
}

void TestPaket::programsStrippedTheirDebugInfoApart() {
    QFETCH(QString, programm);
    const QString pfad = m_ausgepackt->path() + programm;
    const QString abschnitte = elf({u"--section-headers"_s, u"--wide"_s, pfad});
    // Proves that readelf really read a program. With empty output the two absences checked next
    // would hold for no reason.
    QVERIFY2(abschnitte.contains(u" .text "_s), qPrintable(abschnitte));
    // The open prefix covers .debug_info, .debug_line and the rest. The dynamic symbols in .dynsym
    // may stay, as the loader needs them.
    QVERIFY2(!abschnitte.contains(u" .debug_"_s) && !abschnitte.contains(u" .symtab "_s),
             qPrintable(abschnitte));

#ifndef FORTOLAN_DEBUGPAKET
    // Without a debug package the test ends here; the lines below are still compiled.
    return;
#endif
    // The debug package holds the information under the program's build id, where gdb looks.
    static const QRegularExpression kennung(u"Build ID: ([0-9a-f]{2})([0-9a-f]+)"_s);
    // The first two hex digits name the folder, the rest the file: an id ab12cd would lead to
    // .build-id/ab/12cd.debug.
    const QRegularExpressionMatch m = kennung.match(elf({u"--notes"_s, pfad}));
    QVERIFY(m.hasMatch());
    const QString debug = u"/usr/lib/debug/.build-id/"_s + m.captured(1) + u'/' + m.captured(2) + u".debug"_s;
    // dpkg-deb lists paths starting with "./", hence the dot in front of the absolute path.
    QVERIFY2(inhalt(debugpaket()).contains(u'.' + debug), qPrintable(debug));
    // The file must hold actual debug information, not merely exist under the right name.
    QVERIFY(elf({u"--section-headers"_s, u"--wide"_s, m_ausgepackt->path() + debug})
                .contains(u" .debug_info "_s));
}

FORTOLAN_KERNTEST_MAIN(TestPaket)
#include "tst_paket.moc"
