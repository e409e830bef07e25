/*
 * Checks that the reader of draws takes separated text, UTF-16 and JSON alike and says exactly
 * what it left out. The tests hand bytes to ziehungenlesen and compare the result mainly through
 * two helpers, gelesen for the draws and probleme for the reasons with their numbers. Three
 * outcomes are kept apart: a bad line or entry is skipped and reported, a repeated draw is counted
 * once and noted in a list of its own, and a file that is broken as a whole or leaves no draw gets
 * a fehler. The last test goes through ziehungsdateilesen, which adds checks of path and size.
 */
#include "pruefen/ziehungsdatei.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using Zahlen = std::array<int, 6>;

namespace {

// A draw as the test expects it: day, numbers in the order given, Superzahl (-1: none).
struct Erwartet {
    QDate tag;
    Zahlen zahlen;
    int superzahl;
    // Compares the numbers in their order, so a reader that sorted them would fail wherever
    // mittwoch is expected.
    bool operator==(const Erwartet&) const = default;
};

// Turns the draws into the test's own form, in the order the reader gave them. -1 can stand for no
// Superzahl because real ones run from 0 to 9; 0 must stay distinct from none.
QList<Erwartet> gelesen(const pruefung::Ziehungsdaten& d) {
    QList<Erwartet> liste;
    for (const pruefung::Ziehung& z : d.ziehungen)
        liste.append({z.datum(), z.zahlen(), z.superzahl().value_or(-1)});
    return liste;
}

// Gives each kept problem as its number and reason, such as "3: das Datum fehlt.". The list can be
// shorter than problemzahl, see problemsCountedBeyondTheKeptOnes.
QStringList probleme(const pruefung::Ziehungsdaten& d) {
    QStringList liste;
    for (const pruefung::Zeilenproblem& p : d.probleme)
        liste.append(u"%1: %2"_s.arg(p.zeile).arg(p.grund));
    return liste;
}

// Two good draws that many rows put around faulty input. mittwoch is unsorted and has Superzahl 0,
// so it catches a reader that sorts or that takes 0 for none.
const Erwartet samstag{QDate(2024, 12, 14), {3, 17, 22, 30, 41, 49}, 7};
const Erwartet mittwoch{QDate(2024, 12, 18), {9, 1, 44, 13, 27, 35}, 0};

} // namespace

namespace QTest {
// Qt Test calls this to print a draw when a comparison fails. It releases the text with delete[],
// so the text has to be allocated by qstrdup. A draw without Superzahl prints as SZ -1.
template <> char* toString(const Erwartet& e) {
    return qstrdup(qPrintable(u"%1 %2 %3 %4 %5 %6 %7 SZ %8"_s.arg(e.tag.toString(Qt::ISODate))
                                  .arg(e.zahlen[0])
                                  .arg(e.zahlen[1])
                                  .arg(e.zahlen[2])
                                  .arg(e.zahlen[3])
                                  .arg(e.zahlen[4])
                                  .arg(e.zahlen[5])
                                  .arg(e.superzahl)));
}
} // namespace QTest

// Both types serve as columns of test tables. The declarations have to stand outside the
// namespaces.
Q_DECLARE_METATYPE(Erwartet)
Q_DECLARE_METATYPE(QList<Erwartet>)

class TestZiehungsdatei : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void linesRead_data();
    void linesRead();
    void badLinesReportedAndSkipped_data();
    void badLinesReportedAndSkipped();
    void filesRefused_data();
    void filesRefused();
    void controlCharactersAnywhere_data();
    void controlCharactersAnywhere();
    void jsonEntriesReportedAndSkipped_data();
    void jsonEntriesReportedAndSkipped();
    void sameDayTwice_data();
    void sameDayTwice();
    void refusalNamesTheFirstFaults();
    void keptFormReadsBack();
    void archiveAsJsonAndAsText();
    void lineOf50MB();
    void problemsCountedBeyondTheKeptOnes();
    void fileByPath();
};

