/*
 * Runs the datenordner functions against real files below a test home and checks both their result
 * and what is left on disk. init() gives every test function and every data row a freshly made,
 * empty data path, so rows do not depend on each other. A test sets up its disk state first, then
 * makes the call, then compares folder listings, file contents or the log fehler.txt. The calls
 * that open files also take a Testuhr, which supplies the time stamp in the log and records the
 * pauses between attempts.
 */
#include "store/datenordner.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The slash at the end is part of the value: names are appended to it directly, here and in the
// calls under test.
QString datenpfad() {
    return testheim() + u"/data/Fortolan/"_s;
}

// Replaces the content of an existing file but makes no folder, so the folder has to exist. A
// failing QVERIFY returns from this helper only: the test is marked as failed, yet its caller runs
// on. The file is closed on return, so the code under test finds the whole content.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Splits the log at CR LF only, so a line ended by LF alone would stay joined to the next one and
// fail the comparison. A log that does not exist gives the same empty list as an empty one.
QStringList protokollzeilen() {
    QFile f(datenpfad() + u"fehler.txt"_s);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    QStringList zeilen = text.split(u"\r\n"_s);
    // The line end after the last entry yields an empty last piece: "a\r\nb\r\n" splits into "a",
    // "b" and "". Just this one piece is dropped, so a blank line inside the log would still be
    // counted.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

// Hidden entries are listed so that a leftover dot file is noticed, and the order by name lets the
// result be compared with a fixed list. A folder that does not exist gives an empty list.
QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

// Qt Test runs the private slots in the order declared here, calls init() before each row, and
// takes the rows for a slot from the slot of the same name ending in _data.
class TestDatenordner : public QObject {
    Q_OBJECT
private slots:
    void init();

    void gameNameValidity_data();
    void gameNameValidity();
    void creatingGameFolder_data();
    void creatingGameFolder();
    void verzloeschenEmptiesOrRemoves_data();
    void verzloeschenEmptiesOrRemoves();
    void verzloeschenKeepsFolderInside();
    void verzloeschenIgnoresNamesOutsideDataPath_data();
    void verzloeschenIgnoresNamesOutsideDataPath();
    void dateioeffnenLogsSuccessfulRetry_data();
    void dateioeffnenLogsSuccessfulRetry();
    void dateioeffnenGivesUpAfterBound();
    void dateioeffnenWithoutLogMakesNoAttempt();
    void dateioeffnenWithoutDataPathWritesNothing();
    void zeilenlesenReadsNonEmptyLines_data();
    void zeilenlesenReadsNonEmptyLines();
    void zeilenlesenReadsBoundedAmount();
    void zeilenlesenFailureDeletesNothing_data();
    void zeilenlesenFailureDeletesNothing();
};

// The order matters: the data path is made after the clearing, because most tests write into it
// without making it. A test that needs it missing removes it itself.
void TestDatenordner::init() {
    testdatenleeren();
    QDir().mkpath(datenpfad());
}

void TestDatenordner::gameNameValidity_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("plain") << u"Anna"_s << true;
    QTest::newRow("blanks and umlauts") << u"Jürgen Müller 2"_s << true;
    // Dots are refused only where they are the whole name, as in the rows "." and ".." below.
    QTest::newRow("dots inside") << u"a.b..c"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << u"."_s << false;
    QTest::newRow("dot dot") << u".."_s << false;
    QTest::newRow("slash") << u"Anna/Bert"_s << false;
    QTest::newRow("backslash") << u"Anna\\Bert"_s << false;
    // The bar separates game and field in the settings keys, such as "Anna|Stamm".
    QTest::newRow("bar") << u"Anna|Stamm"_s << false;
    QTest::newRow("tab") << u"Anna\tBert"_s << false;
    QTest::newRow("newline") << u"Anna\n"_s << false;
    QTest::newRow("DEL") << u"Anna\x7f"_s << false;
}

void TestDatenordner::gameNameValidity() {
    QFETCH(QString, name);
    QFETCH(bool, gueltig);
    QCOMPARE(datenordner::spielnamegueltig(name), gueltig);
    // No folder exists for any of these names, so spielordner() has to decide by the name alone
    // and agree with spielnamegueltig() on every row.
    QCOMPARE(datenordner::spielordner(datenpfad(), name).has_value(), gueltig);
}

