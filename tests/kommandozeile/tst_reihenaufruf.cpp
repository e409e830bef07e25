/*
 * Starts the built command-line program as a child process and compares its exit status, standard
 * output and standard error with fixed texts. A test first puts its input into the temporary home
 * (stored games, a tip file, a file of draws or a local server as the source), then calls starten
 * and examines the Lauf it returns. Success is status 0, refusals are status 2 with one German
 * line on standard error, and lines skipped in a file of draws are reported there although the run
 * succeeds. The home is emptied before each test, so no case relies on files of another.
 */
#include "../pruefen/probeserver.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"
#include "testumgebung.h"
#include "tippreihen/tippdatei.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Satz = QList<QPair<QString, QString>>;
using Zeilen = std::array<QString, 12>;

Q_DECLARE_METATYPE(Satz)

namespace {

// The worked examples of the base number. Their rows were worked out by hand, counting the
// rows that come before each ordinal.
const QByteArray beispielreihen = " 1         2   1, 2, 3, 4, 5, 7,\n"
                                  " 2        94   1, 2, 3, 4, 7,14,\n"
                                  " 3       116   1, 2, 3, 4, 7,36,\n"
                                  " 4      1310   1, 2, 3, 5,14,18,\n"
                                  " 5     10155   1, 2, 3,17,38,39,\n"
                                  " 6         5   1, 2, 3, 4, 5,10,\n"
                                  " 7        10   1, 2, 3, 4, 5,15,\n"
                                  " 8       575   1, 2, 3, 4,20,40,\n"
                                  " 9      4545   1, 2, 3, 9,10,35,\n"
                                  "10         1   1, 2, 3, 4, 5, 6,\n"
                                  "11        21   1, 2, 3, 4, 5,26,\n"
                                  "12       266   1, 2, 3, 4,11,28,\n";
// The base number of abc starts from its character codes, 97+98+99 = 294. Digits are then added in
// pairs from the two ends inwards, and a middle digit is added to itself: 2+4 = 6 and 9+9 = 18,
// written one after the other as 618.
const QByteArray beispieltext = "Basiszahl: 618\n" + beispielreihen;
// With star signs, five lines stand between the base number and the rows. In a row the index takes
// two columns and the ordinal is right-aligned in the next ten; two spaces and the tip text
// follow. Text comparisons are exact, so a change of spacing in the program must be repeated here.
const QByteArray sternbeispieltext = "Basiszahl: 7111010501120\n"
                                     "Tierkreis: Wassermann\n"
                                     "Chinesisch: Tiger\n"
                                     "Planet: Uranus\n"
                                     "Haus: Elfte\n"
                                     "Element: Luft\n"
                                     " 1        94   1, 2, 3, 4, 7,14,\n"
                                     " 2  11903609  13,20,24,30,40,44,\n"
                                     " 3  12475841  15,19,21,40,45,49,\n"
                                     " 4  12710722  16,19,21,24,27,35,\n"
                                     " 5  13162268  18,22,30,33,35,39,\n"
                                     " 6  13786856  24,29,30,34,42,45,\n"
                                     " 7   5551053   4,15,26,33,41,45,\n"
                                     " 8  12784582  16,22,25,36,42,46,\n"
                                     " 9  11692591  13,14,22,29,34,43,\n"
                                     "10  13815981  25,27,28,31,35,36,\n"
                                     "11  12582856  15,24,32,34,35,49,\n"
                                     "12  12383773  15,16,22,37,41,44,\n";

// The ordinal is the place of a row among all rows in ascending order. For 1,2,3,4,7,14: 44 rows
// begin 1,2,3,4,5 and 43 begin 1,2,3,4,6, so 1,2,3,4,7,8 is number 88, and 14 lies six further on,
// which gives 94.
const QByteArray beispieljson =
    R"({"basiszahl": "618", "sternzeichen": null, "reihen": [
        {"ordnungsnummer": 2, "zahlen": [1, 2, 3, 4, 5, 7]},
        {"ordnungsnummer": 94, "zahlen": [1, 2, 3, 4, 7, 14]},
        {"ordnungsnummer": 116, "zahlen": [1, 2, 3, 4, 7, 36]},
        {"ordnungsnummer": 1310, "zahlen": [1, 2, 3, 5, 14, 18]},
        {"ordnungsnummer": 10155, "zahlen": [1, 2, 3, 17, 38, 39]},
        {"ordnungsnummer": 5, "zahlen": [1, 2, 3, 4, 5, 10]},
        {"ordnungsnummer": 10, "zahlen": [1, 2, 3, 4, 5, 15]},
        {"ordnungsnummer": 575, "zahlen": [1, 2, 3, 4, 20, 40]},
        {"ordnungsnummer": 4545, "zahlen": [1, 2, 3, 9, 10, 35]},
        {"ordnungsnummer": 1, "zahlen": [1, 2, 3, 4, 5, 6]},
        {"ordnungsnummer": 21, "zahlen": [1, 2, 3, 4, 5, 26]},
        {"ordnungsnummer": 266, "zahlen": [1, 2, 3, 4, 11, 28]}]})";
// Ordinals end at 13983816, the number of ways to choose six of 49. Row 7 shows the scale: 1712304
// rows begin with 1, 1533939 with 2 and 1370754 with 3, together 4616997, so 5551053 must begin
// with 4.
const QByteArray sternbeispieljson =
    R"({"basiszahl": "7111010501120",
        "sternzeichen": {"tierkreis": "Wassermann", "chinesisch": "Tiger", "planet": "Uranus",
                         "haus": "Elfte", "element": "Luft"},
        "reihen": [
        {"ordnungsnummer": 94, "zahlen": [1, 2, 3, 4, 7, 14]},
        {"ordnungsnummer": 11903609, "zahlen": [13, 20, 24, 30, 40, 44]},
        {"ordnungsnummer": 12475841, "zahlen": [15, 19, 21, 40, 45, 49]},
        {"ordnungsnummer": 12710722, "zahlen": [16, 19, 21, 24, 27, 35]},
        {"ordnungsnummer": 13162268, "zahlen": [18, 22, 30, 33, 35, 39]},
        {"ordnungsnummer": 13786856, "zahlen": [24, 29, 30, 34, 42, 45]},
        {"ordnungsnummer": 5551053, "zahlen": [4, 15, 26, 33, 41, 45]},
        {"ordnungsnummer": 12784582, "zahlen": [16, 22, 25, 36, 42, 46]},
        {"ordnungsnummer": 11692591, "zahlen": [13, 14, 22, 29, 34, 43]},
        {"ordnungsnummer": 13815981, "zahlen": [25, 27, 28, 31, 35, 36]},
        {"ordnungsnummer": 12582856, "zahlen": [15, 24, 32, 34, 35, 49]},
        {"ordnungsnummer": 12383773, "zahlen": [15, 16, 22, 37, 41, 44]}]})";

// The rows of the abc example as the drawing stores them: each number is padded to two characters
// and followed by a comma, 18 characters in all. They must stay in step with beispielreihen,
// because tests write these and expect those.
const Zeilen beispieltipps{
    u" 1, 2, 3, 4, 5, 7,"_s, u" 1, 2, 3, 4, 7,14,"_s, u" 1, 2, 3, 4, 7,36,"_s, u" 1, 2, 3, 5,14,18,"_s,
    u" 1, 2, 3,17,38,39,"_s, u" 1, 2, 3, 4, 5,10,"_s, u" 1, 2, 3, 4, 5,15,"_s, u" 1, 2, 3, 4,20,40,"_s,
    u" 1, 2, 3, 9,10,35,"_s, u" 1, 2, 3, 4, 5, 6,"_s, u" 1, 2, 3, 4, 5,26,"_s, u" 1, 2, 3, 4,11,28,"_s,
};

// The name has to stay in the first two places: storedGameAsItsData_data drops them with mid(2) to
// get the remaining options. The birthday has leading zeros and a two-digit year here, and must
// give the same result as 5.2.1975.
const QStringList sternbeispiel{u"--vorname"_s,      u"abc"_s,     u"--geburtstag"_s, u"05.02.75"_s,
                                u"--sternzeichen"_s, u"--heute"_s, u"14.12.2024"_s};

// Result of one program run. A run that could not be started or had to be killed keeps these
// defaults, and -1 matches neither 0 nor 2, the statuses the tests expect.
struct Lauf {
    bool beendet = false;
    int status = -1;
    QByteArray ausgabe;
    QByteArray fehler;
};

// Runs the program in this test's home: the child gets the temporary HOME and XDG folders.
Lauf starten(const QStringList& argumente, const QString& ausgabedatei = {}) {
    QProcess prozess;
    prozess.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // With a file as the target, nothing arrives on the pipe and ausgabe stays empty; standard
    // error is still captured.
    if (!ausgabedatei.isEmpty())
        prozess.setStandardOutputFile(ausgabedatei);
    // The arguments go to the program as a list, without a shell. Spaces, umlauts, line ends and
    // even an empty value therefore arrive as separate, unchanged arguments.
    prozess.start(QStringLiteral(FORTOLAN_REIHEN_PROGRAMM), argumente);
    Lauf lauf;
    // Only a guard against a hang, far above any real run.
    if (!prozess.waitForFinished(120000)) {
        // The second wait collects the killed child before its QProcess is destroyed. The same
        // branch is taken when the program could not be started at all.
        prozess.kill();
        prozess.waitForFinished();
        return lauf;
    }
    // A crash counts as not ended. The exit code has a meaning only after a normal exit, which is
    // why tests look at beendet before they look at status.
    lauf.beendet = prozess.exitStatus() == QProcess::NormalExit;
    lauf.status = prozess.exitCode();
    // QProcess collects both channels while it waits, so a child with much to say on one of them
    // does not block the other.
    lauf.ausgabe = prozess.readAllStandardOutput();
    lauf.fehler = prozess.readAllStandardError();
    return lauf;
}

// Parses text for comparison. Comparing objects instead of bytes ignores spacing and key order, so
// the expected JSON can be laid out over several lines. Text that is broken or holds no object is
// logged and gives an empty object, which differs from a filled expectation.
QJsonObject jsonobjekt(const QByteArray& text) {
    QJsonParseError fehler;
    const QJsonDocument d = QJsonDocument::fromJson(text, &fehler);
    if (fehler.error != QJsonParseError::NoError || !d.isObject())
        qWarning("no JSON object: %s", text.constData());
    return d.object();
}

QString datenpfad() {
    // The path ends in a slash and callers append a game's name directly; without the slash, the
    // name would run into the folder's name.
    return testheim() + u"/data/Fortolan/"_s;
}

QString tippdatei() {
    // The tip file of the game Familie. Its folder exists because init() creates it.
    return datenpfad() + u"Familie/die12.txt"_s;
}

// Replaces the file's whole content, because WriteOnly truncates. Missing folders are not created.
// The helper returns void because QVERIFY leaves a function without a value; a failed check marks
// the test as failed but returns only from here.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    // The word keeps a file that is gone apart from one that is empty, so the tests that compare a
    // file before and after a run notice a deletion too.
    if (!f.open(QIODevice::ReadOnly))
        return "(missing)";
    return f.readAll();
}

// The bytes the drawing writes for these rows, through its own writer.
QByteArray geschrieben(const Zeilen& tipps) {
    // A folder beside the program's data, so that producing sample bytes does not touch the tip
    // file of Familie.
    const QString ordner = testheim() + u"/schreiber"_s;
    QDir().mkpath(ordner);
    Testuhr uhr;
    // The writer takes the parent folder with its trailing slash and the target folder without
    // one. On failure the empty result becomes an empty list in zeilenvon, and the callers' check
    // for twelve lines then fails.
    if (!ziehung::tippdateischreiben(testheim() + u"/"_s, ordner, tipps, uhr))
        return {};
    return lesen(ziehung::tippdateipfad(ordner));
}

