/*
 * Holds the reader and writer of the settings file against QSettings in both directions, and
 * compares changed files byte by byte. One table of awkward keys and values feeds both directions,
 * each passing through a probe file on disk. Other tests change single keys of a text in memory
 * and expect the rest of it untouched. The last table checks ersteoffenezeile, which gives the
 * number, counted from 1, of the first line that runs on past its end, or 0 when there is none.
 */
#include "store/inidatei.h"
#include "testumgebung.h"

#include <QFile>
#include <QSettings>

using namespace Qt::StringLiterals;

// The settings file must stay readable by QSettings, which wrote the files of earlier
// versions, and must read what QSettings wrote: QSettings is the reference here.
class TestInidatei : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void writtenValuesReadByQSettings_data();
    void writtenValuesReadByQSettings();
    void valuesWrittenByQSettingsRead_data();
    void valuesWrittenByQSettingsRead();
    void changeKeepsEveryOtherLine();
    void keyTwiceCountsOnceWithLastValue();
    void removedKeyLeavesNoEmptyLine();
    void newGroupAtEndOfFile();
    void unchangedFileKeepsItsBytes();
    void firstLineThatRunsOn_data();
    void firstLineThatRunsOn();
};

namespace {

QString dateipfad() {
    return testheim() + u"/config/probe.conf"_s;
}

void schreiben(const QByteArray& inhalt) {
    QFile f(dateipfad());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is closed when f goes out of scope, so a reader opened after this call finds all
    // the bytes.
    QCOMPARE(f.write(inhalt), inhalt.size());
}

QByteArray lesen() {
    QFile f(dateipfad());
    // A file that cannot be opened gives the same empty array as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Must be called from a _data function, since QTest takes columns and rows only there. Sharing the
// rows means that a case added here is tested for writing and for reading.
void werte() {
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wert");
    QTest::newRow("plain") << u"Anna|Txtvorname"_s << u"abc"_s;
    QTest::newRow("umlauts and blanks") << u"Oma Käthe|Txtgeburtsort"_s << u"Köln am Rhein"_s;
    // These characters have a meaning in the format: = ends a key, ; begins a comment and [ a
    // group. They must come back as plain text from the key and from the value.
    QTest::newRow("INI characters") << u"a=b;c#d[x]|Stamm"_s << u"x = y ; z # [q]"_s;
    // QSettings reads an unquoted comma as the divider of a list, and a list of two parts gives an
    // empty text from toString.
    QTest::newRow("comma") << u"Jr|Txtnachname"_s << u"Müller, Jr."_s;
    QTest::newRow("blanks at both ends") << u" Anna |Stamm"_s << u"  leer "_s;
    QTest::newRow("quotes and backslashes") << u"q\"|Txtvorname"_s << u"sagt \"hi\" \\ ende\\"_s;
    // A leading @ announces a typed value to QSettings, so a plain text that starts with one needs
    // it marked in the file.
    QTest::newRow("starts with @") << u"@|Txtvorname"_s << u"@String(x)"_s;
    QTest::newRow("line breaks and tab") << u"Zeilen|Txtvorname"_s << u"eins\ntwo\r\tdrei"_s;
    // The value is U+0001, a, U+0000, 1, F. Each control character is followed by a hex digit, so
    // an escape such as \x1 written straight before the a would be read back as \x1a. The null
    // does not end the text, as the _s literal carries its length.
    QTest::newRow("control then hex digit") << u"k|Txtvorname"_s
                                            << u"\u0001a\u0000"
                                               "1F"_s;
    QTest::newRow("outside the BMP") << u"😀€Ω|Stamm"_s << u"😀 Ω €"_s;
    QTest::newRow("percent and slash-free") << u"100%|Stamm"_s << u"50%"_s;
    // A null string and an empty one compare equal, so the reader may return either.
    QTest::newRow("empty value") << u"leer|Txtvorname"_s << QString();
}

} // namespace

void TestInidatei::writtenValuesReadByQSettings_data() {
    werte();
}

// The awkward key is written between two plain ones. Three child keys and the right value for
// Nachher show that it neither swallowed the line after it nor fell apart into several keys.
void TestInidatei::writtenValuesReadByQSettings() {
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);
    inidatei::Datei datei;
    datei.setzen(u"Liste"_s, u"Vorher|Stamm"_s, u"leer"_s);
    datei.setzen(u"Liste"_s, schluessel, wert);
    datei.setzen(u"Liste"_s, u"Nachher|Stamm"_s, u"leer"_s);
    schreiben(datei.inhalt());

    QSettings qt(dateipfad(), QSettings::IniFormat);
    QCOMPARE(qt.status(), QSettings::NoError);
    qt.beginGroup(u"Liste"_s);
    QCOMPARE(qt.childKeys().size(), 3);
    QCOMPARE(qt.value(schluessel).toString(), wert);
    QCOMPARE(qt.value(u"Nachher|Stamm"_s).toString(), u"leer"_s);
    // And it reads back the same through this reader, every line ending at its end.
    QCOMPARE(inidatei::Datei(lesen()).wert(u"Liste"_s, schluessel), std::optional<QString>(wert));
    QCOMPARE(inidatei::ersteoffenezeile(lesen()), 0);
}