void TestDatenordner::creatingGameFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>(
        "vorher"); // 0 nothing, 1 folder, 2 file of that name, 3 link to a folder, 4 no data path
    QTest::addColumn<int>("ergebnis");
    using A = datenordner::Anlage;
    // The two refusals differ: unmoeglich stands for a name or data path that rules out the
    // attempt, fehlgeschlagen for a folder that could not be made although both were in order.
    QTest::newRow("new") << u"Anna"_s << 0 << int(A::angelegt);
    QTest::newRow("left over on disk") << u"Anna"_s << 1 << int(A::vorhanden);
    // The system refuses these; the reason is not that the path is not found.
    QTest::newRow("a file of that name") << u"fehler.txt"_s << 2 << int(A::fehlgeschlagen);
    QTest::newRow("a link of that name") << u"Anna"_s << 3 << int(A::fehlgeschlagen);
    // The name is valid by its characters, but 300 of them exceed the 255 bytes that common file
    // systems allow for one name.
    QTest::newRow("too long") << QString(300, u'x') << 0 << int(A::fehlgeschlagen);
    QTest::newRow("data path missing") << u"Anna"_s << 4 << int(A::unmoeglich);
    QTest::newRow("separator") << u"Anna/Bert"_s << 0 << int(A::unmoeglich);
    QTest::newRow("dot dot") << u".."_s << 0 << int(A::unmoeglich);
}

void TestDatenordner::creatingGameFolder() {
    QFETCH(QString, name);
    QFETCH(int, vorher);
    QFETCH(int, ergebnis);
    const QString ziel = datenpfad() + name;
    if (vorher == 1)
        QVERIFY(QDir().mkpath(ziel));
    if (vorher == 2)
        schreibe(ziel, "x");
    if (vorher == 3) {
        // The link leads to a real folder, so a check that follows links would take it for a
        // folder left over and answer vorhanden. The row expects fehlgeschlagen.
        QVERIFY(QDir().mkpath(testheim() + u"/anderswo"_s));
        QVERIFY(QFile::link(testheim() + u"/anderswo"_s, ziel));
    }
    if (vorher == 4)
        QVERIFY(QDir(datenpfad()).removeRecursively());
    // Taken after the setup and one level above the data path, so that a call which makes the
    // missing data path again is noticed as well.
    const QStringList anfang = eintraege(testheim() + u"/data"_s);

    QCOMPARE(int(datenordner::spielordneranlegen(datenpfad(), name)), ergebnis);

    if (ergebnis == int(datenordner::Anlage::unmoeglich) ||
        ergebnis == int(datenordner::Anlage::fehlgeschlagen)) {
        // A refused name leaves nothing behind.
        QCOMPARE(eintraege(testheim() + u"/data"_s), anfang);
        // Only here is the data path known to have been empty before the call; the other refused
        // rows put something there or removed it.
        if (vorher == 0)
            QCOMPARE(eintraege(datenpfad()), QStringList{});
    } else {
        QVERIFY(QFileInfo(ziel).isDir());
    }
}

void TestDatenordner::verzloeschenEmptiesOrRemoves_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("ordnerbleibt");
    // The kind decides what becomes of the game's own folder: "daten" empties and keeps it,
    // "teilnehmer" removes it too.
    QTest::newRow("daten") << u"daten"_s << true;
    QTest::newRow("teilnehmer") << u"teilnehmer"_s << false;
}

void TestDatenordner::verzloeschenEmptiesOrRemoves() {
    QFETCH(QString, art);
    QFETCH(bool, ordnerbleibt);
    QDir().mkpath(datenpfad() + u"Anna"_s);
    // "Annabell" begins with "Anna", so deleting by a common beginning of the path would take its
    // file as well.
    QDir().mkpath(datenpfad() + u"Annabell"_s);
    schreibe(datenpfad() + u"Anna/die12.txt"_s, "x");
    // A hidden file has to go too: left behind, it would show up in the listing for "daten" and
    // keep the folder from being removed for "teilnehmer".
    schreibe(datenpfad() + u"Anna/.versteckt"_s, "y");
    schreibe(datenpfad() + u"Annabell/die12.txt"_s, "z");

    QCOMPARE(datenordner::verzloeschen(art, datenpfad(), u"Anna"_s), 0);

    QCOMPARE(QFileInfo(datenpfad() + u"Anna"_s).isDir(), ordnerbleibt);
    if (ordnerbleibt)
        QCOMPARE(eintraege(datenpfad() + u"Anna"_s), QStringList{});
    QVERIFY(QFile::exists(datenpfad() + u"Annabell/die12.txt"_s));
}