void TestZiehungsdatei::linesRead_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QList<Erwartet>>("ziehungen");
    // Whether the first line with content was taken for a header. A header is not a problem and is
    // not reported as one.
    QTest::addColumn<bool>("kopf");

    const QList<Erwartet> beide{samstag, mittwoch};
    QTest::newRow("semicolons") << QByteArray("14.12.2024;3;17;22;30;41;49;7\n18.12.2024;9;1;44;13;27;35;0\n")
                                << beide << false;
    QTest::newRow("commas") << QByteArray("14.12.2024,3,17,22,30,41,49,7\n18.12.2024,9,1,44,13,27,35,0\n")
                            << beide << false;
    QTest::newRow("tabs")
        << QByteArray("14.12.2024\t3\t17\t22\t30\t41\t49\t7\n18.12.2024\t9\t1\t44\t13\t27\t35\t0\n") << beide
        << false;
    // Separator and date form are found line by line: the first line has semicolons and a
    // four-digit year, the second commas and 24 for 2024. Quotes, blanks around a field and the
    // leading zero of 03 make no difference.
    QTest::newRow("blanks around fields, CR LF, quotes")
        << QByteArray("\"14.12.2024\" ; 03 ; 17 ;22; 30;41 ;49; \"7\"\r\n 18.12.24,9,1,44,13,27,35,0\r\n")
        << beide << false;
    QTest::newRow("a header") << QByteArray("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\n"
                                            "14.12.2024;3;17;22;30;41;49;7\n18.12.2024;9;1;44;13;27;35;0\n")
                              << beide << true;
    // The byte 0xFC is not valid UTF-8 on its own, but must not get the file refused. The draws
    // are parted by a lone CR, the last line has no end at all, and the empty lines ahead of the
    // header do not keep it from being found.
    QTest::newRow("a header in Latin-1 after a byte order mark and empty lines")
        << QByteArray("\xEF\xBB\xBF\n\nZiehungstag;Gewinnzahlen\xfc;SZ\r\r14.12.2024;3;17;22;30;41;49;7\r"
                      "18.12.2024;9;1;44;13;27;35;0")
        << beide << true;
    QTest::newRow("no Superzahl") << QByteArray("14.12.2024;3;17;22;30;41;49\n")
                                  << QList<Erwartet>{{QDate(2024, 12, 14), {3, 17, 22, 30, 41, 49}, -1}}
                                  << false;
    // Empty fields at the end do not count. The second line has 11 fields after the date, which
    // would be too many; without the last three there are 8, and the 0 is the Superzahl after an
    // empty Zusatzzahl.
    QTest::newRow("empty Superzahl and trailing separators")
        << QByteArray("14.12.2024;3;17;22;30;41;49;\n18.12.2024;9;1;44;13;27;35;;0;;;\n")
        << QList<Erwartet>{{QDate(2024, 12, 14), {3, 17, 22, 30, 41, 49}, -1}, mittwoch} << false;
    // Before May 2013 a line may hold the Zusatzzahl and the Superzahl: the last one counts.
    QTest::newRow("Zusatzzahl and Superzahl")
        << QByteArray("27.04.2013;5;11;23;30;39;45;16;4\n02.01.1965;7;8;12;28;36;44;49;\n")
        << QList<Erwartet>{{QDate(2013, 4, 27), {5, 11, 23, 30, 39, 45}, 4},
                           {QDate(1965, 1, 2), {7, 8, 12, 28, 36, 44}, -1}}
        << false;
    // Day and month may have a single digit, and the year 13 is read as 2013.
    QTest::newRow("two-digit year") << QByteArray("4.5.13;1;2;3;4;5;6;9\n")
                                    << QList<Erwartet>{{QDate(2013, 5, 4), {1, 2, 3, 4, 5, 6}, 9}} << false;
    QTest::newRow("ISO dates") << QByteArray("2024-12-14;3;17;22;30;41;49;7\n2024-12-18;9;1;44;13;27;35;0\n")
                               << beide << false;
    // A spreadsheet's "Unicode-Text": UTF-16 after its byte order mark, tab-separated.
    const QString tabelle =
        u"Datum\tZahl 1\tZahl 2\tZahl 3\tZahl 4\tZahl 5\tZahl 6\tSuperzahl\r\n"
        u"14.12.2024\t3\t17\t22\t30\t41\t49\t7\r\n18.12.2024\t9\t1\t44\t13\t27\t35\t0\r\n"_s;
    // Each character becomes two bytes, low one first in le and high one first in be: the D of
    // Datum is 44 00 and 00 44. The text is plain ASCII, so half of its bytes are zero. The reader
    // has to decode by the byte order mark before it looks for control characters, or it would
    // refuse the file.
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    for (const QChar c : tabelle) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("UTF-16 LE with its byte order mark") << le << beide << true;
    QTest::newRow("UTF-16 BE with its byte order mark") << be << beide << true;
    QTest::newRow("the archive's JSON")
        << QByteArray(R"({"data":[{"id":1,"date":"14.12.2024","Lottozahl":[3,17,22,30,41,49],"Superzahl":7},)"
                      R"({"id":2,"date":"18.12.2024","Lottozahl":[9,1,44,13,27,35],"Superzahl":0}]})")
        << beide << false;
    // The reader has to step over what it does not need: an object with a nested list ahead of
    // "data", a number such as 2.5e3, a negative id. The keys of the second entry come in another
    // order, and null as Superzahl means none.
    QTest::newRow("JSON laid out, other keys, no Superzahl, after a byte order mark")
        << QByteArray(
               "\xEF\xBB\xBF {\"quelle\": {\"name\": \"Archiv\", \"liste\": [1, 2.5e3, true, null]},\r\n"
               "  \"data\": [\n    {\"date\": \"1955-10-09\", \"id\": -1, \"Lottozahl\": [3, 12, 13, 16, 23, "
               "41], \"Superzahl\": null},\n    {\"Lottozahl\": [3,17,22,30,41,49], \"Superzahl\": 7, "
               "\"date\": \"14.12.2024\"}\n  ]\n}\n")
        << QList<Erwartet>{{QDate(1955, 10, 9), {3, 12, 13, 16, 23, 41}, -1}, samstag} << false;
    // Without an object around it, the list itself is taken for the draws. An object, by contrast,
    // must have the key "data", as filesRefused shows.
    QTest::newRow("a bare JSON list")
        << QByteArray(R"([{"date":"18.12.2024","Lottozahl":[9,1,44,13,27,35],"Superzahl":0}])")
        << QList<Erwartet>{mittwoch} << false;
}

void TestZiehungsdatei::linesRead() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QList<Erwartet>, ziehungen);
    QFETCH(bool, kopf);

    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);

    QCOMPARE(gelesen(d), ziehungen);
    QCOMPARE(d.kopfzeile, kopf);
    // List and count of problems both have to be empty, so a line reported as bad shows up here
    // even if the draws match.
    QCOMPARE(probleme(d), QStringList());
    QCOMPARE(d.problemzahl, 0);
    QCOMPARE(d.fehler, QString());
}

