/*
 * Checks the small helpers below the installer one at a time: cutting at NUL, ending a path with a
 * separator, making folders, finding the menu folder and the group, and judging the kernel name.
 * Most tests take their cases from a table and compare a single result. Those that touch the disk
 * work inside the home that init() makes anew for each row. Environment variables and the working
 * directory belong to the whole process, so a test that changes them puts them back, or clears
 * them, before its checks where a failure would otherwise skip that step.
 */
#include "installertest.h"

#include <QFileInfo>
#include <memory>

using namespace Qt::StringLiterals;

// Holds only the home; a test that needs a fake system makes its own.
class TestSystemroutinen : public QObject {
    Q_OBJECT
private slots:
    void init() { m_heim = std::make_unique<Testheim>(); }
    void cleanup() { m_heim.reset(); }

    void nullabschneidenCutsAtFirstNul_data();
    void nullabschneidenCutsAtFirstNul();
    void trennerergaenzenEndsWithSeparator_data();
    void trennerergaenzenEndsWithSeparator();
    void verzeichnisanlegenMakesEveryMissingFolder_data();
    void verzeichnisanlegenMakesEveryMissingFolder();
    void programmordnerlesenFollowsTheHome_data();
    void programmordnerlesenFollowsTheHome();
    void gruppesuchenFindsOnlyTheExactFolder_data();
    void gruppesuchenFindsOnlyTheExactFolder();
    void systemtauglichOnlyOnLinux_data();
    void systemtauglichOnlyOnLinux();
    void realSystemIsLinux();

private:
    std::unique_ptr<Testheim> m_heim;
};

// The cut is at the first NUL, whatever follows it: "Lin", NUL, "ux" gives "Lin". A NUL in front
// leaves nothing.
void TestSystemroutinen::nullabschneidenCutsAtFirstNul_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("no NUL") << u"Linux"_s << u"Linux"_s;
    // The literal operator takes the length from the literal, so the NULs inside it become part of
    // the QString and do not end it.
    QTest::newRow("NUL padding") << QString(u"Linux\0\0\0"_s) << u"Linux"_s;
    QTest::newRow("text after the first NUL") << QString(u"Lin\0ux\0x"_s) << u"Lin"_s;
    QTest::newRow("NUL first") << QString(u"\0Linux"_s) << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestSystemroutinen::nullabschneidenCutsAtFirstNul() {
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(icon::nullabschneiden(text), erwartet);
}

// Blanks at the end are dropped only when a separator has to be added. If the text without them
// already ends in one, it stays exactly as it was, blanks included.
void TestSystemroutinen::trennerergaenzenEndsWithSeparator_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("without separator")
        << u"/home/anna/.local/share/applications"_s << u"/home/anna/.local/share/applications/"_s;
    QTest::newRow("ends in separator") << u"/home/anna/"_s << u"/home/anna/"_s;
    QTest::newRow("blank after the last folder name") << u"/home/anna "_s << u"/home/anna/"_s;
    QTest::newRow("blanks after the separator stay") << u"/home/anna/  "_s << u"/home/anna/  "_s;
    QTest::newRow("leading blanks stay") << u"  /home/anna  "_s << u"  /home/anna/"_s;
    // Only the slash counts as a separator here, so a name ending in a backslash still gets one.
    QTest::newRow("backslash is part of a name") << u"/home/anna\\"_s << u"/home/anna\\/"_s;
    QTest::newRow("empty") << QString() << u"/"_s;
    // Nothing is left once the blanks are gone, so the result is the same as for the empty text:
    // the root folder.
    QTest::newRow("blanks only") << u"   "_s << u"/"_s;
}

void TestSystemroutinen::trennerergaenzenEndsWithSeparator() {
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    // Works on the string itself and not on a copy, so the text is compared after the call.
    icon::trennerergaenzen(text);
    QCOMPARE(text, erwartet);
}