QList<QByteArray> zeilenvon(const QByteArray& datei) {
    // Splits a CRLF file into bare lines: "ab\r\ncd\r\n" first gives "ab\r", "cd\r" and an empty
    // piece after the last line end. That piece is dropped and one character is cut from each
    // other piece. The input must use CRLF throughout, since the cut does not look at what it
    // removes.
    QList<QByteArray> zeilen = datei.split('\n');
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (QByteArray& z : zeilen)
        z.chop(1); // the CR
    return zeilen;
}

// Reverses zeilenvon: every line gets its CRLF back, the last one included. Tests take a written
// file apart, change some lines and join it again this way.
QByteArray crlf(const QList<QByteArray>& zeilen) {
    QByteArray datei;
    for (const QByteArray& z : zeilen)
        datei += z + "\r\n";
    return datei;
}

void speichern(const QString& spiel, const Satz& satz) {
    // The Stamm entry is stored even when satz is empty. That makes a game exist without data, so
    // that "Leer" gets the message about missing data and not the one about an unknown game.
    QList<einstellungen::Aenderung> aenderungen{{spielliste::schluessel(spiel, u"Stamm"_s), u"leer"_s}};
    for (const auto& [feld, wert] : satz)
        aenderungen.append({spielliste::schluessel(spiel, feld), wert});
    // The change must be reported as stored before the helper returns, because the program started
    // afterwards is another process and sees only what has reached the settings file.
    einstellungen::Speicher speicher;
    QCOMPARE(speicher.aendern(spielliste::abschnitt, aenderungen),
             einstellungen::Speicher::Schreiben::gespeichert);
}

// Reads the settings anew after a run of the program. A game that does not exist and a field that
// was not stored both give nullopt; a field stored as empty text gives an empty string.
std::optional<QString> gespeichert(const QString& spiel, const QString& feld) {
    einstellungen::Speicher speicher;
    const auto satz = spielliste::satzlesen(speicher, spiel);
    return satz && satz->contains(feld) ? std::optional<QString>(satz->value(feld)) : std::nullopt;
}

} // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills the table for the slot
// without that ending, which then runs once per table row. init() runs before each of those runs.
class TestReihenaufruf : public QObject {
    Q_OBJECT
private slots:
    void init();

    void workedExamplesAsText_data();
    void workedExamplesAsText();
    void workedExamplesAsJson_data();
    void workedExamplesAsJson();
    void storedGameAsItsData_data();
    void storedGameAsItsData();
    void tipFileOfTheDrawing();
    void tamperedTipFiles_data();
    void tamperedTipFiles();
    void errorsGiveOneGermanLine_data();
    void errorsGiveOneGermanLine();
    void failedOutputIsAnError();
    void helpInGerman_data();
    void helpInGerman();
    void versionInGerman_data();
    void versionInGerman();
    void gamesInTheOrderOfTheGameList();
    void noGamesNoLines();
    void rowsCheckedAgainstADraw_data();
    void rowsCheckedAgainstADraw();
    void rowsCheckedAsJson();
    void rowsCountedOverDraws();
    void periodOfTheCount_data();
    void periodOfTheCount();
    void periodWithoutAGame_data();
    void periodWithoutAGame();
    void frequencyOfTheNumbers();
    void drawsCountedAsJson();
    void repeatedDrawsNamed();
    void skippedBeyondTheNamedOnesCounted_data();
    void skippedBeyondTheNamedOnesCounted();
    void drawsFetchedAndKept();
};

void TestReihenaufruf::init() {
    // The order matters: emptying comes first, then the folder for the tip file is made, since
    // neither QFile nor the helper schreibe creates folders.
    testdatenleeren();
    QDir().mkpath(datenpfad() + u"Familie"_s);
}

void TestReihenaufruf::workedExamplesAsText_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("ausgabe");

    QTest::newRow("first name abc") << QStringList{u"--vorname"_s, u"abc"_s} << beispieltext;
    // Without star signs the day does not count.
    QTest::newRow("first name abc on another day")
        << QStringList{u"--vorname"_s, u"abc"_s, u"--heute"_s, u"29.2.2028"_s} << beispieltext;
    // One dash before a long name and the value after an equals sign must be read like two dashes
    // with the value as the next argument.
    QTest::newRow("one dash and an equals sign") << QStringList{u"-vorname=abc"_s} << beispieltext;
    QTest::newRow("birthday with star signs on 14.12.2024") << sternbeispiel << sternbeispieltext;
    // The switch --sternzeichen takes no value and stands in the middle here, so it must not
    // swallow the option after it. Both dates are spelled differently from those in sternbeispiel.
    QTest::newRow("the same in another order and spelling")
        << QStringList{u"--heute=14.12.24"_s, u"--sternzeichen"_s, u"--geburtstag"_s,
                       u"5.2.1975"_s,         u"--vorname"_s,      u"abc"_s}
        << sternbeispieltext;
}

void TestReihenaufruf::workedExamplesAsText() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, ausgabe);

    const Lauf lauf = starten(argumente);

    QVERIFY(lauf.beendet);
    // Standard error is compared before the status, so that a failing case shows the program's own
    // message in the log instead of a bare number.
    QCOMPARE(lauf.fehler, QByteArray());
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.ausgabe, ausgabe);
}

void TestReihenaufruf::workedExamplesAsJson_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("first name abc") << QStringList{u"--vorname"_s, u"abc"_s, u"--json"_s} << beispieljson;
    QTest::newRow("birthday with star signs on 14.12.2024")
        << (sternbeispiel + QStringList{u"--json"_s}) << sternbeispieljson;
}

void TestReihenaufruf::workedExamplesAsJson() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, json);

    const Lauf lauf = starten(argumente);

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.fehler, QByteArray());
    QCOMPARE(lauf.status, 0);
    // One object on one line.
    QCOMPARE(lauf.ausgabe.count('\n'), 1);
    // One line end in all, together with this check that it stands last, means that nothing
    // precedes or follows the object's line.
    QVERIFY(lauf.ausgabe.endsWith('\n'));
    QCOMPARE(jsonobjekt(lauf.ausgabe), jsonobjekt(json));
}

void TestReihenaufruf::storedGameAsItsData_data() {
    QTest::addColumn<QString>("spiel");
    QTest::addColumn<Satz>("satz");
    QTest::addColumn<QStringList>("heute");
    // The text output has to begin with this. Some rows give just the line with the base number,
    // others the complete expected output.
    QTest::addColumn<QByteArray>("anfang");
    // The same data given as options, when options can give them.
    QTest::addColumn<QStringList>("angaben");

    const QStringList tag{u"--heute"_s, u"14.12.2024"_s};
    // The birthday must stay first: the case without a birthday takes the signs alone with mid(1).
    const Satz sterne{{u"Txtgeburtstag"_s, u"5.2.1975"_s}, {u"Txthoroeuro"_s, u"Wassermann"_s},
                      {u"Txthorochin"_s, u"Tiger"_s},      {u"Txthoroplanet"_s, u"Uranus"_s},
                      {u"Txthorohaus"_s, u"Elfte"_s},      {u"Txthoroelement"_s, u"Luft"_s}};
    const QStringList abc{u"--vorname"_s, u"abc"_s};
    const QByteArray abczahl = "Basiszahl: 618\n";

    // The digits of the stored fields are joined in a fixed order before the ends are added up, as
    // the sums beside the cases below show. The order of the fields in satz plays no part.
    QTest::newRow("first name") << u"Familie"_s << Satz{{u"Txtvorname"_s, u"abc"_s}} << QStringList{}
                                << abczahl << abc;
    // The stored number is shown again only when the data still give it.
    QTest::newRow("stale stored base number")
        << u"Familie"_s << Satz{{u"Txtvorname"_s, u"abc"_s}, {u"Txtbasiszahl"_s, u"999"_s}} << QStringList{}
        << abczahl << abc;
    // Here the signs come from the stored record, while the equivalent options let the program
    // work them out from birthday and day. Equal output shows that both ways meet.
    QTest::newRow("birthday with stored star signs")
        << u"Familie"_s << (Satz{{u"Txtvorname"_s, u"abc"_s}} + sterne) << tag << sternbeispieltext
        << (abc + sternbeispiel.mid(2));
    // 3285000 and 294 without star signs: 3+4, 2+9, 8+2, 5+0, 0+0.
    QTest::newRow("birthday without star signs")
        << u"Familie"_s << Satz{{u"Txtvorname"_s, u"abc"_s}, {u"Txtgeburtstag"_s, u"5.2.1975"_s}} << tag
        << QByteArray("Basiszahl: 7111050\n")
        << QStringList{u"--vorname"_s, u"abc"_s, u"--geburtstag"_s, u"5.2.1975"_s} + tag;
    // Loading ticks the hair box for the shade; the empty colour is answered "Nein".
    QTest::newRow("shade without colour")
        << u"Familie"_s << Satz{{u"Txtvorname"_s, u"abc"_s}, {u"Comhaarart"_s, u"hell"_s}} << QStringList{}
        << abczahl << abc;
    // A stored colour counts with or without a shade: Blond is 66+108+111+110+100 = 495, before
    // abc's 294: 4+4, 9+9, 5+2.
    QTest::newRow("colour without shade")
        << u"Familie"_s << Satz{{u"Txtvorname"_s, u"abc"_s}, {u"Comhaarfarbe"_s, u"Blond"_s}} << QStringList{}
        << QByteArray("Basiszahl: 8187\n")
        << QStringList{u"--vorname"_s, u"abc"_s, u"--haarfarbe"_s, u"Blond"_s};
    // Star signs without a birthday that gives them are not used: the rows are those of abc alone.
    QTest::newRow("star signs without birthday")
        << u"Familie"_s << (Satz{{u"Txtvorname"_s, u"abc"_s}} + sterne.mid(1)) << tag << beispieltext << abc;
    // weiblich: 119+101+105+98+108+105+99+104 = 839, before abc's 294: 8+4, 3+9, 9+2.
    QTest::newRow("sex before first name")
        << u"Familie"_s << Satz{{u"Txtvorname"_s, u"abc"_s}, {u"comgeschlecht"_s, u"weiblich"_s}}
        << QStringList{} << QByteArray("Basiszahl: 121211\n")
        << QStringList{u"--vorname"_s, u"abc"_s, u"--geschlecht"_s, u"weiblich"_s};
    // männlich with ä as 228: 973, so 9+3, 7+7.
    QTest::newRow("game name and data with umlauts")
        << u"Jürgen Müller"_s << Satz{{u"comgeschlecht"_s, u"männlich"_s}} << QStringList{}
        << QByteArray("Basiszahl: 1214\n") << QStringList{u"--geschlecht"_s, u"männlich"_s};
}