void TestZiehungsdatei::badLinesReportedAndSkipped_data() {
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QString>("grund");

    QTest::newRow("a number out of range")
        << QByteArray("16.12.2024;3;17;22;50;41;49;7") << u"„50“ ist keine Zahl von 1 bis 49."_s;
    QTest::newRow("zero") << QByteArray("16.12.2024;0;17;22;30;41;49")
                          << u"„0“ ist keine Zahl von 1 bis 49."_s;
    QTest::newRow("a number twice") << QByteArray("16.12.2024;3;17;22;30;17;49;7")
                                    << u"die Zahl 17 steht zweimal da."_s;
    // The message counts the fields without the date: six fields in the line, five after it.
    QTest::newRow("five numbers") << QByteArray("16.12.2024;3;17;22;30;41")
                                  << u"nach dem Datum stehen 5 statt sechs Zahlen."_s;
    // An empty field between filled ones is a missing number; the later fields do not move up to
    // close the gap. This differs from empty fields at the end, which are dropped.
    QTest::newRow("a number missing") << QByteArray("16.12.2024;3;;22;30;41;49;7") << u"die 2. Zahl fehlt."_s;
    QTest::newRow("Superzahl 12") << QByteArray("16.12.2024;3;17;22;30;41;49;12")
                                  << u"„12“ ist keine Superzahl von 0 bis 9."_s;
    QTest::newRow("too many fields")
        << QByteArray("16.12.2024;3;17;22;30;41;49;1;2;3")
        << u"zu viele Felder (9 nach dem Datum; höchstens sechs Zahlen, Zusatzzahl und "
           u"Superzahl)."_s;
    QTest::newRow("a day that does not exist")
        << QByteArray("31.02.2024;3;17;22;30;41;49;7") << u"„31.02.2024“ ist kein Datum (etwa 04.05.2013)."_s;
    QTest::newRow("a date without year")
        << QByteArray("16.12.;3;17;22;30;41;49;7") << u"„16.12.“ ist kein Datum (etwa 04.05.2013)."_s;
    QTest::newRow("an ISO date without a 13th month")
        << QByteArray("2024-13-16;3;17;22;30;41;49;7") << u"„2024-13-16“ ist kein Datum (etwa 04.05.2013)."_s;
    // Two digits are enough for the year in 18.12.24, but not in the ISO form.
    QTest::newRow("an ISO date with a two-digit year")
        << QByteArray("24-12-16;3;17;22;30;41;49;7") << u"„24-12-16“ ist kein Datum (etwa 04.05.2013)."_s;
    // Four digits alone do not make a year. 0999 is refused, while a draw of the year 1000 is read
    // in sameDayTwice.
    QTest::newRow("the year 999") << QByteArray("16.12.0999;3;17;22;30;41;49;7")
                                  << u"„16.12.0999“ ist kein Datum (etwa 04.05.2013)."_s;
    QTest::newRow("no date") << QByteArray(";3;17;22;30;41;49;7") << u"das Datum fehlt."_s;
    // Without a separator the whole line is the date field. It stands third in the file, where a
    // header is no longer looked for, so it is reported.
    QTest::newRow("words") << QByteArray("Ziehung fiel aus")
                           << u"„Ziehung fiel aus“ ist kein Datum (etwa 04.05.2013)."_s;
    // 300 characters against a limit of 256. The reason does not quote the line, unlike those for
    // shorter ones.
    QTest::newRow("a long line") << QByteArray(300, '7') << u"länger als 256 Zeichen."_s;
}

void TestZiehungsdatei::badLinesReportedAndSkipped() {
    QFETCH(QByteArray, zeile);
    QFETCH(QString, grund);

    // The bad line in the middle, after a header; the draws around it are read.
    const QByteArray inhalt = "Datum;Zahlen;Superzahl\r\n14.12.2024;3;17;22;30;41;49;7\r\n" + zeile +
                              "\r\n\r\n18.12.2024;9;1;44;13;27;35;0\r\n";
    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);

    QCOMPARE(gelesen(d), (QList<Erwartet>{samstag, mittwoch}));
    QCOMPARE(probleme(d), QStringList{u"3: "_s + grund});
    QCOMPARE(d.problemzahl, 1);
    QVERIFY(d.kopfzeile);
    QCOMPARE(d.fehler, QString());
    // The limit of 10 is not reached, so the single problem stands alone, without a closing count
    // of further lines.
    QCOMPARE(pruefung::problemtext(d, 10), u"Zeile 3: "_s + grund);
}