void TestSystemroutinen::verzeichnisanlegenMakesEveryMissingFolder_data() {
    // Paths below the test's own folder B; "-" marks a relative path, "" the empty one.
    QTest::addColumn<QStringList>("vorher"); // folders made first
    QTest::addColumn<QString>("datei");      // a file made first, or empty
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("erwartet");
    QTest::addColumn<QStringList>("nachher"); // every entry below B afterwards, sorted
    QTest::newRow("three levels, only the first exists")
        << QStringList{u"eins"_s} << QString() << u"B/eins/zwei/drei"_s << true
        << QStringList{u"eins"_s, u"eins/zwei"_s, u"eins/zwei/drei"_s};
    QTest::newRow("trailing separator")
        << QStringList() << QString() << u"B/eins/zwei/"_s << true << QStringList{u"eins"_s, u"eins/zwei"_s};
    QTest::newRow("two separators in a row") << QStringList{u"eins"_s} << QString() << u"B/eins//zwei"_s
                                             << true << QStringList{u"eins"_s, u"eins/zwei"_s};
    QTest::newRow("everything exists") << QStringList{u"eins"_s, u"eins/zwei"_s} << QString()
                                       << u"B/eins/zwei"_s << true << QStringList{u"eins"_s, u"eins/zwei"_s};
    // The first step already fails, so nothing may be made below or beside the file.
    QTest::newRow("a file in the way")
        << QStringList() << u"eins"_s << u"B/eins/zwei/drei"_s << false << QStringList{u"eins"_s};
    // An existing last step counts as success only if it is a folder.
    QTest::newRow("a file as the last step") << QStringList{u"eins"_s} << u"eins/zwei"_s << u"B/eins/zwei"_s
                                             << false << QStringList{u"eins"_s, u"eins/zwei"_s};
    // A relative path is refused as a whole; no part of it may appear in the working directory.
    QTest::newRow("relative path") << QStringList() << QString() << u"-eins/zwei"_s << false << QStringList();
    QTest::newRow("empty path") << QStringList() << QString() << QString() << false << QStringList();
}

// Builds the state before the call, makes the call from inside B, and compares the result, the
// working directory and every entry below B with the row.
void TestSystemroutinen::verzeichnisanlegenMakesEveryMissingFolder() {
    QFETCH(QStringList, vorher);
    QFETCH(QString, datei);
    QFETCH(QString, pfad);
    QFETCH(bool, erwartet);
    QFETCH(QStringList, nachher);

    const QString b = m_heim->pfad() + u"/b"_s;
    QVERIFY(QDir().mkpath(b));
    for (const QString& ordner : vorher)
        QVERIFY(QDir(b).mkpath(ordner));
    if (!datei.isEmpty())
        dateischreiben(b + u'/' + datei, "x");

    // A relative path is taken from inside B, where it would land if it were followed.
    const QString vorigerordner = QDir::currentPath();
    QVERIFY(QDir::setCurrent(b));
    // Only the marker in front is replaced: "B/eins" becomes the path of B followed by "/eins",
    // and "-eins/zwei" becomes "eins/zwei". The empty path passes through unchanged.
    if (pfad.startsWith(u"B/"_s))
        pfad.replace(0, 1, b);
    else if (pfad.startsWith(u'-'))
        pfad.remove(0, 1);
    const bool ergebnis = icon::verzeichnisanlegen(pfad);
    // Read before the test changes back, to prove that the call itself did not move the working
    // directory.
    const QString aktuell = QDir::currentPath();
    // Comes before the checks, since a failing one returns at once and would leave later tests
    // inside a folder that is going away.
    QVERIFY(QDir::setCurrent(vorigerordner));

    QCOMPARE(ergebnis, erwartet);
    QCOMPARE(aktuell, b);
    QStringList gefunden;
    // Lists all entries below B with paths relative to it. A lambda cannot name itself while its
    // type is being deduced, so it receives itself as an argument. From "eins" holding "zwei" it
    // records "eins" and then "eins/zwei".
    const auto alle = [&](auto& selbst, const QString& unter) -> void {
        for (const QString& e : eintraege(b + u'/' + unter)) {
            const QString name = unter.isEmpty() ? e : unter + u'/' + e;
            gefunden.append(name);
            if (QFileInfo(b + u'/' + name).isDir())
                selbst(selbst, name);
        }
    };
    alle(alle, QString());
    // The walk goes depth first, which need not match the sorted order of the table.
    gefunden.sort();
    QCOMPARE(gefunden, nachher);
}

// The data home takes precedence and is enough without a home. With neither, or with a relative
// home, the result is empty and not a guess; an empty data home does not count as a place either.
void TestSystemroutinen::programmordnerlesenFollowsTheHome_data() {
    // "H" stands for the test's home.
    QTest::addColumn<QString>("heim");
    QTest::addColumn<QString>("datenheim"); // "-": not set
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("home only") << u"H"_s << u"-"_s << u"H/.local/share/applications/"_s;
    QTest::newRow("data home set") << u"H"_s << u"H/daten"_s << u"H/daten/applications/"_s;
    QTest::newRow("data home without home") << QString() << u"H/daten"_s << u"H/daten/applications/"_s;
    QTest::newRow("no home, no data home") << QString() << u"-"_s << QString();
    QTest::newRow("empty data home, no home") << QString() << QString() << QString();
    QTest::newRow("relative home") << u"anna"_s << u"-"_s << QString();
}