void TestReihenaufruf::storedGameAsItsData() {
    QFETCH(QString, spiel);
    QFETCH(Satz, satz);
    QFETCH(QStringList, heute);
    QFETCH(QByteArray, anfang);
    QFETCH(QStringList, angaben);
    speichern(spiel, satz);
    // Another game's keys, also one whose name begins alike, stay out.
    speichern(spiel + u"a"_s, {{u"Txtnachname"_s, u"xyz"_s}, {u"Comaug3"_s, u"grau"_s}});
    speichern(u"Zweites"_s, {{u"Txtvorname"_s, u"zzz"_s}, {u"Txtgeburtstag"_s, u"1.1.1980"_s}});

    // Both forms are run on the same stored data, so the check at the end covers two readings of
    // the game.
    const Lauf text = starten(QStringList{u"--spiel"_s, spiel} + heute);
    const Lauf json = starten(QStringList{u"--spiel"_s, spiel, u"--json"_s} + heute);

    QVERIFY(text.beendet);
    QCOMPARE(text.fehler, QByteArray());
    QCOMPARE(text.status, 0);
    QVERIFY2(text.ausgabe.startsWith(anfang), text.ausgabe.constData());
    QCOMPARE(json.status, 0);
    // Cuts the number out of the first line: "Basiszahl: " has 11 characters, so "Basiszahl: 618"
    // leaves "618".
    const QByteArray basiszahl = anfang.left(anfang.indexOf('\n')).mid(11);
    // The JSON holds the base number as a string. toString() gives an empty text for a JSON
    // number, so a change of type fails here too.
    QCOMPARE(jsonobjekt(json.ausgabe).value(u"basiszahl"_s).toString().toUtf8(), basiszahl);
    if (!angaben.isEmpty()) {
        // Compares whole outputs, not beginnings. That settles all twelve rows even where anfang
        // names just the base number, and it proves that ignored fields such as a shade without a
        // colour leave no trace.
        QCOMPARE(text.ausgabe, starten(angaben).ausgabe);
        QCOMPARE(json.ausgabe, starten(angaben + QStringList{u"--json"_s}).ausgabe);
    }
    // Reading a game stores nothing.
    QCOMPARE(gespeichert(spiel, u"Txtbasiszahl"_s),
             satz.contains({u"Txtbasiszahl"_s, u"999"_s}) ? std::optional<QString>(u"999"_s) : std::nullopt);
}

void TestReihenaufruf::tipFileOfTheDrawing() {
    Testuhr uhr;
    // The drawing's own writer produces the file, so this test fails when the writer and the
    // program's reader no longer agree on the format.
    QVERIFY(ziehung::tippdateischreiben(datenpfad(), datenpfad() + u"Familie"_s, beispieltipps, uhr));
    const QByteArray vorher = lesen(tippdatei());

    const Lauf text = starten({u"--datei"_s, tippdatei()});
    const Lauf json = starten({u"--datei"_s, tippdatei(), u"--json"_s});

    QVERIFY(text.beendet);
    QCOMPARE(text.fehler, QByteArray());
    QCOMPARE(text.status, 0);
    // Laid out as the rows the program works out, so the two can be compared line by line.
    QCOMPARE(text.ausgabe, beispielreihen);
    QCOMPARE(json.status, 0);
    // A tip file holds rows and nothing else, so the object has neither a base number nor star
    // signs. Each ordinal is worked out backwards from the six numbers of the row.
    QCOMPARE(jsonobjekt(json.ausgabe), jsonobjekt(R"({"reihen": [
        {"text": " 1, 2, 3, 4, 5, 7,", "zahlen": [1, 2, 3, 4, 5, 7], "ordnungsnummer": 2},
        {"text": " 1, 2, 3, 4, 7,14,", "zahlen": [1, 2, 3, 4, 7, 14], "ordnungsnummer": 94},
        {"text": " 1, 2, 3, 4, 7,36,", "zahlen": [1, 2, 3, 4, 7, 36], "ordnungsnummer": 116},
        {"text": " 1, 2, 3, 5,14,18,", "zahlen": [1, 2, 3, 5, 14, 18], "ordnungsnummer": 1310},
        {"text": " 1, 2, 3,17,38,39,", "zahlen": [1, 2, 3, 17, 38, 39], "ordnungsnummer": 10155},
        {"text": " 1, 2, 3, 4, 5,10,", "zahlen": [1, 2, 3, 4, 5, 10], "ordnungsnummer": 5},
        {"text": " 1, 2, 3, 4, 5,15,", "zahlen": [1, 2, 3, 4, 5, 15], "ordnungsnummer": 10},
        {"text": " 1, 2, 3, 4,20,40,", "zahlen": [1, 2, 3, 4, 20, 40], "ordnungsnummer": 575},
        {"text": " 1, 2, 3, 9,10,35,", "zahlen": [1, 2, 3, 9, 10, 35], "ordnungsnummer": 4545},
        {"text": " 1, 2, 3, 4, 5, 6,", "zahlen": [1, 2, 3, 4, 5, 6], "ordnungsnummer": 1},
        {"text": " 1, 2, 3, 4, 5,26,", "zahlen": [1, 2, 3, 4, 5, 26], "ordnungsnummer": 21},
        {"text": " 1, 2, 3, 4,11,28,", "zahlen": [1, 2, 3, 4, 11, 28], "ordnungsnummer": 266}]})"));
    // Read only: the file stays as it was.
    QCOMPARE(lesen(tippdatei()), vorher);
}

void TestReihenaufruf::tamperedTipFiles_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QByteArray>("text");
    // An empty cell means that no JSON run is made for this case.
    QTest::addColumn<QByteArray>("json");

    // The lines are taken from a really written file and then altered. Qt Test calls this slot
    // before init() empties the folders, so the table has to carry the bytes themselves; a file
    // left on disk would be gone by the time the case runs.
    const QList<QByteArray> zeilen = zeilenvon(geschrieben(beispieltipps));
    QCOMPARE(zeilen.size(), 12);
    const QList<QByteArray> ersteReihen = beispielreihen.split('\n');

    // Fewer than twelve lines are accepted: the output has as many rows as the file, numbered from
    // 1.
    QTest::newRow("three lines") << crlf(zeilen.mid(0, 3))
                                 << QByteArray(ersteReihen.mid(0, 3).join('\n') + '\n')
                                 << QByteArray(R"({"reihen": [
        {"text": " 1, 2, 3, 4, 5, 7,", "zahlen": [1, 2, 3, 4, 5, 7], "ordnungsnummer": 2},
        {"text": " 1, 2, 3, 4, 7,14,", "zahlen": [1, 2, 3, 4, 7, 14], "ordnungsnummer": 94},
        {"text": " 1, 2, 3, 4, 7,36,", "zahlen": [1, 2, 3, 4, 7, 36], "ordnungsnummer": 116}]})");

    // Only the first twelve lines are rows, as on the display.
    QList<QByteArray> lang;
    // Thirteen times twelve lines gives the 156 of the case name; the rows after the twelfth must
    // not appear.
    for (int k = 0; k < 13; ++k)
        lang += zeilen;
    QTest::newRow("156 lines") << crlf(lang) << beispielreihen << QByteArray();
    // Eleven gaps of two empty lines make 34 lines in all, yet the twelve rows are still found.
    // Empty lines therefore do not count towards the limit of twelve, and neither the CR nor a
    // final line end is required.
    QTest::newRow("LF only, empty lines between") << zeilen.join("\n\n\n") << beispielreihen << QByteArray();

    // A cut line decodes to its first characters.
    QList<QByteArray> veraendert = zeilen.mid(0, 2);
    // Each encoded character stands for one character of the row, so ten of them leave " 1, 2, 3,
    // ": three numbers of three characters and one blank. With fewer than six numbers, the text
    // shows a dash for the ordinal and the JSON has the text alone.
    veraendert[1].truncate(10);
    QTest::newRow("a line cut") << crlf(veraendert)
                                << QByteArray(" 1         2   1, 2, 3, 4, 5, 7,\n"
                                              " 2         -   1, 2, 3, \n")
                                << QByteArray(R"({"reihen": [
        {"text": " 1, 2, 3, 4, 5, 7,", "zahlen": [1, 2, 3, 4, 5, 7], "ordnungsnummer": 2},
        {"text": " 1, 2, 3, "}]})");

    // Six numbers that form no row, and a row the drawing left empty: the rows after it move up.
    Zeilen andere = beispieltipps;
    andere[0] = QString();
    andere[1] = u" 9, 2, 3, 4, 5,99,"_s;
    const QList<QByteArray> anderezeilen = zeilenvon(geschrieben(andere));
    // The empty row still takes a line of its own in the file. The first three lines are therefore
    // the empty one, the one that is no row and the third row of the example.
    QCOMPARE(anderezeilen.size(), 12);
    QTest::newRow("empty row and a row out of order") << crlf(anderezeilen.mid(0, 3))
                                                      << QByteArray(" 1         -   9, 2, 3, 4, 5,99,\n"
                                                                    " 2       116   1, 2, 3, 4, 7,36,\n")
                                                      << QByteArray(R"({"reihen": [
        {"text": " 9, 2, 3, 4, 5,99,", "zahlen": [9, 2, 3, 4, 5, 99]},
        {"text": " 1, 2, 3, 4, 7,36,", "zahlen": [1, 2, 3, 4, 7, 36], "ordnungsnummer": 116}]})");
}

void TestReihenaufruf::tamperedTipFiles() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, json);
    schreibe(tippdatei(), inhalt);

    const Lauf lauf = starten({u"--datei"_s, tippdatei()});

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.fehler, QByteArray());
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.ausgabe, text);
    // The JSON run comes after the text run on the same file, and the last check compares the
    // file's bytes after both.
    if (!json.isEmpty()) {
        const Lauf jsonlauf = starten({u"--datei"_s, tippdatei(), u"--json"_s});
        QCOMPARE(jsonlauf.status, 0);
        QCOMPARE(jsonobjekt(jsonlauf.ausgabe), jsonobjekt(json));
    }
    QCOMPARE(lesen(tippdatei()), inhalt);
}