void TestZiehungsdatei::filesRefused_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<int>("probleme");

    // The same text serves for a file without content and for one whose lines are all bad; only
    // problemzahl tells them apart.
    const QString keine = u"Sie enthält keine Ziehung, die sich lesen lässt."_s;
    QTest::newRow("empty") << QByteArray() << keine << 0;
    QTest::newRow("only line ends and blanks") << QByteArray("\r\n\n  \r\t\n") << keine << 0;
    QTest::newRow("only a header") << QByteArray("Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\n") << keine << 0;
    // Both lines count as bad, 2 in all. The first begins with a valid date, and is not taken for
    // a header although its numbers are incomplete.
    QTest::newRow("only bad lines") << QByteArray("14.12.2024;3;17\n1;2;3;4;5;6;7\n") << keine << 2;
    // One of each byte value from 0x00 to 0xFF. The file is refused as a whole, and no single line
    // is reported.
    QByteArray binaer;
    for (int b = 0; b < 256; ++b)
        binaer += char(b);
    QTest::newRow("binary") << binaer << u"Sie ist keine Textdatei: sie enthält Steuerzeichen."_s << 0;
    const QString json = u"Sie ist keine Liste von Ziehungen: ihr fehlt der Eintrag „data“."_s;
    // The list under another key is not searched for draws.
    QTest::newRow("JSON without data") << QByteArray(R"({"draws":[{"date":"14.12.2024"}]})") << json << 0;
    // A fetch cut short: the draws before the cut would pass for a shorter history.
    QTest::newRow("truncated JSON")
        << QByteArray(
               R"({"data":[{"date":"14.12.2024","Lottozahl":[3,17,22,30,41,49],"Superzahl":7},{"date":"18.)")
        << u"Ihr JSON bricht mitten im Text ab: die Datei ist unvollständig."_s << 0;
    // Positions count from 1. The text up to the opening bracket of the list has 9 characters and
    // the entry 52, so the semicolon after it is the 62nd. The good entry before the fault is not
    // kept.
    QTest::newRow("JSON with a fault")
        << QByteArray(R"({"data":[{"date":"14.12.2024","Lottozahl":[3,17,22,30,41,49]};{}]})")
        << u"Ihr JSON ist bei Zeichen 62 fehlerhaft."_s << 0;
    // The list is complete at character 54; after a blank, the x is the 56th. A complete list is
    // not enough if other text follows it.
    QTest::newRow("JSON with trailing text")
        << QByteArray(R"([{"date":"14.12.2024","Lottozahl":[3,17,22,30,41,49]}] x)")
        << u"Ihr JSON ist bei Zeichen 56 fehlerhaft."_s << 0;
    // 9 characters stand before the brackets, so character 73 is the 64th of the 100. With the
    // object and the "data" list around it, it would open the 66th level, and the reader stops
    // there although the brackets match.
    QTest::newRow("JSON nested too deep")
        << QByteArray(R"({"data":[)") + QByteArray(100, '[') + QByteArray(100, ']') + "]}"
        << u"Ihr JSON ist bei Zeichen 73 fehlerhaft."_s << 0;
    QTest::newRow("an empty JSON list") << QByteArray(R"({"data":[]})") << keine << 0;
    // The length is given because the bytes include a zero, at which a C string would end. The
    // literal is split so that the 1 is not drawn into the hex escape before it, nor the 4 into
    // the octal one. The five bytes are the byte order mark, one whole character and half of
    // another.
    QTest::newRow("UTF-16 of an odd length") << QByteArray("\xFF\xFE"
                                                           "1\0"
                                                           "4",
                                                           5)
                                             << u"Sie ist keine Textdatei: ihr UTF-16 ist fehlerhaft."_s << 0;
    // After the byte order mark come the character 1 and U+0001, two bytes each. U+0001 is refused
    // as it is in one-byte text, while the zero halves of ordinary UTF-16 characters do no harm,
    // as the tables in linesRead show.
    QTest::newRow("UTF-16 with a control character")
        << QByteArray("\xFF\xFE"
                      "1\0\x01\0",
                      6)
        << u"Sie ist keine Textdatei: sie enthält Steuerzeichen."_s << 0;
    // The NUL is added as an array of one byte, since inside the literal it would end the text.
    // This one byte gets the whole file refused, in spite of the two good draws before it.
    QTest::newRow("a NUL in a good file")
        << QByteArray("14.12.2024;3;17;22;30;41;49;7\n18.12.2024;9;1;44;13;27;35;0") + QByteArray(1, '\0') +
               "\n"
        << u"Sie ist keine Textdatei: sie enthält Steuerzeichen."_s << 0;
}

void TestZiehungsdatei::filesRefused() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, fehler);
    QFETCH(int, probleme);

    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);

    QCOMPARE(d.fehler, fehler);
    QVERIFY(d.ziehungen.isEmpty());
    // Bad lines are counted even when the file is refused, so problemtext can still explain the
    // refusal, as in refusalNamesTheFirstFaults.
    QCOMPARE(d.problemzahl, probleme);
}