void TestSystemroutinen::programmordnerlesenFollowsTheHome() {
    QFETCH(QString, heim);
    QFETCH(QString, datenheim);
    QFETCH(QString, erwartet);
    const QString h = m_heim->pfad();
    // Each H in the table value becomes the path of the test's home. An empty value sets HOME to
    // an empty string and does not unset it.
    qputenv("HOME", QFile::encodeName(heim.replace(u"H"_s, h)));
    if (datenheim == u"-"_s)
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", QFile::encodeName(datenheim.replace(u"H"_s, h)));
    const QString gelesen = icon::programmordnerlesen();
    // Cleared before the comparison, because a failing one returns at once and the variable would
    // reach the next test.
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(gelesen, erwartet.replace(u"H"_s, h));
}

// Only a folder with exactly this spelling counts: other letter cases, longer names and a plain
// file of that name do not.
void TestSystemroutinen::gruppesuchenFindsOnlyTheExactFolder_data() {
    QTest::addColumn<QString>("ordner"); // a folder made in the applications folder, or empty
    QTest::addColumn<QString>("datei");  // a file made there, or empty
    QTest::addColumn<bool>("erwartet");
    QTest::newRow("group folder") << u"Orbanta"_s << QString() << true;
    QTest::newRow("another letter case") << u"orbanta"_s << QString() << false;
    QTest::newRow("capitals") << u"ORBANTA"_s << QString() << false;
    QTest::newRow("longer name") << u"Orbanta2"_s << QString() << false;
    QTest::newRow("a file of that name") << QString() << u"Orbanta"_s << false;
    QTest::newRow("empty applications folder") << QString() << QString() << false;
}

void TestSystemroutinen::gruppesuchenFindsOnlyTheExactFolder() {
    QFETCH(QString, ordner);
    QFETCH(QString, datei);
    QFETCH(bool, erwartet);
    const QString anwendungen = m_heim->pfad() + u"/.local/share/applications/"_s;
    QVERIFY(QDir().mkpath(anwendungen));
    if (!ordner.isEmpty())
        QVERIFY(QDir(anwendungen).mkdir(ordner));
    if (!datei.isEmpty())
        dateischreiben(anwendungen + datei, "x");

    icon::Lauf lauf;
    lauf.gruppenname = u"Orbanta"_s;
    // Starts with the opposite of what is expected, so the test passes only if gruppesuchen()
    // really writes the flag, for true as well as for false.
    lauf.gruppevorhanden = !erwartet;
    icon::gruppesuchen(lauf);
    // The search also fills in the menu folder, with its trailing separator and whether or not the
    // group is found.
    QCOMPARE(lauf.programmordner, anwendungen);
    QCOMPARE(lauf.gruppevorhanden, erwartet);
}

// The comparison is exact, so "linux" in small letters is refused, and so is an empty answer.
void TestSystemroutinen::systemtauglichOnlyOnLinux_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("erwartet");
    QTest::newRow("Linux") << u"Linux"_s << true;
    QTest::newRow("FreeBSD") << u"FreeBSD"_s << false;
    QTest::newRow("Darwin") << u"Darwin"_s << false;
    QTest::newRow("small letters") << u"linux"_s << false;
    QTest::newRow("no answer") << QString() << false;
}

void TestSystemroutinen::systemtauglichOnlyOnLinux() {
    QFETCH(QString, name);
    QFETCH(bool, erwartet);
    // Has to be alive during the call: systemtauglich() takes no argument and gets the kernel name
    // from this object.
    Testsystem system;
    system.kernname = name;
    QCOMPARE(icon::systemtauglich(), erwartet);
}

// Asks the real system access directly, without a fake in between.
void TestSystemroutinen::realSystemIsLinux() {
    // These tests run on Linux: the kernel's own answer, cut at its NUL padding.
    icon::Systemzugriff echt;
    QCOMPARE(echt.systemname(), u"Linux"_s);
}

FORTOSET_TEST_MAIN(TestSystemroutinen)
#include "tst_systemroutinen.moc"