void TestDatenordner::verzloeschenKeepsFolderInside() {
    QDir().mkpath(datenpfad() + u"Anna/innen"_s);
    QDir().mkpath(datenpfad() + u"Anna/zweiter"_s);
    schreibe(datenpfad() + u"Anna/die12.txt"_s, "x");
    schreibe(datenpfad() + u"Anna/innen/bleibt.txt"_s, "x");

    // Only die12.txt goes. The two folders inside stay, the empty one included, and they make up
    // the result 2; bleibt.txt further down is not counted. Since Anna is not empty, it stays even
    // for "teilnehmer".
    QCOMPARE(datenordner::verzloeschen(u"teilnehmer"_s, datenpfad(), u"Anna"_s), 2);

    QCOMPARE(eintraege(datenpfad() + u"Anna"_s), (QStringList{u"innen"_s, u"zweiter"_s}));
    QVERIFY(QFile::exists(datenpfad() + u"Anna/innen/bleibt.txt"_s));
}

void TestDatenordner::verzloeschenIgnoresNamesOutsideDataPath_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << u"."_s;
    QTest::newRow("dot dot") << u".."_s;
    QTest::newRow("into another game") << u"Bert/innen"_s;
    QTest::newRow("absolute") << testheim() + u"/opfer"_s;
    QTest::newRow("no such game") << u"Niemand"_s;
    // The name itself is harmless and the entry lies in the data path, but deleting through the
    // link would reach opfer/wichtig.txt.
    QTest::newRow("link out of the data path") << u"Verweis"_s;
}

void TestDatenordner::verzloeschenIgnoresNamesOutsideDataPath() {
    QFETCH(QString, text);
    QDir().mkpath(testheim() + u"/opfer"_s);
    schreibe(testheim() + u"/opfer/wichtig.txt"_s, "x");
    QVERIFY(QFile::link(testheim() + u"/opfer"_s, datenpfad() + u"Verweis"_s));
    QDir().mkpath(datenpfad() + u"Bert/innen"_s);
    schreibe(datenpfad() + u"Bert/innen/a.txt"_s, "x");
    schreibe(datenpfad() + u"fehler.txt"_s, "log");

    // Both kinds can run on the same setup because neither may change anything. The result 0 is
    // also what a complete deletion returns, so the checks on the files below carry the proof.
    for (const QString& art : {u"daten"_s, u"teilnehmer"_s})
        QCOMPARE(datenordner::verzloeschen(art, datenpfad(), text), 0);

    QVERIFY(QFile::exists(testheim() + u"/opfer/wichtig.txt"_s));
    QVERIFY(QFile::exists(datenpfad() + u"Bert/innen/a.txt"_s));
    // With an empty name or "." the data path itself would be the folder to empty, and the log
    // would be the first thing lost.
    QVERIFY(QFile::exists(datenpfad() + u"fehler.txt"_s));
    QVERIFY(QFileInfo(datenpfad()).isDir());
}

void TestDatenordner::dateioeffnenLogsSuccessfulRetry_data() {
    QTest::addColumn<QString>("modus");
    QTest::addColumn<QByteArray>("danach");
    QTest::newRow("output empties") << u"output"_s << QByteArray("neu");
    QTest::newRow("append keeps") << u"append"_s << QByteArray("altneu");
    // Every mode but "output" and "append" is meant to open for reading; "input" stands in for
    // them.
    QTest::newRow("anything else reads") << u"input"_s << QByteArray("alt");
}

void TestDatenordner::dateioeffnenLogsSuccessfulRetry() {
    QFETCH(QString, modus);
    QFETCH(QByteArray, danach);
    QDir().mkpath(datenpfad() + u"Anna"_s);
    const QString pfad = datenpfad() + u"Anna/die12.txt"_s;
    schreibe(pfad, "alt");
    Testuhr uhr;

    QFile kanal;
    // The file exists and opens at the first attempt, and even that attempt is logged: the log
    // must hold exactly one line, numbered 1.
    QVERIFY(datenordner::dateioeffnen(datenpfad(), pfad, modus, kanal, uhr));
    QVERIFY(kanal.isOpen());
    // In "input" mode the channel is open for reading only, so there is nothing to write and the
    // content must still be "alt".
    if (modus != u"input"_s)
        kanal.write("neu");
    kanal.close();

    QFile inhalt(pfad);
    QVERIFY(inhalt.open(QIODevice::ReadOnly));
    QCOMPARE(inhalt.readAll(), danach);
    QCOMPARE(protokollzeilen(),
             QStringList{u"1.Versuch beim Öffnen von  "_s + pfad + u"Uhrzeit: 14:03:22"_s});
}