void TestZiehungsdatei::jsonEntriesReportedAndSkipped_data() {
    QTest::addColumn<QByteArray>("eintrag");
    QTest::addColumn<QString>("grund");

    QTest::newRow("no date") << QByteArray(R"({"Lottozahl":[3,17,22,30,41,49]})")
                             << u"das Datum („date“) fehlt."_s;
    QTest::newRow("a date that is a number")
        << QByteArray(R"({"date":20241216,"Lottozahl":[3,17,22,30,41,49]})")
        << u"das Datum („date“) ist kein Text."_s;
    // Day and wording are the same as for a text line, so both forms have to judge a date alike.
    QTest::newRow("a day that does not exist")
        << QByteArray(R"({"date":"31.02.2024","Lottozahl":[3,17,22,30,41,49]})")
        << u"„31.02.2024“ ist kein Datum (etwa 04.05.2013)."_s;
    QTest::newRow("no numbers") << QByteArray(R"({"date":"16.12.2024"})")
                                << u"die Gewinnzahlen („Lottozahl“) fehlen."_s;
    QTest::newRow("numbers that are no list") << QByteArray(R"({"date":"16.12.2024","Lottozahl":"3 17"})")
                                              << u"die Gewinnzahlen („Lottozahl“) sind keine Liste."_s;
    QTest::newRow("five numbers") << QByteArray(R"({"date":"16.12.2024","Lottozahl":[3,17,22,30,41]})")
                                  << u"„Lottozahl“ hat 5 statt sechs Zahlen."_s;
    QTest::newRow("seven numbers") << QByteArray(R"({"date":"16.12.2024","Lottozahl":[3,17,22,30,41,49,1]})")
                                   << u"„Lottozahl“ hat 7 statt sechs Zahlen."_s;
    QTest::newRow("50") << QByteArray(R"({"date":"16.12.2024","Lottozahl":[3,17,22,50,41,49]})")
                        << u"„50“ ist keine Zahl von 1 bis 49."_s;
    // The reason quotes the value as the file writes it; 3.5 is not rounded or cut to a number in
    // range.
    QTest::newRow("a fraction") << QByteArray(R"({"date":"16.12.2024","Lottozahl":[3,17,22,3.5,41,49]})")
                                << u"„3.5“ ist keine Zahl von 1 bis 49."_s;
    // The inner quotes belong to the quoted value and tell the text "22" from the number 22, which
    // would be accepted.
    QTest::newRow("a number as text")
        << QByteArray(R"({"date":"16.12.2024","Lottozahl":[3,17,"22",30,41,49]})")
        << u"„\"22\"“ ist keine Zahl von 1 bis 49."_s;
    QTest::newRow("a number twice") << QByteArray(R"({"date":"16.12.2024","Lottozahl":[3,17,22,30,17,49]})")
                                    << u"die Zahl 17 steht zweimal da."_s;
    QTest::newRow("Superzahl 12")
        << QByteArray(R"({"date":"16.12.2024","Lottozahl":[3,17,22,30,41,49],"Superzahl":12})")
        << u"„12“ ist keine Superzahl von 0 bis 9."_s;
    // The entry is sound JSON of the wrong kind, so only it is dropped. An entry that broke the
    // JSON would get the whole file refused.
    QTest::newRow("no object") << QByteArray(R"([3,17,22,30,41,49])") << u"er ist keine Ziehung."_s;
}

void TestZiehungsdatei::jsonEntriesReportedAndSkipped() {
    QFETCH(QByteArray, eintrag);
    QFETCH(QString, grund);

    // The entry under test stands second, between two good ones. Problems in JSON are numbered by
    // entry, counted from 1, and problemtext calls them "Eintrag" instead of "Zeile".
    const QByteArray inhalt =
        R"({"data":[{"date":"14.12.2024","Lottozahl":[3,17,22,30,41,49],"Superzahl":7},)" + eintrag +
        R"(,{"date":"18.12.2024","Lottozahl":[9,1,44,13,27,35],"Superzahl":0}]})";
    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);

    QCOMPARE(gelesen(d), (QList<Erwartet>{samstag, mittwoch}));
    QCOMPARE(probleme(d), QStringList{u"2: "_s + grund});
    QCOMPARE(d.fehler, QString());
    QCOMPARE(pruefung::problemtext(d, 10), u"Eintrag 2: "_s + grund);
}

void TestZiehungsdatei::controlCharactersAnywhere_data() {
    QTest::addColumn<char>("zeichen");
    QTest::addColumn<bool>("abgelehnt");

    // Tab, LF and CR (0x09, 0x0A, 0x0D) are missing here because they part fields and lines. Among
    // the text values below, 0x89, 0x8A and 0x8D are the same three with the top bit set, which a
    // reader looking at the low bits alone would mix up.
    for (const int b : {0x00, 0x01, 0x08, 0x0B, 0x0C, 0x0E, 0x1B, 0x1F, 0x7F})
        QTest::addRow("control 0x%02X", b) << char(b) << true;
    // Their neighbours, and bytes that share their low bits: text.
    for (const int b : {0x20, 0x7E, 0x80, 0x81, 0x89, 0x8A, 0x8D, 0x9F, 0xA0, 0xFF})
        QTest::addRow("text 0x%02X", b) << char(b) << false;
}

void TestZiehungsdatei::controlCharactersAnywhere() {
    QFETCH(char, zeichen);
    QFETCH(bool, abgelehnt);

    // At each of 21 places one after the other, so at every place of a group of bytes that the
    // reader takes at once, in a line that is no draw either way.
    const QByteArray vorn = "14.12.2024;3;17;22;30;41;49;7\r\nx";
    const QByteArray hinten = "x\r\n18.12.2024;9;1;44;13;27;35;0\rx\n";
    for (qsizetype stelle = 0; stelle <= 20; ++stelle) {
        QByteArray inhalt = vorn + QByteArray(20, 'x') + hinten;
        // vorn has 32 bytes and ends in an x, so the places run from byte 31, which is that x, to
        // byte 51, the last of the 20 filled in. At least one x is left beside the character, so
        // the line cannot become a draw or an empty line.
        inhalt[vorn.size() + stelle - 1] = zeichen;
        const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);
        // Fails in both directions: when a control character is let through and when a text
        // character gets the file refused.
        QVERIFY2(d.fehler.isEmpty() != abgelehnt, qPrintable(u"at %1: %2"_s.arg(stelle).arg(d.fehler)));
        if (!abgelehnt) {
            QCOMPARE(gelesen(d), (QList<Erwartet>{samstag, mittwoch}));
            // The two problems are the line that holds the character and the lone x on the last
            // line.
            QCOMPARE(d.problemzahl, 2);
        }
    }
}