void TestReihenaufruf::errorsGiveOneGermanLine_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QString>("meldung");

    // The middle column says what happens to the tip file. "(none)" writes no file, "(unlesbar)"
    // makes the settings unreadable, and anything else is written as the content, so an empty
    // value means an empty file and not a missing one.
    const QString pfad = tippdatei();
    const QByteArray keine = "(none)";
    // Takes the file last, so that most cases can leave it out, but fills the cells in the order
    // of the columns. Swapping the two QByteArray and QString cells would break the table.
    const auto fall = [&](const char* name, const QStringList& argumente, const QString& meldung,
                          const QByteArray& datei = "(none)") {
        QTest::newRow(name) << argumente << datei << meldung;
    };
    // Shared by several cases: options that change only the output, the day or the check do not
    // count as data from which rows could come.
    const QString keineangaben =
        u"Keine Angaben: bitte mindestens eine Eigenschaft (etwa --vorname), --spiel "
        u"oder --datei angeben (Hilfe: fortolan-reihen --help)."_s;

    // The call itself.
    fall("nothing", {}, keineangaben);
    fall("only --json and --heute", {u"--json"_s, u"--heute"_s, u"1.1.2024"_s}, keineangaben);
    fall("unknown option", {u"--vorname"_s, u"abc"_s, u"--farbe"_s, u"rot"_s},
         u"Unbekannte Option --farbe (Hilfe: fortolan-reihen --help)."_s);
    fall("value missing at the end", {u"--json"_s, u"--vorname"_s}, u"Nach --vorname fehlt ein Wert."_s);
    // A switch refuses even a plausible value; the equals sign must not be dropped silently.
    fall("value given to a switch", {u"--vorname"_s, u"abc"_s, u"--json=ja"_s},
         u"--json nimmt keinen Wert an."_s);
    fall("word without option", {u"abc"_s}, u"Unerwartetes Argument „abc“ (Optionen beginnen mit --)."_s);
    fall("option twice", {u"--vorname"_s, u"abc"_s, u"--vorname"_s, u"abd"_s},
         u"--vorname ist mehrfach angegeben."_s);
    fall("switch twice", {u"--vorname"_s, u"abc"_s, u"--json"_s, u"--json"_s},
         u"--json ist mehrfach angegeben."_s);
    // The empty text reaches the program as an argument of its own, so this is a different case
    // from a value missing at the end.
    fall("empty value", {u"--vorname"_s, QString()}, u"--vorname braucht einen Wert, der nicht leer ist."_s);

    // The data.
    fall("day that does not exist", {u"--geburtstag"_s, u"31.02.1975"_s},
         u"Ungültiges Datum für --geburtstag: „31.02.1975“."_s);
    // Two kinds of bad date share one message: a well-formed day that the calendar does not have,
    // which must not roll over into March, and a word.
    fall("birthday that is no date", {u"--vorname"_s, u"abc"_s, u"--geburtstag"_s, u"gestern"_s},
         u"Ungültiges Datum für --geburtstag: „gestern“."_s);
    fall("invalid --heute", {u"--vorname"_s, u"abc"_s, u"--heute"_s, u"32.1.2024"_s},
         u"Ungültiges Datum für --heute: „32.1.2024“."_s);
    fall("star signs without birthday", {u"--vorname"_s, u"abc"_s, u"--sternzeichen"_s},
         u"--sternzeichen braucht einen gültigen --geburtstag."_s);
    fall("only star signs", {u"--sternzeichen"_s}, u"--sternzeichen braucht einen gültigen --geburtstag."_s);
    fall("shade without colour", {u"--vorname"_s, u"abc"_s, u"--haarart"_s, u"hell"_s},
         u"--haarart gilt nur zusammen mit --haarfarbe."_s);
    // The third colour is given first, yet the message names the second. The order of the checks
    // is fixed and does not follow the order of the call.
    fall("third eye colour without the first", {u"--aug3"_s, u"blau"_s, u"--aug2"_s, u"grün"_s},
         u"--aug2 gilt nur zusammen mit --augenfarbe."_s);
    // 1900 gives the product 0: a single digit cannot be cut into twelve pieces.
    fall("birthday in 1900 alone", {u"--geburtstag"_s, u"3.4.1900"_s, u"--heute"_s, u"14.12.2024"_s},
         u"Aus diesen Angaben lässt sich keine Basiszahl ermitteln."_s);

    // Games.
    fall(
        "game and data", {u"--spiel"_s, u"Anna"_s, u"--vorname"_s, u"abc"_s},
        u"--spiel liest die gespeicherten Angaben des Spiels und lässt sich nicht mit --vorname verbinden."_s);
    // The message names the option that does not fit, although it stands before --spiel in this
    // call.
    fall("game and star signs", {u"--sternzeichen"_s, u"--spiel"_s, u"Anna"_s},
         u"--spiel liest die gespeicherten Angaben des Spiels und lässt sich nicht mit --sternzeichen "
         u"verbinden."_s);
    // The stored game is Anna. Neither the beginning of its name nor the same letters in lower
    // case may find it, because the name has to match exactly.
    fall("unknown game", {u"--spiel"_s, u"Ann"_s}, u"Das Spiel „Ann“ gibt es nicht."_s);
    fall("game in other letter case", {u"--spiel"_s, u"anna"_s}, u"Das Spiel „anna“ gibt es nicht."_s);
    // A name that no game can have gets its own message, different from the one for a game that is
    // merely unknown.
    fall("game name with slash", {u"--spiel"_s, u"Anna/x"_s}, u"Ungültiger Spielname: „Anna/x“."_s);
    fall("game name with bar", {u"--spiel"_s, u"Anna|Txtvorname"_s},
         u"Ungültiger Spielname: „Anna|Txtvorname“."_s);
    fall("game name ..", {u"--spiel"_s, u".."_s}, u"Ungültiger Spielname: „..“."_s);
    // A line end in a name must not make a second line.
    fall("game name with line end", {u"--spiel"_s, u"An\nna"_s}, u"Ungültiger Spielname: „An?na“."_s);
    fall("game list and a game", {u"--spiel"_s, u"Anna"_s, u"--spiele"_s},
         u"--spiele lässt sich mit keiner anderen Option verbinden, auch nicht mit --spiel."_s);
    // Listing the games needs the settings as well. Settings that cannot be read must be an error
    // here, because an empty list would say that there are no games.
    fall("game list of settings that cannot be read", {u"--spiele"_s},
         u"Die Einstellungsdatei „%1“ lässt sich nicht lesen."_s.arg(testheim() +
                                                                     u"/config/Fortolan/Fortolan.conf"_s),
         "(unlesbar)");
    fall("game list as JSON", {u"--spiele"_s, u"--json"_s},
         u"--spiele lässt sich mit keiner anderen Option verbinden, auch nicht mit --json."_s);
    // The game exists, since speichern always writes its Stamm entry, but it has no field that
    // yields a base number.
    fall("game without data", {u"--spiel"_s, u"Leer"_s},
         u"Aus den Angaben des Spiels „Leer“ lässt sich keine Basiszahl ermitteln."_s);
    fall("settings that cannot be read", {u"--spiel"_s, u"Anna"_s},
         u"Die Einstellungsdatei „%1“ lässt sich nicht lesen."_s.arg(testheim() +
                                                                     u"/config/Fortolan/Fortolan.conf"_s),
         "(unlesbar)");

    // Tip files.
    const QString mitdatei = u"--datei lässt sich nur mit --json, --pruefen, --superzahl, --endziffer, "
                             u"--ziehungen und --zeitraum verbinden, "
                             u"nicht mit %1."_s;
    // The file is present with a throwaway line. The expected message speaks of the options alone,
    // so the combination is refused before the content matters.
    fall("file and data", {u"--datei"_s, pfad, u"--vorname"_s, u"abc"_s}, mitdatei.arg(u"--vorname"_s),
         "x\r\n");
    fall("file and game", {u"--spiel"_s, u"Anna"_s, u"--datei"_s, pfad}, mitdatei.arg(u"--spiel"_s), "x\r\n");
    fall("file and day", {u"--datei"_s, pfad, u"--heute"_s, u"1.1.2024"_s}, mitdatei.arg(u"--heute"_s),
         "x\r\n");
    fall("missing file", {u"--datei"_s, pfad}, u"Die Datei „%1“ gibt es nicht."_s.arg(pfad), keine);
    // init() has created this folder, so the path exists but is no file; the message differs from
    // that for a missing one.
    fall("a folder", {u"--datei"_s, datenpfad() + u"Familie"_s},
         u"„%1“ ist keine Datei."_s.arg(datenpfad() + u"Familie"_s), keine);
    fall("empty file", {u"--datei"_s, pfad}, u"Die Datei „%1“ enthält keine Tippzeile."_s.arg(pfad), "");
    // CRLF, LF and a lone CR are all taken as line ends. Were the lone CR part of a line, the file
    // would be refused for its control characters instead.
    fall("only line ends", {u"--datei"_s, pfad, u"--json"_s},
         u"Die Datei „%1“ enthält keine Tippzeile."_s.arg(pfad), "\r\n\n\r\r\n");
    // Holds every byte value once, NUL included. QByteArray keeps its own length, so the NUL at
    // the front does not end the content.
    QByteArray binaer;
    for (int b = 0; b < 256; ++b)
        binaer += char(b);
    fall("binary", {u"--datei"_s, pfad},
         u"Die Datei „%1“ ist keine Tippdatei: sie enthält Steuerzeichen."_s.arg(pfad), binaer);
    fall("a tab in a line", {u"--datei"_s, pfad},
         u"Die Datei „%1“ ist keine Tippdatei: sie enthält Steuerzeichen."_s.arg(pfad),
         "}{{zwx\twsusorokojdl\r\n");
    // The second line joins two encoded rows, 36 characters. The limit of 18 is the length of a
    // full row: six numbers of two characters with a comma each.
    fall("a line longer than a row", {u"--datei"_s, pfad},
         u"Die Datei „%1“ ist keine Tippdatei: ihre Zeile 2 ist länger als 18 Zeichen."_s.arg(pfad),
         "}{{zwxwsusorokojdl\r\n}{{zwxwsusorokojdl}{{zwxwsusorokojdl\r\n");
    // The first two characters of the second line are accepted where they stand and the N is the
    // first that is not. The reported place therefore counts from 1.
    fall("a note in the file", {u"--datei"_s, pfad},
         u"Die Datei „%1“ ist keine Tippdatei: ihre Zeile 2 enthält an Stelle 3 ein Zeichen, das in keiner "
         u"Tippzeile vorkommt."_s.arg(pfad),
         "}{{zwxwsusorokojdl\r\n}{Notiz\r\n");
    // Checking against draws.
    const QStringList abc{u"--vorname"_s, u"abc"_s};
    // Too few, too many, repeated and out-of-range numbers each have a message of their own, and
    // the name of the option stands in front to tell which value is meant.
    fall("five numbers", abc + QStringList{u"--pruefen"_s, u"1 2 3 4 5"_s},
         u"--pruefen: Bitte geben Sie sechs Gewinnzahlen ein; es sind erst 5."_s);
    fall("seven numbers", abc + QStringList{u"--pruefen"_s, u"1 2 3 4 5 6 7"_s},
         u"--pruefen: Eine Ziehung hat sechs Gewinnzahlen, nicht 7."_s);
    fall("a number twice", abc + QStringList{u"--pruefen"_s, u"1 2 3 4 5 1"_s},
         u"--pruefen: Die Zahl 1 steht zweimal da."_s);
    // 50 is the first value above the range, so this guards the upper limit of 49.
    fall("50", abc + QStringList{u"--pruefen"_s, u"1 2 3 4 5 50"_s},
         u"--pruefen: „50“ ist keine Zahl von 1 bis 49."_s);
    fall("Superzahl 10", abc + QStringList{u"--pruefen"_s, u"1 2 3 4 5 6"_s, u"--superzahl"_s, u"10"_s},
         u"--superzahl: Die Superzahl ist eine Ziffer von 0 bis 9 oder bleibt leer; „10“ ist keine."_s);
    fall("last digit x", abc + QStringList{u"--pruefen"_s, u"1 2 3 4 5 6"_s, u"--endziffer"_s, u"x"_s},
         u"--endziffer: Die Endziffer der Losnummer ist eine Ziffer von 0 bis 9 oder bleibt leer; „x“ ist "
         u"keine."_s);
    // This option and --endziffer differ in what they need. The Superzahl belongs to the one draw
    // typed in, whereas the last digit belongs to the player's ticket and is also used with a file
    // of draws.
    fall("Superzahl without a draw", abc + QStringList{u"--superzahl"_s, u"3"_s},
         u"--superzahl gilt nur zusammen mit --pruefen."_s);
    fall("last digit without a draw", abc + QStringList{u"--endziffer"_s, u"3"_s},
         u"--endziffer gilt nur zusammen mit --pruefen oder --ziehungen."_s);
    // lotto.csv does not exist in this case. The message is nevertheless about the options, so the
    // combination is checked before the file is looked for.
    fall("a draw and a file of draws",
         abc + QStringList{u"--pruefen"_s, u"1 2 3 4 5 6"_s, u"--ziehungen"_s, u"lotto.csv"_s},
         u"--pruefen und --ziehungen lassen sich nicht verbinden."_s);
    // In a file, each draw brings its own Superzahl, so one for all of them is refused.
    fall("Superzahl with a file of draws",
         abc + QStringList{u"--ziehungen"_s, u"lotto.csv"_s, u"--superzahl"_s, u"3"_s},
         u"--superzahl gilt nur zusammen mit --pruefen."_s);
    fall("no file of draws", abc + QStringList{u"--ziehungen"_s, testheim() + u"/lotto.csv"_s},
         u"Die Datei „%1“ gibt es nicht."_s.arg(testheim() + u"/lotto.csv"_s));
    // One path serves as tip file and as file of draws. Its line is a valid tip row, so the
    // complaint can only concern the draws.
    fall("a file without draws", {u"--datei"_s, pfad, u"--ziehungen"_s, pfad},
         u"Die Datei „%1“ wird nicht verwendet. Sie enthält keine Ziehung, die sich lesen lässt."_s.arg(pfad),
         "}{{zwxwsusorokojdl\r\n");
    // The reason of a refusal, as the window gives it: the first lines that could not be read.
    fall("a file of bad lines", abc + QStringList{u"--ziehungen"_s, pfad},
         u"Die Datei „%1“ wird nicht verwendet. Sie enthält keine Ziehung, die sich lesen lässt. Zeile 1: "
         u"nach dem Datum stehen 2 statt sechs Zahlen. Zeile 2: „kaputt“ ist kein Datum (etwa 04.05.2013)."_s
             .arg(pfad),
         "14.12.2024;3;17\r\nkaputt\r\n");
    // The text stops inside a list. The message has to say that the file is incomplete, not that
    // it lacks draws.
    fall("broken JSON", abc + QStringList{u"--ziehungen"_s, pfad},
         u"Die Datei „%1“ wird nicht verwendet. Ihr JSON bricht mitten im Text ab: die Datei ist "
         u"unvollständig."_s.arg(pfad),
         R"({"data":[{"date":"14.12.2024","Lottozahl":[3,17,22,)");
    // No file is written for this case, yet the last digit is what gets reported: it is checked
    // before the draws are read. The text also omits the remark that the digit may stay empty,
    // which the message for --pruefen has.
    fall("last digit 12 with a file of draws",
         abc + QStringList{u"--ziehungen"_s, pfad, u"--endziffer"_s, u"12"_s},
         u"--endziffer: Die Endziffer der Losnummer ist eine Ziffer von 0 bis 9."_s);
    // A draw alone gives nothing to compare it with, so the message is the one for missing data.
    fall("a draw without data", {u"--pruefen"_s, u"1 2 3 4 5 6"_s}, keineangaben);
    // 1 << 20 is 1048576 bytes, exactly 1 MiB, and one more is the first size refused. The content
    // is also far too long for a line, so the size is checked first.
    fall("larger than 1 MiB", {u"--datei"_s, pfad},
         u"Die Datei „%1“ ist keine Tippdatei: sie ist größer als 1 MiB."_s.arg(pfad),
         QByteArray((1 << 20) + 1, 'x'));
}