void TestInidatei::valuesWrittenByQSettingsRead_data() {
    werte();
}

void TestInidatei::valuesWrittenByQSettingsRead() {
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);
    {
        QSettings qt(dateipfad(), QSettings::IniFormat);
        qt.setValue(u"Produkt/Webadresse"_s, u"https://www.example.org"_s);
        qt.setValue(u"Liste/Vorher|Stamm"_s, u"leer"_s);
        qt.beginGroup(u"Liste"_s);
        qt.setValue(schluessel, wert);
        qt.endGroup();
        // Writes the file at once, so that status can tell whether it worked before the bytes are
        // read back.
        qt.sync();
        QCOMPARE(qt.status(), QSettings::NoError);
    }
    const inidatei::Datei datei(lesen());
    QCOMPARE(datei.wert(u"Liste"_s, schluessel), std::optional<QString>(wert));
    QCOMPARE(datei.wert(u"Produkt"_s, u"Webadresse"_s), std::optional<QString>(u"https://www.example.org"_s));
    const QList<inidatei::Eintrag> gruppe = datei.gruppe(u"Liste"_s);
    // Vorher and the key of this row. The web address set above belongs to another group and must
    // not be counted here.
    QCOMPARE(gruppe.size(), 2);
    // Asks whether the entry is there and not where, as the order in which QSettings wrote the
    // keys is not under test.
    QVERIFY(gruppe.contains(inidatei::Eintrag{schluessel, wert}));
    // QSettings never runs a line on into the next.
    QCOMPARE(inidatei::ersteoffenezeile(lesen()), 0);
}

// Makes one change of each kind: Anna's first name is replaced in its own line, Carla is added and
// Bert is taken out. Carla's line goes behind the last key of the group and before the blank line
// that parts it from the next one.
void TestInidatei::changeKeepsEveryOtherLine() {
    // A file as a user may have edited it: comments, blank lines, a group of its own, a line
    // that is no key at all.
    const QByteArray vorher = "; von Hand\n"
                              "[Produkt]\n"
                              "Webadresse=https://www.example.org/fortolan\n"
                              "\n"
                              "[Liste]\n"
                              "; Anna kommt zuerst\n"
                              "Anna%7CStamm=leer\n"
                              "kein Schluessel hier\n"
                              "Anna%7CTxtvorname=Anna\n"
                              "Bert%7CStamm=leer\n"
                              "\n"
                              "[Eigenes]\n"
                              "x = \"1, 2\"\n";
    inidatei::Datei datei(vorher);
    datei.setzen(u"Liste"_s, u"Anna|Txtvorname"_s, u"Anne"_s);
    datei.setzen(u"Liste"_s, u"Carla|Stamm"_s, u"leer"_s);
    QVERIFY(datei.entfernen(u"Liste"_s, u"Bert|Stamm"_s));
    // Removing a key that is not there returns false and leaves the text alone.
    QVERIFY(!datei.entfernen(u"Liste"_s, u"Dora|Stamm"_s));

    QCOMPARE(datei.inhalt(), QByteArray("; von Hand\n"
                                        "[Produkt]\n"
                                        "Webadresse=https://www.example.org/fortolan\n"
                                        "\n"
                                        "[Liste]\n"
                                        "; Anna kommt zuerst\n"
                                        "Anna%7CStamm=leer\n"
                                        "kein Schluessel hier\n"
                                        "Anna%7CTxtvorname=Anne\n"
                                        "Carla%7CStamm=leer\n"
                                        "\n"
                                        "[Eigenes]\n"
                                        "x = \"1, 2\"\n"));
    schreiben(datei.inhalt());
    QSettings qt(dateipfad(), QSettings::IniFormat);
    QCOMPARE(qt.value(u"Produkt/Webadresse"_s).toString(), u"https://www.example.org/fortolan"_s);
    QCOMPARE(qt.value(u"Eigenes/x"_s).toString(), u"1, 2"_s);
    qt.beginGroup(u"Liste"_s);
    // The line without an equals sign counts as no key for QSettings either, so three are left.
    QCOMPARE(qt.childKeys(), (QStringList{u"Anna|Stamm"_s, u"Anna|Txtvorname"_s, u"Carla|Stamm"_s}));
}