void TestZiehungsdatei::sameDayTwice_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QList<Erwartet>>("ziehungen");
    QTest::addColumn<QStringList>("probleme");
    QTest::addColumn<QStringList>("wiederholungen");

    const QByteArray sa = "14.12.2024;3;17;22;30;41;49;7\n";
    const QByteArray mi = "18.12.2024;9;1;44;13;27;35;0\n";
    QTest::newRow("a newer export appended to an older one")
        << "Datum;Zahlen\n" + sa + mi + "Datum;Zahlen\n" + sa + mi + "21.12.2024;1;2;3;4;5;6;5\n"
        << QList<Erwartet>{samstag, mittwoch, {QDate(2024, 12, 21), {1, 2, 3, 4, 5, 6}, 5}}
        << QStringList{u"4: „Datum“ ist kein Datum (etwa 04.05.2013)."_s}
        << QStringList{u"5: dieselbe Ziehung wie Zeile 2, einmal gezählt."_s,
                       u"6: dieselbe Ziehung wie Zeile 3, einmal gezählt."_s};
    // Neither the order of the numbers nor the form of the date makes a different draw. The first
    // writing is the one kept.
    QTest::newRow("the same numbers in another order and as an ISO date")
        << sa + mi + "2024-12-14;49;41;30;22;17;3;7\n"
        << QList<Erwartet>{samstag, mittwoch} << QStringList{}
        << QStringList{u"3: dieselbe Ziehung wie Zeile 1, einmal gezählt."_s};
    // The reader does not choose between the two lines: both are dropped, and each is reported
    // with the number of the other.
    QTest::newRow("another number on the same day")
        << sa + mi + "14.12.2024;3;17;22;30;41;48;7\n"
        << QList<Erwartet>{mittwoch}
        << QStringList{u"1: am 14.12.2024 nennt Zeile 3 andere Zahlen; keine Ziehung dieses Tages zählt."_s,
                       u"3: am 14.12.2024 nennt Zeile 1 andere Zahlen; keine Ziehung dieses Tages zählt."_s}
        << QStringList{};
    // A missing Superzahl counts as different from 7; the two lines are not merged into the fuller
    // one.
    QTest::newRow("another Superzahl on the same day")
        << sa + "14.12.2024;3;17;22;30;41;49\n" + mi << QList<Erwartet>{mittwoch}
        << QStringList{u"1: am 14.12.2024 nennt Zeile 2 andere Zahlen; keine Ziehung dieses Tages zählt."_s,
                       u"2: am 14.12.2024 nennt Zeile 1 andere Zahlen; keine Ziehung dieses Tages zählt."_s}
        << QStringList{};
    QTest::newRow("a repeat and a conflict on one day")
        << sa + sa + "x\n14.12.2024;1;2;3;4;5;6;7\n" + mi << QList<Erwartet>{mittwoch}
        << QStringList{u"1: am 14.12.2024 nennt Zeile 4 andere Zahlen; keine Ziehung dieses Tages zählt."_s,
                       u"2: am 14.12.2024 nennt Zeile 4 andere Zahlen; keine Ziehung dieses Tages zählt."_s,
                       u"3: „x“ ist kein Datum (etwa 04.05.2013)."_s,
                       u"4: am 14.12.2024 nennt Zeile 1 andere Zahlen; keine Ziehung dieses Tages zählt."_s}
        << QStringList{};
    // Lines that yield no draw still count: header 1, samstag 2, x 3, empty 4, mittwoch 5, y 6, z
    // 7, empty 8, and then the repeats on 9 and 10.
    QTest::newRow("repeats named by their lines past headers, bad and empty lines")
        << "Datum;Zahlen\n" + sa + "x\n\n" + mi + "y\nz\n\r\n" + mi + sa << QList<Erwartet>{samstag, mittwoch}
        << QStringList{u"3: „x“ ist kein Datum (etwa 04.05.2013)."_s,
                       u"6: „y“ ist kein Datum (etwa 04.05.2013)."_s,
                       u"7: „z“ ist kein Datum (etwa 04.05.2013)."_s}
        << QStringList{u"9: dieselbe Ziehung wie Zeile 5, einmal gezählt."_s,
                       u"10: dieselbe Ziehung wie Zeile 2, einmal gezählt."_s};
    // Days far more than the draws apart: found without a bit for each day between.
    QTest::newRow("days nine thousand years apart")
        << "01.01.1000;1;2;3;4;5;6;1\n31.12.9999;7;8;9;10;11;12;2\n1000-01-01;6;5;4;3;2;1;1\n"
           "9999-12-31;7;8;9;10;11;13;2\n" +
               mi
        << QList<Erwartet>{{QDate(1000, 1, 1), {1, 2, 3, 4, 5, 6}, 1}, mittwoch}
        << QStringList{u"2: am 31.12.9999 nennt Zeile 4 andere Zahlen; keine Ziehung dieses Tages zählt."_s,
                       u"4: am 31.12.9999 nennt Zeile 2 andere Zahlen; keine Ziehung dieses Tages zählt."_s}
        << QStringList{u"3: dieselbe Ziehung wie Zeile 1, einmal gezählt."_s};
    // Entries 1 and 3 agree and count once. Entries 2 and 4 differ in the last number, 35 against
    // 36, so both are dropped and only samstag is left.
    QTest::newRow("JSON entries")
        << QByteArray(R"({"data":[{"date":"14.12.2024","Lottozahl":[3,17,22,30,41,49],"Superzahl":7},)"
                      R"({"date":"18.12.2024","Lottozahl":[9,1,44,13,27,35],"Superzahl":0},)"
                      R"({"date":"14.12.2024","Lottozahl":[3,17,22,30,41,49],"Superzahl":7},)"
                      R"({"date":"18.12.2024","Lottozahl":[9,1,44,13,27,36],"Superzahl":0}]})")
        << QList<Erwartet>{samstag}
        << QStringList{u"2: am 18.12.2024 nennt Eintrag 4 andere Zahlen; keine Ziehung dieses Tages zählt."_s,
                       u"4: am 18.12.2024 nennt Eintrag 2 andere Zahlen; keine Ziehung dieses Tages zählt."_s}
        << QStringList{u"3: dieselbe Ziehung wie Eintrag 1, einmal gezählt."_s};
}