void TestReihenaufruf::errorsGiveOneGermanLine() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, datei);
    QFETCH(QString, meldung);
    // Both games are stored for every case, also those that do not use them. This makes sure that
    // a settings file exists when the branch below removes it.
    speichern(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}});
    speichern(u"Leer"_s, {});
    if (datei == "(unlesbar)") {
        // A folder where the settings file belongs.
        const QString konfig = testheim() + u"/config/Fortolan/Fortolan.conf"_s;
        // The file has to go first, because mkpath cannot create a folder where a file stands. A
        // folder cannot be opened for reading as a file whatever the rights of the user, root
        // included.
        QVERIFY(QFile::remove(konfig));
        QVERIFY(QDir().mkpath(konfig));
        datei = "(none)";
    }
    // An empty value still writes a file here; just the marker leaves it out.
    if (datei != "(none)")
        schreibe(tippdatei(), datei);
    // A bystander in the game's folder, compared again after the run.
    schreibe(datenpfad() + u"Familie/andere.txt"_s, "bleibt");

    const Lauf lauf = starten(argumente);

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 2);
    // On a refusal, standard output stays empty, so a caller that reads the rows from a pipe does
    // not take part of an answer for a whole one.
    QCOMPARE(lauf.ausgabe, QByteArray());
    // Compared as a whole: the program's name, the message and a single line end. A second line or
    // a stray warning from a library would fail here.
    QCOMPARE(QString::fromUtf8(lauf.fehler), u"fortolan-reihen: "_s + meldung + u'\n');
    // No reader deletes anything in the game's folder.
    QCOMPARE(lesen(datenpfad() + u"Familie/andere.txt"_s), QByteArray("bleibt"));
    if (datei != "(none)")
        QCOMPARE(lesen(tippdatei()), datei);
}

void TestReihenaufruf::failedOutputIsAnError() {
    // Linux has this device, and every write to it fails as if the disk were full. Where it is
    // absent, the test is skipped rather than failed.
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("no /dev/full here");
    // The same arguments succeed in the worked examples, so the error can come only from writing.
    // Buffered output may not fail until it is flushed, so the program must check the end of its
    // output as well, not just each write.
    const Lauf lauf = starten({u"--vorname"_s, u"abc"_s}, u"/dev/full"_s);

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 2);
    QCOMPARE(QString::fromUtf8(lauf.fehler), u"fortolan-reihen: Die Ausgabe lässt sich nicht schreiben.\n"_s);
}

void TestReihenaufruf::helpInGerman_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("--help") << QStringList{u"--help"_s};
    QTest::newRow("-h") << QStringList{u"-h"_s};
    // The request for help wins over data given beside it: no rows are printed.
    QTest::newRow("help beside data") << QStringList{u"--vorname"_s, u"abc"_s, u"--help"_s};
}

void TestReihenaufruf::helpInGerman() {
    QFETCH(QStringList, argumente);

    const Lauf lauf = starten(argumente);

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.fehler, QByteArray());
    const QString hilfe = QString::fromUtf8(lauf.ausgabe);
    // Shown in full on failure, because the wording of the help is long and a plain false would
    // not tell what it begins with.
    QVERIFY2(hilfe.startsWith(u"Aufruf: fortolan-reihen "_s), qPrintable(hilfe));
    // Each option has to open a help line of its own: a line end and two blanks before it, a blank
    // after it. A mention in running text is not enough, and neither is a longer word that begins
    // the same way.
    for (const QString& option :
         {u"--vorname TEXT"_s,    u"--nachname TEXT"_s,  u"--geburtsort TEXT"_s, u"--geburtstag DATUM"_s,
          u"--geschlecht TEXT"_s, u"--haarfarbe TEXT"_s, u"--haarart TEXT"_s,    u"--augenfarbe TEXT"_s,
          u"--aug2 TEXT"_s,       u"--aug3 TEXT"_s,      u"--sternzeichen"_s,    u"--heute DATUM"_s,
          u"--spiel NAME"_s,      u"--spiele"_s,         u"--datei PFAD"_s,      u"--pruefen ZAHLEN"_s,
          u"--superzahl N"_s,     u"--endziffer N"_s,    u"--ziehungen DATEI"_s, u"--json"_s,
          u"-h, --help"_s,        u"--version"_s})
        QVERIFY2(hilfe.contains(u"\n  "_s + option + u' '), qPrintable(option));
    // The stored hair shade without colour and the answer the program gives for it.
    QVERIFY(hilfe.contains(u"gilt als mit \"Nein\" beantwortet"_s));
    QVERIFY(hilfe.contains(u"Rückgabewert: 0 bei Erfolg, 2 bei einem Fehler"_s));
    // These words belong to the built-in help of QCommandLineParser. Finding one would mean that
    // text of Qt reached the user untranslated.
    for (const QString& englisch : {u"Usage"_s, u"Options:"_s, u"Displays"_s, u"Arguments"_s})
        QVERIFY2(!hilfe.contains(englisch), qPrintable(englisch));
}

void TestReihenaufruf::versionInGerman_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("--version") << QStringList{u"--version"_s};
    QTest::newRow("version beside data") << QStringList{u"--vorname"_s, u"abc"_s, u"--version"_s};
}

void TestReihenaufruf::versionInGerman() {
    QFETCH(QStringList, argumente);

    const Lauf lauf = starten(argumente);

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.fehler, QByteArray());
    const QList<QByteArray> zeilen = lauf.ausgabe.split('\n');
    // The first line as help2man reads it: the program's name, then the package's version.
    QCOMPARE(zeilen.first(), QByteArray("fortolan-reihen " FORTOLAN_VERSION));
    // The line end at the front requires the notice to begin a line, below the version line.
    QVERIFY2(lauf.ausgabe.contains("\nCopyright (C) "), lauf.ausgabe.constData());
    QVERIFY2(lauf.ausgabe.contains("\nLizenz GPLv3+: GNU GPL Version 3 oder neuer"),
             lauf.ausgabe.constData());
}

void TestReihenaufruf::gamesInTheOrderOfTheGameList() {
    // A name is only printed: the one that looks like a command runs nothing. (Game names hold no
    // "/", so the command makes its file in the current folder.)
    const QString marke = QDir::current().filePath(u"marke"_s);
    // A marker left by an earlier run would make the last check meaningless, so the test insists
    // on a clean start.
    QVERIFY(!QFile::exists(marke));
    const QString befehl = u"$(touch marke)"_s;
    // Stored out of order, so the sorted output cannot come from the order of storing. The first
    // characters have the codes 36 for $, 65 for A, 90 for Z, 97 for a and 196 for Ä, which puts
    // Zweites before anna and Änne last.
    for (const QString& spiel : {u"Zweites"_s, u"anna"_s, u"Änne"_s, befehl, u"Anna"_s, u"Jürgen Müller"_s,
                                 u"Bernd"_s, u"Zeile\nzwei"_s})
        speichern(spiel, {{u"Txtvorname"_s, u"abc"_s}});
    // Another section and a key without a game part name no game.
    einstellungen::Speicher speicher;
    speicher.aendern(u"Produkt"_s, {{u"Hersteller|x"_s, u"y"_s}});
    speicher.aendern(spielliste::abschnitt, {{u"ohnestrich"_s, u"z"_s}});

    const Lauf lauf = starten({u"--spiele"_s});

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.fehler, QByteArray());
    QCOMPARE(lauf.status, 0);
    // Exact character codes: "$" before capitals, capitals before small letters, umlauts last; a
    // name with a line end cannot stand on one line.
    QCOMPARE(QString::fromUtf8(lauf.ausgabe),
             befehl + u"\nAnna\nBernd\nJürgen Müller\nZweites\nanna\nÄnne\n"_s);
    // A child process inherits the working folder of its parent, so a command run from the name
    // would leave its file exactly here.
    QVERIFY(!QFile::exists(marke));
}

void TestReihenaufruf::noGamesNoLines() {
    // init() has removed the stored games. Having none is a normal answer: status 0 and no output,
    // in contrast to settings that cannot be read.
    const Lauf lauf = starten({u"--spiele"_s});

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.fehler, QByteArray());
    QCOMPARE(lauf.ausgabe, QByteArray());
}

// The rows of "abc" against 7, 14, 36, 38, 1, 40 with the Superzahl 2.
const QByteArray pruefungstext =
    "Gewinnzahlen: 7 14 36 38 1 40; Superzahl: 2; Endziffer: 2 (die Superzahl zählt)\n"
    " 1   1, 2, 3, 4, 5, 7,  2 Treffer + Superzahl, Gewinnklasse 9\n"
    " 2   1, 2, 3, 4, 7,14,  3 Treffer + Superzahl, Gewinnklasse 7\n"
    " 3   1, 2, 3, 4, 7,36,  3 Treffer + Superzahl, Gewinnklasse 7\n"
    " 4   1, 2, 3, 5,14,18,  2 Treffer + Superzahl, Gewinnklasse 9\n"
    " 5   1, 2, 3,17,38,39,  2 Treffer + Superzahl, Gewinnklasse 9\n"
    " 6   1, 2, 3, 4, 5,10,  1 Treffer, kein Gewinn\n"
    " 7   1, 2, 3, 4, 5,15,  1 Treffer, kein Gewinn\n"
    " 8   1, 2, 3, 4,20,40,  2 Treffer + Superzahl, Gewinnklasse 9\n"
    " 9   1, 2, 3, 9,10,35,  1 Treffer, kein Gewinn\n"
    "10   1, 2, 3, 4, 5, 6,  1 Treffer, kein Gewinn\n"
    "11   1, 2, 3, 4, 5,26,  1 Treffer, kein Gewinn\n"
    "12   1, 2, 3, 4,11,28,  1 Treffer, kein Gewinn\n";