void TestDatenordner::dateioeffnenGivesUpAfterBound() {
    Testuhr uhr;
    // The folder "fehlt" is never made, so even a mode that creates files fails at each attempt.
    const QString pfad = datenpfad() + u"fehlt/die12.txt"_s;
    const double anfang = uhr.jetzt;
    QFile kanal;
    QVERIFY(!datenordner::dateioeffnen(datenpfad(), pfad, u"output"_s, kanal, uhr));
    QVERIFY(!kanal.isOpen());
    const QStringList zeilen = protokollzeilen();
    QCOMPARE(zeilen.size(), datenordner::oeffnungsversuche);
    // Attempts are numbered from 1, and the stamp is the same in each line because it comes from
    // the test clock.
    for (int k = 0; k < zeilen.size(); ++k)
        QCOMPARE(zeilen[k],
                 QString::number(k + 1) + u".Versuch beim Öffnen von  "_s + pfad + u"Uhrzeit: 14:03:22"_s);
    // A pause between attempts, none after the last.
    QVERIFY(qAbs(uhr.jetzt - anfang - (datenordner::oeffnungsversuche - 1) * datenordner::oeffnungspause) <
            1e-9);
    // A second call adds the same bounded number again: the log grows by calls, not without end.
    QVERIFY(!datenordner::dateioeffnen(datenpfad(), pfad, u"output"_s, kanal, uhr));
    QCOMPARE(protokollzeilen().size(), 2 * datenordner::oeffnungsversuche);
}

void TestDatenordner::dateioeffnenWithoutLogMakesNoAttempt() {
    const QString pfad = datenpfad() + u"neu.txt"_s;
    Testuhr uhr;
    QFile kanal;
    // The target could be created, as its folder exists. Only the log's folder is missing, so the
    // refusal has to come from the log, before "output" creates the file.
    QVERIFY(!datenordner::dateioeffnen(testheim() + u"/gibtsnicht/"_s, pfad, u"output"_s, kanal, uhr));
    QVERIFY(!QFile::exists(pfad));
}

void TestDatenordner::zeilenlesenReadsNonEmptyLines_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("zeilen");
    QByteArray hundertfuenfzig;
    QStringList hundert;
    for (int k = 1; k <= 150; ++k) {
        hundertfuenfzig += "zeile " + QByteArray::number(k) + "\r\n";
        if (k <= 100)
            hundert.append(u"zeile "_s + QString::number(k));
    }
    QTest::newRow("150 lines give the first 100") << hundertfuenfzig << hundert;
    QTest::newRow("empty lines skipped")
        << QByteArray("a\r\n\r\nb\r\n\r\nc\r\n") << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("LF only and no final line end") << QByteArray("a\n\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("one line") << QByteArray("nur\r\n") << QStringList{u"nur"_s};
    QTest::newRow("no non-empty line") << QByteArray("\r\n\r\n") << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // Read as UTF-8 these bytes would be invalid and turn into replacement characters; byte 0xE9
    // has to become U+00E9.
    QTest::newRow("bytes above 127 one to one")
        << QByteArray("\xe9\xff\x80 ,") << QStringList{u"\u00e9\u00ff\u0080 ,"_s};
    QTest::newRow("100 with empties between")
        << QByteArray("x\r\n\r\n").repeated(120) << QStringList(100, u"x"_s);
}

void TestDatenordner::zeilenlesenReadsNonEmptyLines() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, zeilen);
    QDir().mkpath(datenpfad() + u"Anna"_s);
    schreibe(datenpfad() + u"Anna/die12.txt"_s, inhalt);

    const datenordner::Gelesen g = datenordner::zeilenlesen(datenpfad(), u"Anna"_s, u"/die12.txt"_s);

    QCOMPARE(g.fehler, datenordner::Lesefehler::keiner);
    QCOMPARE(g.zeilen, zeilen);
    // The path is plain joining: the data path ends in a slash, and the file name passed in brings
    // its own in front.
    QCOMPARE(g.pfad, datenpfad() + u"Anna/die12.txt"_s);
    QVERIFY(QFile::exists(datenpfad() + u"Anna/die12.txt"_s));
}