// Reading lists a repeated key once, at the place of its first line and with the value of its
// last: Anna with zwei, then Bert. Setting it leaves one line, the last, so Anna then stands
// behind Bert.
void TestInidatei::keyTwiceCountsOnceWithLastValue() {
    inidatei::Datei datei("[Liste]\nAnna%7CStamm=eins\nBert%7CStamm=b\nAnna%7CStamm=zwei\n");
    QCOMPARE(datei.wert(u"Liste"_s, u"Anna|Stamm"_s), std::optional<QString>(u"zwei"_s));
    QCOMPARE(datei.gruppe(u"Liste"_s),
             (QList<inidatei::Eintrag>{{u"Anna|Stamm"_s, u"zwei"_s}, {u"Bert|Stamm"_s, u"b"_s}}));
    datei.setzen(u"Liste"_s, u"Anna|Stamm"_s, u"drei"_s);
    QCOMPARE(datei.inhalt(), QByteArray("[Liste]\nBert%7CStamm=b\nAnna%7CStamm=drei\n"));
}

// Each line has to go together with its CR LF; if either character stayed behind, the comparison
// of the bytes would show it.
void TestInidatei::removedKeyLeavesNoEmptyLine() {
    inidatei::Datei datei("[Liste]\r\nA=1\r\nB=2\r\nC=3\r\n");
    datei.entfernen(u"Liste"_s, u"B"_s);
    datei.entfernen(u"Liste"_s, u"C"_s);
    QCOMPARE(datei.inhalt(), QByteArray("[Liste]\r\nA=1\r\n"));
    // With the last key gone the test does not fix what becomes of the heading; it asks only that
    // the group reads as empty.
    datei.entfernen(u"Liste"_s, u"A"_s);
    QCOMPARE(inidatei::Datei(datei.inhalt()).gruppe(u"Liste"_s), QList<inidatei::Eintrag>{});
}

void TestInidatei::newGroupAtEndOfFile() {
    inidatei::Datei leer;
    leer.setzen(u"Liste"_s, u"Anna|Stamm"_s, u"leer"_s);
    QCOMPARE(leer.inhalt(), QByteArray("[Liste]\nAnna%7CStamm=leer\n"));

    // The last line has no line end, so the writer has to add one before the blank line and the
    // new heading, or they would run into the value.
    inidatei::Datei mitprodukt("[Produkt]\nHersteller=Orbanta");
    mitprodukt.setzen(u"Liste"_s, u"Anna|Stamm"_s, u"leer"_s);
    QCOMPARE(mitprodukt.inhalt(),
             QByteArray("[Produkt]\nHersteller=Orbanta\n\n[Liste]\nAnna%7CStamm=leer\n"));
    // A group named General is one of its own, not the top level.
    inidatei::Datei general;
    // QSettings puts keys without a group under [General], so the heading of a real group of that
    // name is told apart by a percent sign.
    general.setzen(u"General"_s, u"k"_s, u"v"_s);
    QCOMPARE(general.inhalt(), QByteArray("[%General]\nk=v\n"));
}

void TestInidatei::unchangedFileKeepsItsBytes() {
    // A byte order mark, blanks around key and value, an open quote and a heading cut short:
    // nothing of it is put into a tidier form.
    const QByteArray roh = "\xef\xbb\xbf[Liste]\n  Anna%7CStamm = leer ; Kommentar\n\"halb=offen\n[x";
    // The one byte added is the line end that the last line lacks.
    QCOMPARE(inidatei::Datei(roh).inhalt(), roh + '\n');
}

void TestInidatei::firstLineThatRunsOn_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("zeile");
    QTest::newRow("plain lines") << QByteArray("[Liste]\nA%7CStamm=leer\nB=\"x, y\"\n") << 0;
    QTest::newRow("escaped quote and line end") << QByteArray("A=\"a\\\"b\"\nB=eins\\nzwei\n") << 0;
    // The semicolon begins a comment, so the quote behind it opens nothing.
    QTest::newRow("quote in a comment after a semicolon") << QByteArray("A=1 ; \"Notiz\nB=2\n") << 0;
    QTest::newRow("open quote") << QByteArray("[Liste]\nA=1\nB=\"x\nC=2\n") << 3;
    QTest::newRow("quote closed two lines on") << QByteArray("A=1\nB=\"x\ny\"\nC=2\n") << 2;
    QTest::newRow("backslash before a CR LF") << QByteArray("A=1\r\nB=x\\\r\nC=2\r\n") << 2;
    QTest::newRow("backslash at the end") << QByteArray("A=1\nB=x\\") << 2;
    QTest::newRow("open quote at the end, no line end") << QByteArray("A=1\n\nB=\"x") << 3;
    QTest::newRow("comment lines count, their quotes do not")
        << QByteArray("; \"eins\n;zwei\n[G]\nA=\"x\n") << 4;
    QTest::newRow("lines ended by CR alone") << QByteArray("A=1\rB=2\rC=\"3\r") << 3;
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the A would become part of \xbf.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                   "A=\"1\n")
                                     << 1;
}

void TestInidatei::firstLineThatRunsOn() {
    QFETCH(QByteArray, inhalt);
    QFETCH(int, zeile);
    QCOMPARE(inidatei::ersteoffenezeile(inhalt), zeile);
}

FORTOLAN_KERNTEST_MAIN(TestInidatei)
#include "tst_inidatei.moc"