void TestReihenaufruf::rowsCheckedAgainstADraw_data() {
    QTest::addColumn<QStringList>("quelle");
    QTest::addColumn<QStringList>("pruefung");
    QTest::addColumn<QByteArray>("ausgabe");

    // The Superzahl counts because it equals the last digit. It lifts three hits from class 8 to
    // class 7 and two hits, otherwise without a prize, to class 9; a single hit wins nothing even
    // with it.
    const QStringList ziehung{u"--pruefen"_s, u"7 14 36 38 1 40"_s, u"--superzahl"_s,
                              u"2"_s,         u"--endziffer"_s,     u"2"_s};
    // Data, stored game and tip file are three ways to the same twelve rows, so one expected text
    // serves for all of them.
    QTest::newRow("the data") << QStringList{u"--vorname"_s, u"abc"_s} << ziehung << pruefungstext;
    QTest::newRow("the game") << QStringList{u"--spiel"_s, u"Familie"_s} << ziehung << pruefungstext;
    QTest::newRow("the tip file") << QStringList{u"--datei"_s, tippdatei()} << ziehung << pruefungstext;
    // Commas and blanks may be mixed between the numbers, and the heading shows them again with
    // single blanks. The last digit 5 differs from the Superzahl 2, so three hits stay in class 8
    // and six hits stay in class 2.
    QTest::newRow("commas, another last digit")
        << QStringList{u"--vorname"_s, u"abc"_s}
        << QStringList{u"--endziffer"_s, u"5"_s, u"--pruefen"_s, u"1,2,3, 4,5,7"_s, u"--superzahl"_s, u"2"_s}
        << QByteArray("Gewinnzahlen: 1 2 3 4 5 7; Superzahl: 2; Endziffer: 5 (die Superzahl zählt nicht)\n"
                      " 1   1, 2, 3, 4, 5, 7,  6 Treffer, Gewinnklasse 2\n"
                      " 2   1, 2, 3, 4, 7,14,  5 Treffer, Gewinnklasse 4\n"
                      " 3   1, 2, 3, 4, 7,36,  5 Treffer, Gewinnklasse 4\n"
                      " 4   1, 2, 3, 5,14,18,  4 Treffer, Gewinnklasse 6\n"
                      " 5   1, 2, 3,17,38,39,  3 Treffer, Gewinnklasse 8\n"
                      " 6   1, 2, 3, 4, 5,10,  5 Treffer, Gewinnklasse 4\n"
                      " 7   1, 2, 3, 4, 5,15,  5 Treffer, Gewinnklasse 4\n"
                      " 8   1, 2, 3, 4,20,40,  4 Treffer, Gewinnklasse 6\n"
                      " 9   1, 2, 3, 9,10,35,  3 Treffer, Gewinnklasse 8\n"
                      "10   1, 2, 3, 4, 5, 6,  5 Treffer, Gewinnklasse 4\n"
                      "11   1, 2, 3, 4, 5,26,  5 Treffer, Gewinnklasse 4\n"
                      "12   1, 2, 3, 4,11,28,  4 Treffer, Gewinnklasse 6\n");
}

void TestReihenaufruf::rowsCheckedAgainstADraw() {
    QFETCH(QStringList, quelle);
    QFETCH(QStringList, pruefung);
    QFETCH(QByteArray, ausgabe);
    // Game and tip file are both prepared for every case, whichever source it uses.
    speichern(u"Familie"_s, {{u"Txtvorname"_s, u"abc"_s}});
    Testuhr uhr;
    QVERIFY(ziehung::tippdateischreiben(datenpfad(), datenpfad() + u"Familie"_s, beispieltipps, uhr));

    const Lauf lauf = starten(quelle + pruefung);

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.fehler, QByteArray());
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.ausgabe, ausgabe);
}

void TestReihenaufruf::rowsCheckedAsJson() {
    // A hand-edited tip file: a line that is no row is named, not checked.
    Testuhr uhr;
    QVERIFY(ziehung::tippdateischreiben(datenpfad(), datenpfad() + u"Familie"_s, beispieltipps, uhr));
    QList<QByteArray> zeilen = zeilenvon(lesen(tippdatei()));
    // Two proper rows are kept and one short line is added. It holds a single number, as its text
    // in the expected JSON shows.
    zeilen = zeilen.mid(0, 2);
    zeilen.append("}{{");
    schreibe(tippdatei(), crlf(zeilen));

    // Without a Superzahl and a last digit both are null and nothing is added to the hits: two
    // hits have no class and three have class 8.
    const Lauf lauf = starten({u"--datei"_s, tippdatei(), u"--pruefen"_s, u"7 14 36 38 1 40"_s, u"--json"_s});

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.fehler, QByteArray());
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.ausgabe.count('\n'), 1);
    // The draw keeps the order in which it was typed, while the hits are listed in ascending
    // order, as in 1, 7, 14. For the line that is no row every result is null, which keeps it
    // apart from a row with 0 hits.
    QCOMPARE(jsonobjekt(lauf.ausgabe), jsonobjekt(R"({
        "ziehung": {"zahlen": [7, 14, 36, 38, 1, 40], "superzahl": null, "endziffer": null,
                    "superzahlzaehlt": false},
        "reihen": [
        {"text": " 1, 2, 3, 4, 5, 7,", "zahlen": [1, 2, 3, 4, 5, 7], "treffer": 2, "trefferzahlen": [1, 7],
         "superzahl": false, "klasse": null},
        {"text": " 1, 2, 3, 4, 7,14,", "zahlen": [1, 2, 3, 4, 7, 14], "treffer": 3, "trefferzahlen": [1, 7, 14],
         "superzahl": false, "klasse": 8},
        {"text": " 1,", "zahlen": null, "treffer": null, "trefferzahlen": null, "superzahl": null,
         "klasse": null}]})"));
}

// Draws of 1983 with a Zusatzzahl and no Superzahl, and of 2013 with the Superzahl 3.
const QByteArray ziehungen = "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ;SZ\r\n"
                             "05.01.1983;1;2;3;4;5;7;9;\r\n"
                             "12.06.2013;40;41;42;43;44;45;;3\r\n"
                             "kaputt\r\n"
                             "15.06.2013;1;10;20;35;48;49;;3\r\n";

void TestReihenaufruf::rowsCountedOverDraws() {
    speichern(u"Familie"_s, {{u"Txtvorname"_s, u"abc"_s}});
    const QString datei = testheim() + u"/lotto.csv"_s;
    schreibe(datei, ziehungen);

    // The last digit 3 equals the Superzahl of both draws of 2013, so it can count there. The draw
    // of 1983 has none, and its rows are classed by hits alone.
    const Lauf lauf =
        starten({u"--spiel"_s, u"Familie"_s, u"--ziehungen"_s, datei, u"--endziffer"_s, u"3"_s});

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 0);
    // The line that is no draw is named on standard error; the rest is counted.
    QCOMPARE(QString::fromUtf8(lauf.fehler),
             u"fortolan-reihen: Zeile 4 der Ziehungsdatei übersprungen: „kaputt“ ist "
             u"kein Datum (etwa 04.05.2013).\n"_s);
    // Row 9 shows both cases. It has 1, 2, 3 in 1983, which is class 8, and 1, 10, 35 with the
    // Superzahl on 15.06.2013, which is class 7 and so its best. The Zusatzzahl 9 of 1983 stands
    // in that row but adds no hit. Two hits with the Superzahl appear under class 9 alone, because
    // the hit columns begin at three.
    QCOMPARE(
        lauf.ausgabe,
        QByteArray(
            "Ziehungen: 3 vom 05.01.1983 bis 15.06.2013; Endziffer: 3\n"
            "Zeitraum: alle Ziehungen, nach den heutigen Gewinnklassen, die erst seit 04.05.2013 gelten\n"
            "Reihe  3 Tr.  4 Tr.  5 Tr.  6 Tr.  Kl.1  Kl.2  Kl.3  Kl.4  Kl.5  Kl.6  Kl.7  Kl.8  Kl.9  "
            "Bestes Ergebnis\n"
            "    1      0      0      0      1     0     1     0     0     0     0     0     0     0  "
            "Kl. 2 am 05.01.1983\n"
            "    2      0      0      1      0     0     0     0     1     0     0     0     0     0  "
            "Kl. 4 am 05.01.1983\n"
            "    3      0      0      1      0     0     0     0     1     0     0     0     0     0  "
            "Kl. 4 am 05.01.1983\n"
            "    4      0      1      0      0     0     0     0     0     0     1     0     0     0  "
            "Kl. 6 am 05.01.1983\n"
            "    5      1      0      0      0     0     0     0     0     0     0     0     1     0  "
            "Kl. 8 am 05.01.1983\n"
            "    6      0      0      1      0     0     0     0     1     0     0     0     0     1  "
            "Kl. 4 am 05.01.1983\n"
            "    7      0      0      1      0     0     0     0     1     0     0     0     0     0  "
            "Kl. 4 am 05.01.1983\n"
            "    8      0      1      0      0     0     0     0     0     0     1     0     0     1  "
            "Kl. 6 am 05.01.1983\n"
            "    9      2      0      0      0     0     0     0     0     0     0     1     1     0  "
            "Kl. 7 am 15.06.2013\n"
            "   10      0      0      1      0     0     0     0     1     0     0     0     0     0  "
            "Kl. 4 am 05.01.1983\n"
            "   11      0      0      1      0     0     0     0     1     0     0     0     0     0  "
            "Kl. 4 am 05.01.1983\n"
            "   12      0      1      0      0     0     0     0     0     0     1     0     0     0  "
            "Kl. 6 am 05.01.1983\n"));
}

void TestReihenaufruf::periodOfTheCount_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("kopf"); // the first two lines, or the message on standard error

    // Drops the draw of 1983 and keeps both of 2013.
    QTest::addRow("since today's classes")
        << QStringList{u"--zeitraum"_s, u"klassen"_s} << 0
        << u"Ziehungen: 2 vom 12.06.2013 bis 15.06.2013; Endziffer: 3\n"
           u"Zeitraum: seit 04.05.2013, nach den heutigen Gewinnklassen\n"_s;
    // The day lies between the two draws of 2013, so just the later one remains. The heading
    // repeats the day with a leading zero.
    QTest::addRow("from a day") << QStringList{u"--zeitraum"_s, u"13.6.2013"_s} << 0
                                << u"Ziehungen: 1 vom 15.06.2013 bis 15.06.2013; Endziffer: 3\n"
                                   u"Zeitraum: ab 13.06.2013, nach den heutigen Gewinnklassen\n"_s;
    // The day comes from the erstelldat stored with the game, 15.06.2013. A draw of that same day
    // still counts, so the period includes its first day.
    QTest::addRow("since the rows were made")
        << QStringList{u"--zeitraum"_s, u"erstellung"_s} << 0
        << u"Ziehungen: 1 vom 15.06.2013 bis 15.06.2013; Endziffer: 3\n"
           u"Zeitraum: seit Erstellung der Tipps (15.06.2013), nach den heutigen Gewinnklassen\n"_s;
    QTest::addRow("all draws") << QStringList{u"--zeitraum"_s, u"alle"_s} << 0
                               << u"Ziehungen: 3 vom 05.01.1983 bis 15.06.2013; Endziffer: 3\n"
                                  u"Zeitraum: alle Ziehungen, nach den heutigen Gewinnklassen, die erst seit "
                                  u"04.05.2013 gelten\n"_s;
    // A period without draws is an answer and not an error: the status is 0 and the table still
    // has its twelve rows.
    QTest::addRow("none since") << QStringList{u"--zeitraum"_s, u"1.1.2020"_s} << 0
                                << u"Ziehungen: keine; Endziffer: 3\n"
                                   u"Zeitraum: ab 01.01.2020, nach den heutigen Gewinnklassen\n"_s;
    QTest::addRow("no period")
        << QStringList{u"--zeitraum"_s, u"gestern"_s} << 2
        << u"fortolan-reihen: --zeitraum: „gestern“ ist weder erstellung, klassen, alle "
           u"noch ein Datum.\n"_s;
    // The test itself passes --ziehungen in every case, so the --pruefen added here collides with
    // it before the period matters.
    QTest::addRow("without draws") << QStringList{u"--zeitraum"_s, u"alle"_s, u"--pruefen"_s,
                                                  u"1 2 3 4 5 6"_s}
                                   << 2
                                   << u"fortolan-reihen: --pruefen und --ziehungen lassen sich nicht "
                                      u"verbinden.\n"_s;
}