void TestZiehungsdatei::sameDayTwice() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QList<Erwartet>, ziehungen);
    QFETCH(QStringList, probleme);
    QFETCH(QStringList, wiederholungen);

    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);

    QCOMPARE(gelesen(d), ziehungen);
    // The leading :: is needed because the variable that QFETCH declares hides the helper of the
    // same name.
    QCOMPARE(::probleme(d), probleme);
    QCOMPARE(d.problemzahl, probleme.size());
    QStringList wiederholt;
    // Repeats have a list and a count of their own and do not raise problemzahl, which was
    // compared above.
    for (const pruefung::Zeilenproblem& p : d.wiederholungen)
        wiederholt.append(u"%1: %2"_s.arg(p.zeile).arg(p.grund));
    QCOMPARE(wiederholt, wiederholungen);
    QCOMPARE(d.wiederholungszahl, wiederholungen.size());
}

void TestZiehungsdatei::refusalNamesTheFirstFaults() {
    // The archive's one long line, before JSON was read, and bad lines beyond the kept ones.
    QByteArray inhalt;
    // Two different draws of one day, in turn and three times over. All six lines contradict
    // another one, so no draw is left and problemzahl is 6.
    for (int i = 0; i < 3; ++i)
        inhalt += "14.12.2024;3;17;22;30;41;49;7\n14.12.2024;3;17;22;30;41;48;7\n";
    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);

    QCOMPARE(d.fehler, u"Sie enthält keine Ziehung, die sich lesen lässt."_s);
    QCOMPARE(d.problemzahl, 6);
    // With a limit of 2 the first two problems are written out and the remaining 6 - 2 = 4 only
    // counted. The parts are joined by a carriage return.
    QCOMPARE(pruefung::problemtext(d, 2),
             u"Zeile 1: am 14.12.2024 nennt Zeile 2 andere Zahlen; keine Ziehung dieses Tages zählt.\r"
             u"Zeile 2: am 14.12.2024 nennt Zeile 1 andere Zahlen; keine Ziehung dieses Tages zählt.\r"
             u"und 4 weitere Zeilen."_s);
}

void TestZiehungsdatei::keptFormReadsBack() {
    // The draws have no Superzahl, 0 and 3: the first must be left out in writing, the second must
    // not. The unsorted numbers of the second draw show that their order survives.
    const QList<pruefung::Ziehung> ziehungen{{{3, 12, 13, 16, 23, 41}, std::nullopt, QDate(1955, 10, 9)},
                                             {{49, 1, 44, 13, 27, 35}, 0, QDate(2024, 12, 18)},
                                             {{3, 5, 10, 14, 25, 49}, 3, QDate(2026, 7, 22)}};
    const QByteArray text = pruefung::archivjson(ziehungen);

    QVERIFY(text.startsWith(R"({"data":[)"));
    // The id is the place in the list, counted from 1. For a draw without Superzahl the key is
    // missing altogether, as the next check shows.
    QVERIFY(text.contains(R"({"id":3,"date":"22.07.2026","Lottozahl":[3,5,10,14,25,49],"Superzahl":3})"));
    QVERIFY(text.contains(R"({"id":1,"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41]})"));
    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(text);
    QCOMPARE(d.fehler, QString());
    QCOMPARE(gelesen(d), (QList<Erwartet>{{QDate(1955, 10, 9), {3, 12, 13, 16, 23, 41}, -1},
                                          {QDate(2024, 12, 18), {49, 1, 44, 13, 27, 35}, 0},
                                          {QDate(2026, 7, 22), {3, 5, 10, 14, 25, 49}, 3}}));
}

void TestZiehungsdatei::archiveAsJsonAndAsText() {
    // The archive is a file outside the test, so the test is skipped where it cannot be opened.
    QFile archiv(QStringLiteral(FORTOLAN_ZIEHUNGSARCHIV));
    if (!archiv.open(QIODevice::ReadOnly))
        QSKIP("Das Archiv aller Ziehungen (../shared/data/Lottonumbers_complete.json) fehlt.");
    const pruefung::Ziehungsdaten json = pruefung::ziehungenlesen(archiv.readAll());
    QCOMPARE(json.fehler, QString());
    QCOMPARE(json.art, pruefung::Dateiart::json);
    QCOMPARE(json.problemzahl, 0);
    QCOMPARE(json.wiederholungszahl, 0);
    // This count and the last draw below belong to the present state of the archive file; when the
    // file gains draws, both have to be changed here.
    QCOMPARE(json.ziehungen.size(), 5031);
    QCOMPARE(gelesen(json).first(), (Erwartet{QDate(1955, 10, 9), {3, 12, 13, 16, 23, 41}, -1}));
    QCOMPARE(gelesen(json).last(), (Erwartet{QDate(2026, 7, 22), {3, 5, 10, 14, 25, 49}, 3}));

    // The same history as a spreadsheet writes it: newest first, ISO dates, a header.
    QByteArray text = "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ\r\n";
    // Runs from the last draw to the first. The index is signed, so that it can fall below 0 and
    // end the loop.
    for (qsizetype i = json.ziehungen.size() - 1; i >= 0; --i) {
        const pruefung::Ziehung& z = json.ziehungen[i];
        text += z.datum().toString(Qt::ISODate).toLatin1();
        for (const int zahl : z.zahlen())
            text += ';' + QByteArray::number(zahl);
        // Without a Superzahl the separator is left out too, so the line ends after the sixth
        // number.
        text += (z.superzahl() ? ';' + QByteArray::number(*z.superzahl()) : QByteArray()) + "\r\n";
    }
    const pruefung::Ziehungsdaten zeilen = pruefung::ziehungenlesen(text);
    QCOMPARE(zeilen.fehler, QString());
    QCOMPARE(zeilen.problemzahl, 0);
    QList<Erwartet> rueckwaerts = gelesen(zeilen);
    // The reader keeps the order of the file and does not sort by day, so the list has to be
    // turned round before it is compared.
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    QCOMPARE(rueckwaerts, gelesen(json));
}