void TestDatenordner::zeilenlesenReadsBoundedAmount() {
    QDir().mkpath(datenpfad() + u"Anna"_s);
    {
        QFile f(datenpfad() + u"Anna/die12.txt"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One line of 64 MiB without a line end.
        const QByteArray block(1 << 20, 'a');
        // Each block is 1 MiB. The braces around this close the file, so all 64 MiB are written
        // out before it is read.
        for (int k = 0; k < 64; ++k)
            f.write(block);
    }
    const datenordner::Gelesen g = datenordner::zeilenlesen(datenpfad(), u"Anna"_s, u"/die12.txt"_s);
    QCOMPARE(g.fehler, datenordner::Lesefehler::zugross);
    QVERIFY(g.zeilen.isEmpty());
    // Too large means nothing at all is handed back, not the part read up to the limit.
    QVERIFY(g.inhalt.isEmpty());
    QVERIFY(QFile::exists(datenpfad() + u"Anna/die12.txt"_s));
}

void TestDatenordner::zeilenlesenFailureDeletesNothing_data() {
    QTest::addColumn<int>("art"); // 0 missing, 1 a folder of that name, 2 not readable, 3 a pipe
    QTest::addColumn<int>("fehler");
    using F = datenordner::Lesefehler;
    QTest::newRow("missing") << 0 << int(F::fehlt);
    QTest::newRow("a folder of that name") << 1 << int(F::keinedatei);
    QTest::newRow("no read permission") << 2 << int(F::unlesbar);
    QTest::newRow("a pipe") << 3 << int(F::keinedatei);
}

void TestDatenordner::zeilenlesenFailureDeletesNothing() {
    QFETCH(int, art);
    QFETCH(int, fehler);
    const QString datei = datenpfad() + u"Anna/die12.txt"_s;
    QDir().mkpath(datenpfad() + u"Anna/innen"_s);
    schreibe(datenpfad() + u"Anna/andere.txt"_s, "x");
    if (art == 1)
        QDir().mkpath(datei);
    if (art == 2) {
        // Root may read a file whatever its permissions are, so the row could not fail as it
        // should. QSKIP leaves out this row only.
        if (::geteuid() == 0)
            QSKIP("root reads every file: no unreadable file to be had");
        schreibe(datei, "x");
        QFile::setPermissions(datei, QFileDevice::WriteOwner);
    }
    // Opening a pipe for reading normally waits for a writer, and there is none here. The call has
    // to recognise the pipe without waiting for one.
    if (art == 3)
        QCOMPARE(::mkfifo(QFile::encodeName(datei).constData(), 0644), 0);
    const QStringList vorher = eintraege(datenpfad() + u"Anna"_s);

    const datenordner::Gelesen g = datenordner::zeilenlesen(datenpfad(), u"Anna"_s, u"/die12.txt"_s);

    QCOMPARE(int(g.fehler), fehler);
    QVERIFY(g.zeilen.isEmpty());
    QCOMPARE(eintraege(datenpfad() + u"Anna"_s), vorher);

    // A current game whose name could reach outside its folder reads nothing.
    QCOMPARE(datenordner::zeilenlesen(datenpfad(), u".."_s, u"/Anna/andere.txt"_s).fehler,
             datenordner::Lesefehler::fehlt);
}

void TestDatenordner::dateioeffnenWithoutDataPathWritesNothing() {
    // Before the game list was ever filled the data path is empty: no log in the current folder.
    QTemporaryDir hier;
    // With an empty data path, "fehler.txt" becomes a relative name in the current folder. The
    // test moves into an empty folder of its own, where such a file would be seen.
    const QString vorher = QDir::currentPath();
    QVERIFY(QDir::setCurrent(hier.path()));
    QFile kanal;
    Testuhr uhr;
    const bool offen =
        datenordner::dateioeffnen(QString(), hier.path() + u"/x.txt"_s, u"output"_s, kanal, uhr);
    // Goes back before anything is checked: a failing QVERIFY returns at once, and later tests
    // would then run in a temporary folder that has been removed.
    QDir::setCurrent(vorher);
    QVERIFY(!offen);
    QVERIFY(QDir(hier.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

FORTOLAN_KERNTEST_MAIN(TestDatenordner)
#include "tst_datenordner.moc"