void TestReihenaufruf::periodOfTheCount() {
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, kopf);
    speichern(u"Familie"_s, {{u"Txtvorname"_s, u"abc"_s}, {u"erstelldat"_s, u"15.06.2013"_s}});
    const QString datei = testheim() + u"/lotto.csv"_s;
    schreibe(datei, ziehungen);

    const Lauf lauf =
        starten(QStringList{u"--spiel"_s, u"Familie"_s, u"--ziehungen"_s, datei, u"--endziffer"_s, u"3"_s} +
                argumente);

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, status);
    // On an error kopf holds the message instead of the heading. There is no table to look at, so
    // the case ends here.
    if (status != 0) {
        QCOMPARE(QString::fromUtf8(lauf.fehler), kopf);
        return;
    }
    const QList<QByteArray> zeilen = lauf.ausgabe.split('\n');
    QCOMPARE(QString::fromUtf8(zeilen[0] + '\n' + zeilen[1] + '\n'), kopf);
    QCOMPARE(zeilen.size(), 16); // two lines, the head of the table, twelve rows and the last line end
}

void TestReihenaufruf::periodWithoutAGame_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");
    // The creation day is kept with a stored game, so rows made from a name on the command line
    // have none.
    QTest::addRow("since the rows were made, without a game")
        << QStringList{u"--vorname"_s, u"abc"_s,        u"--ziehungen"_s,
                       u"lotto.csv"_s, u"--zeitraum"_s, u"erstellung"_s}
        << u"--zeitraum erstellung gilt nur zusammen mit --spiel."_s;
    // The game exists, but the test stores no erstelldat for it. The message asks for another
    // period, because falling back to all draws would count something the user did not ask for.
    QTest::addRow("a game without its day") << QStringList{u"--spiel"_s,   u"Ohne"_s,       u"--ziehungen"_s,
                                                           u"lotto.csv"_s, u"--zeitraum"_s, u"erstellung"_s}
                                            << u"Für das Spiel „Ohne“ ist kein Tag gespeichert, an dem seine "
                                               u"Tipps erstellt wurden; wählen Sie einen "
                                               u"anderen --zeitraum."_s;
    QTest::addRow("without draws") << QStringList{u"--vorname"_s, u"abc"_s, u"--zeitraum"_s, u"alle"_s}
                                   << u"--zeitraum gilt nur zusammen mit --ziehungen oder --haeufigkeit."_s;
}

void TestReihenaufruf::periodWithoutAGame() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    speichern(u"Ohne"_s, {{u"Txtvorname"_s, u"abc"_s}});
    schreibe(testheim() + u"/lotto.csv"_s, ziehungen);
    // The table holds a bare file name as a placeholder. It is replaced by the full path in the
    // test's home, since the program does not look there for a relative name.
    for (QString& a : argumente) {
        if (a == u"lotto.csv"_s)
            a = testheim() + u"/lotto.csv"_s;
    }
    const Lauf lauf = starten(argumente);
    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 2);
    QCOMPARE(QString::fromUtf8(lauf.fehler), u"fortolan-reihen: "_s + meldung + u'\n');
    QCOMPARE(lauf.ausgabe, QByteArray());
}

void TestReihenaufruf::frequencyOfTheNumbers() {
    const QString datei = testheim() + u"/lotto.csv"_s;
    schreibe(datei, ziehungen);

    Lauf lauf = starten({u"--haeufigkeit"_s, u"--ziehungen"_s, datei});
    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 0);
    QList<QByteArray> zeilen = lauf.ausgabe.split('\n');
    // Three heading lines, one line for each of the 49 numbers and the empty piece after the last
    // line end. The line of a number therefore has the index number + 2: 1 is at 3 and 40 at 42.
    QCOMPARE(zeilen.size(), 3 + 49 + 1);
    // The extra parentheses keep the commas in the braces from being taken as further arguments of
    // the macro.
    QCOMPARE(zeilen.mid(0, 3), (QList<QByteArray>{"Ziehungen: 3 vom 05.01.1983 bis 15.06.2013",
                                                  "Zeitraum: alle Ziehungen", "Zahl  Anzahl  zuletzt"}));
    // 1 in 1983 and 2013, 2 only in 1983, 6 never, 40 on 12.06.2013.
    QCOMPARE(zeilen[3], QByteArray("   1       2  15.06.2013"));
    QCOMPARE(zeilen[4], QByteArray("   2       1  05.01.1983"));
    QCOMPARE(zeilen[8], QByteArray("   6       0  -"));
    QCOMPARE(zeilen[42], QByteArray("  40       1  12.06.2013"));
    QCOMPARE(QString::fromUtf8(lauf.fehler),
             u"fortolan-reihen: Zeile 4 der Ziehungsdatei übersprungen: „kaputt“ ist "
             u"kein Datum (etwa 04.05.2013).\n"_s);

    // Over a period, as JSON.
    lauf = starten({u"--haeufigkeit"_s, u"--ziehungen"_s, datei, u"--zeitraum"_s, u"klassen"_s, u"--json"_s});
    QCOMPARE(lauf.status, 0);
    const QJsonObject o = jsonobjekt(lauf.ausgabe);
    // The raw string needs the delimiter x because the text itself contains a closing parenthesis
    // followed by a quotation mark, which would end a plain raw string.
    QCOMPARE(o.value(u"ziehungen"_s).toObject(),
             jsonobjekt(R"x({"anzahl": 2, "erste": "12.06.2013", "letzte": "15.06.2013",
                 "zeitraum": "seit 04.05.2013 (heutige Gewinnklassen)", "ab": "04.05.2013"})x"));
    const QJsonArray zahlen = o.value(u"zahlen"_s).toArray();
    QCOMPARE(zahlen.size(), 49);
    // The index is the number less one. The period leaves out 1983, so 1 falls from two draws to
    // one, and 2 is left with none and has null as its last day.
    QCOMPARE(zahlen[0].toObject(), jsonobjekt(R"({"zahl": 1, "anzahl": 1, "zuletzt": "15.06.2013"})"));
    QCOMPARE(zahlen[1].toObject(), jsonobjekt(R"({"zahl": 2, "anzahl": 0, "zuletzt": null})"));

    // Without rows: data of a person are refused.
    lauf = starten({u"--haeufigkeit"_s, u"--vorname"_s, u"abc"_s});
    // The frequency looks at draws alone. A name would have no effect, and the program refuses it
    // instead of ignoring it.
    QCOMPARE(lauf.status, 2);
    QCOMPARE(QString::fromUtf8(lauf.fehler),
             u"fortolan-reihen: --haeufigkeit lässt sich nur mit --ziehungen, --zeitraum, --spiel (für "
             u"--zeitraum erstellung) und --json verbinden, nicht mit --vorname.\n"_s);
}

void TestReihenaufruf::drawsCountedAsJson() {
    const QString datei = testheim() + u"/lotto.csv"_s;
    schreibe(datei, ziehungen);

    const Lauf lauf = starten({u"--vorname"_s, u"abc"_s, u"--ziehungen"_s, datei, u"--json"_s});

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.ausgabe.count('\n'), 1);
    const QJsonObject o = jsonobjekt(lauf.ausgabe);
    QCOMPARE(o.value(u"ziehungen"_s).toObject(), jsonobjekt(R"({"anzahl": 3, "erste": "05.01.1983",
        "letzte": "15.06.2013", "endziffer": null, "uebersprungenzahl": 1, "ab": null,
        "zeitraum": "alle Ziehungen, nach den heutigen Gewinnklassen, die erst seit 04.05.2013 gelten",
        "uebersprungen": [{"zeile": 4, "grund": "„kaputt“ ist kein Datum (etwa 04.05.2013)."}],
        "wiederholtzahl": 0, "wiederholt": []})"));
    const QJsonArray reihen = o.value(u"reihen"_s).toArray();
    // In the object of row 9, treffer is indexed by the number of hits, 0 to 6, and klassen by the
    // class less one. The draw of 12.06.2013 gives the 1 at index 0, the other two give the 2 at
    // index 3, and class 8 is at index 7.
    QCOMPARE(reihen.size(), 12);
    // Without the last digit no Superzahl counts: row 9 is best with three hits, class 8, twice;
    // the later draw is named, and both are listed, the latest first.
    QCOMPARE(reihen[8].toObject(),
             jsonobjekt(R"({"text": " 1, 2, 3, 9,10,35,", "zahlen": [1, 2, 3, 9, 10, 35],
        "treffer": [1, 0, 0, 2, 0, 0, 0], "klassen": [0, 0, 0, 0, 0, 0, 0, 2, 0],
        "bestes": {"klasse": 8, "treffer": 3, "datum": "15.06.2013"},
        "gewinne": [{"datum": "15.06.2013", "zahlen": [1, 10, 20, 35, 48, 49], "superzahl": 3, "treffer": 3,
                     "klasse": 8},
                    {"datum": "05.01.1983", "zahlen": [1, 2, 3, 4, 5, 7], "superzahl": null, "treffer": 3,
                     "klasse": 8}]})"));
    QCOMPARE(reihen[0].toObject().value(u"bestes"_s).toObject(),
             jsonobjekt(R"({"klasse": 2, "treffer": 6, "datum": "05.01.1983"})"));
}

void TestReihenaufruf::repeatedDrawsNamed() {
    const QString datei = testheim() + u"/lotto.json"_s;
    // Entries 1 and 2 have the same six numbers in opposite order and are therefore one draw.
    // Entries 3 and 4 share a day but differ in the last number, 35 or 36, and nothing tells which
    // is right, so neither counts.
    schreibe(datei, R"({"data":[{"id":1,"date":"14.12.2024","Lottozahl":[3,17,22,30,41,49],"Superzahl":7},
        {"id":2,"date":"14.12.2024","Lottozahl":[49,41,30,22,17,3],"Superzahl":7},
        {"id":3,"date":"18.12.2024","Lottozahl":[9,1,44,13,27,35],"Superzahl":0},
        {"id":4,"date":"18.12.2024","Lottozahl":[9,1,44,13,27,36],"Superzahl":0}]})");

    const Lauf lauf = starten({u"--vorname"_s, u"abc"_s, u"--ziehungen"_s, datei});

    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.status, 0);
    QCOMPARE(
        QString::fromUtf8(lauf.fehler),
        u"fortolan-reihen: Eintrag 3 der Ziehungsdatei übersprungen: am 18.12.2024 nennt Eintrag 4 andere "
        u"Zahlen; keine Ziehung dieses Tages zählt.\n"
        u"fortolan-reihen: Eintrag 4 der Ziehungsdatei übersprungen: am 18.12.2024 nennt Eintrag 3 andere "
        u"Zahlen; keine Ziehung dieses Tages zählt.\n"
        u"fortolan-reihen: Eintrag 2 der Ziehungsdatei: dieselbe Ziehung wie Eintrag 1, einmal gezählt.\n"_s);
    // Of four entries one draw remains: the repeated one counts once and the contradictory day not
    // at all. The run still succeeds.
    QVERIFY(lauf.ausgabe.startsWith("Ziehungen: 1 vom 14.12.2024 bis 14.12.2024; Endziffer: keine\n"));
}