void TestZiehungsdatei::lineOf50MB() {
    // One line of 50 million characters between two good ones. It has to count as a single bad
    // line, and its end has to be found, or mittwoch after it would be lost.
    const QByteArray inhalt = "14.12.2024;3;17;22;30;41;49;7\n" + QByteArray(50 * 1000 * 1000, '1') +
                              "\n18.12.2024;9;1;44;13;27;35;0\n";
    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);

    QCOMPARE(gelesen(d), (QList<Erwartet>{samstag, mittwoch}));
    QCOMPARE(probleme(d), QStringList{u"2: länger als 256 Zeichen."_s});
}

void TestZiehungsdatei::problemsCountedBeyondTheKeptOnes() {
    QByteArray inhalt = "14.12.2024;3;17;22;30;41;49;7\n";
    for (int i = 0; i < 250; ++i)
        inhalt += "kaputt\n";
    const pruefung::Ziehungsdaten d = pruefung::ziehungenlesen(inhalt);

    QCOMPARE(d.ziehungen.size(), 1);
    QCOMPARE(d.problemzahl, 250);
    QCOMPARE(d.probleme.size(), 100);
    QCOMPARE(d.probleme.first().zeile, 2);
    QCOMPARE(d.probleme.last().zeile, 101);
    // The 248 is 250 - 2, from the full count. Taken from the 100 kept problems it would be 98.
    QCOMPARE(pruefung::problemtext(d, 2), u"Zeile 2: „kaputt“ ist kein Datum (etwa 04.05.2013).\r"
                                          u"Zeile 3: „kaputt“ ist kein Datum (etwa 04.05.2013).\r"
                                          u"und 248 weitere Zeilen."_s);
}

void TestZiehungsdatei::fileByPath() {
    const QString ordner = testheim() + u"/ziehungen"_s;
    QVERIFY(QDir().mkpath(ordner));
    const QString pfad = ordner + u"/lotto.csv"_s;

    // A path that cannot be used is reported in fehler, the same field as for faulty content, so a
    // caller has one place to look.
    pruefung::Ziehungsdaten d = pruefung::ziehungsdateilesen(pfad);
    QCOMPARE(d.fehler, u"Die Datei „%1“ gibt es nicht."_s.arg(pfad));

    d = pruefung::ziehungsdateilesen(ordner);
    QCOMPARE(d.fehler, u"„%1“ ist keine Datei."_s.arg(ordner));

    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Datum;Zahlen\n14.12.2024;3;17;22;30;41;49;7\nx\n");
    // Closed before the file is read by its path, since until then the bytes may still lie in the
    // buffer of f.
    f.close();
    d = pruefung::ziehungsdateilesen(pfad);
    QCOMPARE(gelesen(d), QList<Erwartet>{samstag});
    QCOMPARE(d.problemzahl, 1);

    // Larger than a read at once: the same draws as from its bytes.
    QByteArray gross = "Datum;Zahlen\n";
    // Each line has 30 bytes and the header 13, so the loop ends after 10000 draws with 300013
    // bytes. The day moves on with each line because the same draw on the same day would be
    // counted only once.
    for (QDate tag(1955, 10, 9); gross.size() < 300000; tag = tag.addDays(1))
        gross += tag.toString(u"dd.MM.yyyy"_s).toLatin1() + ";3;17;22;30;41;49;7\n";
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(gross), gross.size());
    f.close();
    d = pruefung::ziehungsdateilesen(pfad);
    QVERIFY(d.fehler.isEmpty());
    QVERIFY(d.ziehungen.size() > 8000);
    // The same bytes handed over in one piece are the measure, so a line torn or lost where two
    // reads meet would show.
    QCOMPARE(gelesen(d), gelesen(pruefung::ziehungenlesen(gross)));

    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Datum;Zahlen\n");
    f.close();
    // The message names the file and then adds the sentence that ziehungenlesen gives for such
    // content.
    d = pruefung::ziehungsdateilesen(pfad);
    QCOMPARE(
        d.fehler,
        u"Die Datei „%1“ wird nicht verwendet. Sie enthält keine Ziehung, die sich lesen lässt."_s.arg(pfad));

    // Larger than 64 MiB: not read at all.
    QVERIFY(f.open(QIODevice::WriteOnly));
    // resize sets the length without the test writing any content: 67108865 bytes, one more than
    // 64 MiB.
    QVERIFY(f.resize(64 * 1024 * 1024 + 1));
    f.close();
    d = pruefung::ziehungsdateilesen(pfad);
    QCOMPARE(d.fehler, u"Die Datei „%1“ ist größer als 64 MiB und wird nicht gelesen."_s.arg(pfad));
    QVERIFY(QFile::remove(pfad));
}

FORTOLAN_KERNTEST_MAIN(TestZiehungsdatei)
#include "tst_ziehungsdatei.moc"