void TestReihenaufruf::skippedBeyondTheNamedOnesCounted_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("letzte"); // the last hint

    // One draw and, after it, more faults than are named one by one (a hundred).
    QByteArray zeilen = "14.12.2024;3;17;22;30;41;49;7\n";
    for (int i = 0; i < 101; ++i)
        zeilen += "kaputt\n";
    // Of 101 faulty lines the first hundred are named and one is left over, which checks the
    // singular form of the closing hint.
    QTest::newRow("text, one more")
        << zeilen << u"fortolan-reihen: eine weitere Zeile der Ziehungsdatei übersprungen."_s;
    // The same content grows to 103 faulty lines, so three are left over. The row added before
    // keeps its own copy of the shorter text.
    zeilen += "kaputt\nkaputt\n";
    QTest::newRow("text, three more")
        << zeilen << u"fortolan-reihen: 3 weitere Zeilen der Ziehungsdatei übersprungen."_s;
    // The list stays open here and the closing brackets are added as each row is made, so that
    // further entries can be appended in between.
    QByteArray eintraege = R"({"data":[{"date":"14.12.2024","Lottozahl":[3,17,22,30,41,49]})";
    for (int i = 0; i < 101; ++i)
        eintraege += R"(,{"date":"kaputt","Lottozahl":[1,2,3,4,5,6]})";
    QTest::newRow("JSON, one more")
        << eintraege + "]}" << u"fortolan-reihen: ein weiterer Eintrag der Ziehungsdatei übersprungen."_s;
    // Entries without any numbers are counted as skipped as well.
    eintraege += R"(,{"date":"kaputt"},{"date":"kaputt"})";
    QTest::newRow("JSON, three more")
        << eintraege + "]}" << u"fortolan-reihen: 3 weitere Einträge der Ziehungsdatei übersprungen."_s;
}

void TestReihenaufruf::skippedBeyondTheNamedOnesCounted() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, letzte);
    // One name serves for text and for JSON, so the program has to recognise the format by the
    // content and not by the ending.
    const QString datei = testheim() + u"/lotto.txt"_s;
    schreibe(datei, inhalt);

    const Lauf lauf = starten({u"--vorname"_s, u"abc"_s, u"--ziehungen"_s, datei});

    QCOMPARE(lauf.status, 0);
    const QStringList hinweise = QString::fromUtf8(lauf.fehler).split(u'\n', Qt::SkipEmptyParts);
    // A hundred named faults and one closing line, however many more there are.
    QCOMPARE(hinweise.size(), 101);
    QCOMPARE(hinweise.last(), letzte);
}

void TestReihenaufruf::drawsFetchedAndKept() {
    Probeserver server;
    const QByteArray archiv =
        R"({"data":[{"id":1,"date":"05.01.1983","Lottozahl":[1,2,3,4,5,7]},)"
        R"({"id":2,"date":"15.06.2013","Lottozahl":[1,10,20,35,48,49],"Superzahl":3}]})";
    // The addresses stand for the ways a fetch can end: the full archive, one with fewer draws,
    // one cut off after 60 bytes, a web page and one that does not answer. The address for the 404
    // is simply not set up.
    server.setzen(u"/archiv.json"_s, {200, archiv});
    server.setzen(u"/kurz.json"_s, {200, R"({"data":[{"date":"05.01.1983","Lottozahl":[1,2,3,4,5,7]}]})"});
    server.setzen(u"/halb.json"_s, {200, archiv.left(60)});
    server.setzen(u"/seite.html"_s, {200, "<html><body><p>Wartung</p></body></html>\n", "text/html"});
    server.setzen(u"/still"_s, {200, {}, {}, true});
    einstellungen::Speicher speicher;
    // Stores where the next run fetches from. It has to be called before starten, because the
    // child reads the settings when it runs. The limit of two seconds keeps the case without an
    // answer short.
    const auto quelle = [&speicher, &server](const QString& pfad) {
        QCOMPARE(speicher.aendern(u"Produkt"_s, {{u"Ziehungsquelle"_s, server.url(pfad).toString()},
                                                 {u"Ziehungszeitlimit"_s, u"2"_s}}),
                 einstellungen::Speicher::Schreiben::gespeichert);
    };
    const QString aufbewahrt = testheim() + u"/cache/Fortolan/ziehungen.json"_s;

    // Nothing kept yet: --ziehungen without a file says how to get them.
    Lauf lauf = starten({u"--vorname"_s, u"abc"_s, u"--ziehungen"_s});
    QCOMPARE(lauf.status, 2);
    QCOMPARE(QString::fromUtf8(lauf.fehler),
             u"fortolan-reihen: Es sind keine Ziehungen aufbewahrt: holen Sie sie mit fortolan-reihen "
             u"--ziehungen-holen oder nennen Sie eine Datei.\n"_s);

    quelle(u"/archiv.json"_s);
    lauf = starten({u"--ziehungen-holen"_s});
    QCOMPARE(QString::fromUtf8(lauf.fehler), QString());
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.ausgabe, QByteArray("Ziehungen geholt: 2 Ziehungen vom 05.01.1983 bis 15.06.2013\n"));
    QFile datei(aufbewahrt);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // The bytes of the first good fetch are the measure for the rest of the test: each later
    // failure must leave exactly these.
    const QByteArray gehalten = datei.readAll();
    datei.close();

    // The kept draws, with the file left out, also before another option.
    lauf = starten({u"--vorname"_s, u"abc"_s, u"--ziehungen"_s, u"--endziffer"_s, u"3"_s});
    QCOMPARE(lauf.status, 0);
    // The option after --ziehungen must not be taken for a file name; the 3 in the heading shows
    // that it was read as the last digit.
    QVERIFY(lauf.ausgabe.startsWith("Ziehungen: 2 vom 05.01.1983 bis 15.06.2013; Endziffer: 3\n"));

    // Every failure leaves the kept file as it was, byte for byte.
    const QList<std::pair<QString, QString>> faelle{
        {u"/weg.json"_s,
         u"fortolan-reihen: 127.0.0.1 antwortet mit dem Fehler 404 (Not Found); es kamen keine "
         u"Ziehungen.\n"_s},
        {u"/kurz.json"_s, u"fortolan-reihen: Die geholte Datei hat nur 1 Ziehungen, aufbewahrt sind 2; die "
                          u"aufbewahrten bleiben.\n"_s},
        {u"/halb.json"_s, u"fortolan-reihen: Die geholte Datei ist nicht das Archiv der Ziehungen. Ihr JSON "
                          u"bricht mitten im Text ab: die Datei ist unvollständig.\n"_s},
        {u"/seite.html"_s, u"fortolan-reihen: Die geholte Datei ist nicht das Archiv der Ziehungen. Sie "
                           u"enthält keine Ziehung, die sich lesen lässt.\n"_s},
        {u"/still"_s, u"fortolan-reihen: 127.0.0.1 hat 2 Sekunden lang nicht geantwortet.\n"_s}};
    // The cases run one after the other on the same kept file, so damage done by one would also
    // show in those after it. The short archive is valid in itself and is refused because it has
    // one draw where two are kept.
    for (const auto& [pfad, meldung] : faelle) {
        quelle(pfad);
        lauf = starten({u"--ziehungen-holen"_s});
        QCOMPARE(lauf.status, 2);
        QCOMPARE(QString::fromUtf8(lauf.fehler), meldung);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), gehalten);
        datei.close();
    }
    // A TLS failure too, against a server whose certificate nobody trusts.
    QTemporaryDir zertordner;
    QByteArray zertifikat;
    QByteArray schluessel;
    // Making the certificate depends on a tool outside the test. Where that fails, this part is
    // left out with a warning and the rest of the test goes on.
    if (Probeserver::zertifikatmachen(zertordner.path(), zertifikat, schluessel)) {
        Probeserver tls(zertifikat, schluessel);
        tls.setzen(u"/archiv.json"_s, {200, archiv});
        QCOMPARE(
            speicher.aendern(u"Produkt"_s, {{u"Ziehungsquelle"_s, tls.url(u"/archiv.json"_s).toString()}}),
            einstellungen::Speicher::Schreiben::gespeichert);
        lauf = starten({u"--ziehungen-holen"_s});
        QCOMPARE(lauf.status, 2);
        // Only the beginning is compared, because the reason that follows is not fixed here.
        QVERIFY2(
            QString::fromUtf8(lauf.fehler)
                .startsWith(u"fortolan-reihen: Die verschlüsselte Verbindung zu 127.0.0.1 ließ sich nicht "
                            u"sicher aufbauen (TLS): "_s),
            lauf.fehler.constData());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), gehalten);
        datei.close();
    } else {
        qWarning("openssl fehlt: der TLS-Fall wird übersprungen.");
    }
    QCOMPARE(speicher.aendern(u"Produkt"_s, {{u"Ziehungsquelle"_s, u"http://example.org/a.json"_s}}),
             einstellungen::Speicher::Schreiben::gespeichert);
    lauf = starten({u"--ziehungen-holen"_s});
    QCOMPARE(lauf.status, 2);
    QCOMPARE(
        QString::fromUtf8(lauf.fehler),
        u"fortolan-reihen: Die Ziehungsquelle „http://example.org/a.json“ ist keine https-Adresse; Ziehungen "
        u"werden nur verschlüsselt geholt.\n"_s);

    // A kept file larger than any kept here (it only claims the room) is told, not taken for none,
    // and the next fetch replaces it.
    const qint64 zugross = qint64{260} * 1024 * 1024 + 1;
    QVERIFY(datei.open(QIODevice::WriteOnly));
    // The limit is 260 × 1024 × 1024 = 272629760 bytes, and one more is the first size refused.
    // Opening for writing has already dropped the old content; resize then sets the length without
    // writing that much data.
    QVERIFY(datei.resize(zugross));
    datei.close();
    lauf = starten({u"--vorname"_s, u"abc"_s, u"--ziehungen"_s});
    QCOMPARE(lauf.status, 2);
    QCOMPARE(
        QString::fromUtf8(lauf.fehler),
        u"fortolan-reihen: Die aufbewahrten Ziehungen lassen sich nicht laden. Die Datei „%1“ ist größer als "
        u"260 MiB und wird nicht gelesen.\n"_s.arg(aufbewahrt));
    // The refused file is left as it is: reading draws neither deletes nor shortens it.
    QCOMPARE(QFileInfo(aufbewahrt).size(), zugross);
    quelle(u"/archiv.json"_s);
    lauf = starten({u"--ziehungen-holen"_s});
    QCOMPARE(lauf.status, 0);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // The archive has just two draws, and still it replaces the oversized file. A kept file that
    // cannot be loaded gives no count that a new archive would have to reach.
    QCOMPARE(datei.readAll(), gehalten);
    datei.close();
}

FORTOLAN_KERNTEST_MAIN(TestReihenaufruf)
#include "tst_reihenaufruf.moc"
