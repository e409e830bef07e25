/*
 * Checks how tip rows are coded into bytes, decoded again, written to die12.txt and read back. The
 * writer tests work on real files below the temporary home: the writer fills die12.txt.neu and
 * then renames it, and failed opens are logged to fehler.txt in the data folder. The tests
 * therefore look at the return value, the bytes of the target and the full folder listing
 * together. init gives each data row an empty game folder, and cleanup restores its permissions.
 */
#include "testumgebung.h"
#include "tippreihen/tippdatei.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Zeilen = std::array<QString, 12>;

// The alias also keeps the comma of std::array<QString, 12> out of the macro's argument list.
Q_DECLARE_METATYPE(Zeilen)

namespace {

// Two rows and their coded lines, worked out by hand (126 - digit - position).
const QString reihea = u" 1, 2, 3,14,25,49,"_s;
// Blank and comma count as digit 0. The blank at position 1 gives 126 - 0 - 1 = 125, '}'; the 1 at
// position 2 gives 123, '{'; the comma at position 3 gives 126 - 0 - 3 = 123, '{' again.
const QByteArray codea = "}{{zwxwsusorokojdl";
const QString reiheb = u" 3,17,22,30,41,49,"_s;
const QByteArray codeb = "}y{yrxutuqsrmoojdl";

QString datenpfad() {
    return testheim() + u"/data/Fortolan/"_s;
}

QString spielordner() {
    return datenpfad() + u"Anna"_s;
}

// A file that cannot be opened gives a marker text, so a comparison can tell it from an empty
// file.
QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return "(missing)";
    return f.readAll();
}

// WriteOnly cuts off what the file held before. A failing QVERIFY here marks the test as failed
// but leaves only this helper; the calling test runs on. The content reaches the disk when f is
// destroyed at the end.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Hidden and System bring in dot files and broken links too, so nothing left behind escapes the
// listing. Sorting by name makes two listings comparable.
QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

Zeilen abwechselnd() {
    Zeilen z;
    for (int i = 0; i < 12; ++i)
        z[i] = i % 2 == 0 ? reihea : reiheb;
    return z;
}

} // namespace

class TestTippdatei : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void codingOneLine_data();
    void codingOneLine();
    void decodingHandEditedLines_data();
    void decodingHandEditedLines();
    void decodingAFile_data();
    void decodingAFile();
    void writerWritesTwelveLines_data();
    void writerWritesTwelveLines();
    void writerReplacesWholeFile();
    void writerRefusesRowsThatAreNoTipptext();
    void writerFailsCleanly_data();
    void writerFailsCleanly();
    void writerFailsOnFullDisk();
    void writerRemovesLeftOverAndLink();
    void fileExistence();
    void readerRefusesWhatIsNoTipFile_data();
    void readerRefusesWhatIsNoTipFile();
};

// Runs before each data row. testdatenleeren leaves an empty data folder, so the path down to the
// game folder has to be made again.
void TestTippdatei::init() {
    testdatenleeren();
    QDir().mkpath(spielordner());
}

// Runs after a failed or skipped row as well. Without write permission on the folder, the next
// init could not delete the files in it.
void TestTippdatei::cleanup() {
    // Give back what a test may have taken away.
    QFile::setPermissions(spielordner(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestTippdatei::codingOneLine_data() {
    QTest::addColumn<QString>("tipptext");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("1,2,3,14,25,49") << reihea << codea;
    QTest::newRow("3,17,22,30,41,49") << reiheb << codeb;
    // The digit 3 at five positions gives five different codes.
    QTest::newRow("3,13,23,33,43,49") << u" 3,13,23,33,43,49,"_s << QByteArray("}y{yvxusuqprmmojdl");
    QTest::newRow("44,45,46,47,48,49") << u"44,45,46,47,48,49,"_s << QByteArray("yx{vtxspuplrmhojdl");
    QTest::newRow("empty row") << QString() << QByteArray();
}

// Coding and decoding are compared with fixed values, not just with each other. No code exceeds
// 125, the blank at position 1; a 9 at position 17 gives 126 - 9 - 17 = 100.
void TestTippdatei::codingOneLine() {
    QFETCH(QString, tipptext);
    QFETCH(QByteArray, code);
    QCOMPARE(ziehung::tippzeilecodieren(tipptext), code);
    QCOMPARE(ziehung::tippzeiledecodieren(QString::fromLatin1(code)), tipptext);
    for (const char c : code)
        QVERIFY(c >= 99 && c <= 125);
}

// Decoding turns each byte into 126 - byte - position. A 0 is shown as blank, digit or comma
// according to its place in the group of three; other values are written out as numbers, even
// negative or with several digits. "r" is byte 114, and 126 - 114 - 1 = 11.
void TestTippdatei::decodingHandEditedLines_data() {
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QString>("text");
    QTest::newRow("blank, digit, comma") << QByteArray("}{{") << u" 1,"_s;
    QTest::newRow("0 as units digit") << QByteArray("}|") << u" 0"_s;
    QTest::newRow("value -1") << QByteArray("~") << u"-1"_s;
    QTest::newRow("two digits") << QByteArray("r") << u"11"_s;
    QTest::newRow("comma code in the tens place") << QByteArray("}{|") << u" 1-1"_s;
    QTest::newRow("five equal bytes") << QByteArray("}}}}}") << u" -1-2-3-4"_s;
    // Positions go on counting past 18: '}' at position 19 gives 126 - 125 - 19 = -18.
    QTest::newRow("longer than 18") << codea + "}}" << reihea + u"-18-19"_s;
    // The length is given because the literal would otherwise end at its first NUL.
    QTest::newRow("NUL and 1") << QByteArray("\0\x01", 2) << u"125123"_s;
    QTest::newRow("byte 255") << QByteArray("\xff") << u"-130"_s;
    QTest::newRow("empty") << QByteArray() << QString();
}

// Latin-1 maps each byte to the character of the same value, so byte 255 arrives as 255 and gives
// 126 - 255 - 1 = -130.
void TestTippdatei::decodingHandEditedLines() {
    QFETCH(QByteArray, zeile);
    QFETCH(QString, text);
    QCOMPARE(ziehung::tippzeiledecodieren(QString::fromLatin1(zeile)), text);
}

// Decoding stops after twelve lines but does not fill up to twelve. An empty line counts and gives
// an empty row, so the rows after it keep their places.
void TestTippdatei::decodingAFile_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QStringList>("reihen");
    const QString a = QString::fromLatin1(codea);
    const QString b = QString::fromLatin1(codeb);
    QTest::newRow("twelve") << QStringList{a, b, a, b, a, b, a, b, a, b, a, b}
                            << QStringList{reihea, reiheb, reihea, reiheb, reihea, reiheb,
                                           reihea, reiheb, reihea, reiheb, reihea, reiheb};
    QTest::newRow("fifteen give twelve") << QStringList(15, a) << QStringList(12, reihea);
    QTest::newRow("three") << QStringList{b, a, b} << QStringList{reiheb, reihea, reiheb};
    QTest::newRow("one empty") << QStringList{QString()} << QStringList{QString()};
    QTest::newRow("none") << QStringList() << QStringList();
    // The three bytes 0, 255 and 128 give 126 - 0 - 1 = 125, 126 - 255 - 2 = -131 and 126 - 128 -
    // 3 = -5, joined without separators.
    QTest::newRow("binary garbage") << QStringList(100, QString::fromLatin1(QByteArray("\0\xff\x80", 3)))
                                    << QStringList(12, u"125-131-5"_s);
}

void TestTippdatei::decodingAFile() {
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, reihen);
    QCOMPARE(ziehung::tippzeilendecodieren(zeilen), reihen);
}

// A coded row has 18 bytes and its line end 2, so twelve full rows make 240 bytes. An empty row
// still gets its line end; otherwise later rows would move up to a wrong line number.
void TestTippdatei::writerWritesTwelveLines_data() {
    QTest::addColumn<Zeilen>("reihen");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("twelve rows, 240 bytes") << abwechselnd() << (codea + "\r\n" + codeb + "\r\n").repeated(6);
    Zeilen luecke = abwechselnd();
    luecke[1].clear();
    luecke[11].clear();
    QTest::newRow("rows 2 and 12 not met")
        << luecke << codea + "\r\n\r\n" + (codea + "\r\n" + codeb + "\r\n").repeated(4) + codea + "\r\n\r\n";
    QTest::newRow("no row met") << Zeilen{} << QByteArray("\r\n").repeated(12);
}

// The listing must show die12.txt alone, so the temporary file is gone, and a first try that
// succeeds leaves no fehler.txt.
void TestTippdatei::writerWritesTwelveLines() {
    QFETCH(Zeilen, reihen);
    QFETCH(QByteArray, inhalt);
    Testuhr uhr;
    QVERIFY(ziehung::tippdateischreiben(datenpfad(), spielordner(), reihen, uhr));
    QCOMPARE(lesen(spielordner() + u"/die12.txt"_s), inhalt);
    QCOMPARE(eintraege(spielordner()), QStringList{u"die12.txt"_s});
    QVERIFY(!QFile::exists(datenpfad() + u"fehler.txt"_s));
}

// The old file, at 5000 bytes, is longer than the 240 written, so any tail left of it would show.
void TestTippdatei::writerReplacesWholeFile() {
    Testuhr uhr;
    schreibe(spielordner() + u"/die12.txt"_s, QByteArray(5000, 'x'));
    QVERIFY(ziehung::tippdateischreiben(datenpfad(), spielordner(),
                                        Zeilen{reihea, reihea, reihea, reihea, reihea, reihea, reihea, reihea,
                                               reihea, reihea, reihea, reihea},
                                        uhr));
    QCOMPARE(lesen(spielordner() + u"/die12.txt"_s), (codea + "\r\n").repeated(12));
    Zeilen b;
    b.fill(reiheb);
    QVERIFY(ziehung::tippdateischreiben(datenpfad(), spielordner(), b, uhr));
    QCOMPARE(lesen(spielordner() + u"/die12.txt"_s), (codeb + "\r\n").repeated(12));
    QCOMPARE(eintraege(spielordner()), QStringList{u"die12.txt"_s});
}

// The three wrong rows lack the padding, have 19 characters, or hold a letter in a digit's place.
// Only the sixth row is wrong, so five good ones come before it, and still the old file must stay
// untouched.
void TestTippdatei::writerRefusesRowsThatAreNoTipptext() {
    Testuhr uhr;
    schreibe(spielordner() + u"/die12.txt"_s, "alt");
    for (const QString& falsch : {u"1,2,3,14,25,49,"_s, reihea + u"1"_s, u" 1, 2, 3,14,25,4x,"_s}) {
        Zeilen reihen = abwechselnd();
        reihen[5] = falsch;
        QVERIFY2(!ziehung::tippdateischreiben(datenpfad(), spielordner(), reihen, uhr), qPrintable(falsch));
    }
    QCOMPARE(lesen(spielordner() + u"/die12.txt"_s), QByteArray("alt"));
    QCOMPARE(eintraege(spielordner()), QStringList{u"die12.txt"_s});
}

void TestTippdatei::writerFailsCleanly_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("protokollzeilen"); // attempts of dateiöffnen in fehler.txt
    // Ten lines mean that opening the temporary file failed on each of ten tries. In the last case
    // the open succeeds and only the rename fails, which leaves no log.
    QTest::newRow("game folder missing") << u"fehlt"_s << 10;
    QTest::newRow("game folder is a file") << u"datei"_s << 10;
    QTest::newRow("folder not writable") << u"schreibgeschuetzt"_s << 10;
    QTest::newRow("temporary name taken by a folder") << u"neuordner"_s << 10;
    QTest::newRow("die12.txt is a folder, rename fails") << u"zielordner"_s << 0;
}

void TestTippdatei::writerFailsCleanly() {
    QFETCH(QString, fall);
    QFETCH(int, protokollzeilen);
    const QString ordner = spielordner();
    const QString ziel = ordner + u"/die12.txt"_s;
    QStringList vorher;
    if (fall == u"fehlt"_s) {
        QVERIFY(QDir(ordner).removeRecursively());
    } else if (fall == u"datei"_s) {
        QVERIFY(QDir(ordner).removeRecursively());
        schreibe(ordner, "keine Mappe");
    } else if (fall == u"schreibgeschuetzt"_s) {
        // Permission bits do not stop root, so the write would succeed and the case would prove
        // nothing.
        if (::geteuid() == 0)
            QSKIP("root writes into any folder");
        schreibe(ziel, "alt");
        QVERIFY(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else if (fall == u"neuordner"_s) {
        schreibe(ziel, "alt");
        // The inner folder keeps the blocking one from being empty, so it cannot be removed as an
        // empty folder could. The case with a folder in place of die12.txt does the same.
        QVERIFY(QDir().mkpath(ziel + u".neu/innen"_s));
    } else if (fall == u"zielordner"_s) {
        QVERIFY(QDir().mkpath(ziel + u"/innen"_s));
    }
    // Taken after the case is set up, so the listing includes the obstacles put there on purpose.
    if (QFileInfo(ordner).isDir())
        vorher = eintraege(ordner);
    const QByteArray alt = QFileInfo(ziel).isFile() ? lesen(ziel) : QByteArray();
    // Its pause moves its own time forward instead of sleeping, so waits between the tries cost no
    // real time.
    Testuhr uhr;

    QVERIFY(!ziehung::tippdateischreiben(datenpfad(), ordner, abwechselnd(), uhr));

    // Nothing new behind: the old file, if any, as it was; no temporary file.
    if (QFileInfo(ordner).isDir())
        QCOMPARE(eintraege(ordner), vorher);
    if (!alt.isEmpty())
        QCOMPARE(lesen(ziel), alt);
    QVERIFY(!QFileInfo(ziel + u".neu"_s).isFile());
    if (fall == u"datei"_s)
        QCOMPARE(lesen(ordner), QByteArray("keine Mappe"));

    // Every failed open went through the retries, logged with the path it tried.
    const QByteArray protokoll = lesen(datenpfad() + u"fehler.txt"_s);
    if (protokollzeilen == 0) {
        QCOMPARE(protokoll, QByteArray("(missing)"));
    } else {
        const QList<QByteArray> zeilen = protokoll.split('\n');
        // Splitting ten lines that each end in a line feed gives eleven parts, the last one empty.
        QCOMPARE(zeilen.size(), protokollzeilen + 1);
        // The carriage return stays after the split because the log ends its lines with CR and LF.
        // The time is the fixed one of Testuhr.
        QCOMPARE(zeilen.first(),
                 (u"1.Versuch beim Öffnen von  "_s + ziel + u".neuUhrzeit: 14:03:22\r"_s).toUtf8());
    }
}

// A write that fails part-way (the disk fills up) leaves the old file whole.
void TestTippdatei::writerFailsOnFullDisk() {
    const QString ziel = spielordner() + u"/die12.txt"_s;
    schreibe(ziel, "alt");
    Testuhr uhr;

    rlimit vorher{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &vorher) == 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error the writer can report.
    const auto altessignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit eng = vorher;
    // 100 bytes is less than the 240 to be written, so the write breaks off part-way. Only the
    // soft limit is lowered, since a process without privileges may raise it again up to the hard
    // one.
    eng.rlim_cur = 100;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &eng) == 0);
    // The result is kept and checked only after limit and signal are restored; a QVERIFY failing
    // in between would leave both changed for the tests that follow.
    const bool geschrieben = ziehung::tippdateischreiben(datenpfad(), spielordner(), abwechselnd(), uhr);
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, altessignal);

    QVERIFY(!geschrieben);
    QCOMPARE(lesen(ziel), QByteArray("alt"));
    QCOMPARE(eintraege(spielordner()), QStringList{u"die12.txt"_s});
}

// A file left by a crashed write, or a link put in its place, is not written through.
void TestTippdatei::writerRemovesLeftOverAndLink() {
    Testuhr uhr;
    const QString neu = spielordner() + u"/die12.txt.neu"_s;
    // Longer than the new content, so bytes left from it would show if the file were reused
    // without being cut.
    schreibe(neu, QByteArray(1000, 'r'));
    QVERIFY(ziehung::tippdateischreiben(datenpfad(), spielordner(), abwechselnd(), uhr));
    QCOMPARE(eintraege(spielordner()), QStringList{u"die12.txt"_s});

    const QString fremd = testheim() + u"/fremd.txt"_s;
    schreibe(fremd, "fremd");
    // Makes a symbolic link under the temporary name. A writer that simply opened that name would
    // overwrite fremd.txt outside the game folder.
    QVERIFY(QFile::link(fremd, neu));
    QVERIFY(ziehung::tippdateischreiben(datenpfad(), spielordner(), abwechselnd(), uhr));
    QCOMPARE(lesen(fremd), QByteArray("fremd"));
    QCOMPARE(lesen(spielordner() + u"/die12.txt"_s).size(), 240);
    QCOMPARE(eintraege(spielordner()), QStringList{u"die12.txt"_s});
}

// Goes from nothing there, to a folder of that name, to a real file; only the last counts as
// present. The folder must go before the write, since a file cannot be renamed over it.
void TestTippdatei::fileExistence() {
    QVERIFY(!ziehung::tippdateivorhanden(spielordner()));
    QVERIFY(QDir().mkpath(spielordner() + u"/die12.txt"_s));
    QVERIFY(!ziehung::tippdateivorhanden(spielordner()));
    QVERIFY(QDir(spielordner() + u"/die12.txt"_s).removeRecursively());
    QVERIFY(ziehung::tippdateischreiben(datenpfad(), spielordner(), abwechselnd()));
    QVERIFY(ziehung::tippdateivorhanden(spielordner()));
    QVERIFY(!ziehung::tippdateivorhanden(datenpfad() + u"Bert"_s));
    // No folder is no folder, not the root.
    QVERIFY(!ziehung::tippdateischreiben(datenpfad(), QString(), abwechselnd()));
    QVERIFY(!QFile::exists(u"/die12.txt.neu"_s));
}

void TestTippdatei::readerRefusesWhatIsNoTipFile_data() {
    QTest::addColumn<QByteArray>("inhalt"); // "(ordner)" makes a folder of that name, "(fehlt)" nothing
    QTest::addColumn<QString>("fehler");    // with %1 for the path; empty: read
    QTest::addColumn<int>("zeilen");
    QByteArray zwoelf;
    // Starts with codea, which the reading test expects as the first line of every file it can
    // read.
    for (int i = 0; i < 12; ++i)
        zwoelf += (i % 2 ? codeb : codea) + "\r\n";
    QTest::newRow("a written file") << zwoelf << QString() << 12;
    // 12 + 1 + 12 lines give 25: reading keeps all lines, and the limit of twelve belongs to
    // decoding.
    QTest::newRow("more than twelve lines, hand-edited codes")
        << zwoelf + "abc\n" + zwoelf << QString() << 25;
    QTest::newRow("missing") << QByteArray("(fehlt)") << u"Die Datei „%1“ gibt es nicht."_s << 0;
    QTest::newRow("a folder of that name") << QByteArray("(ordner)") << u"„%1“ ist keine Datei."_s << 0;
    QTest::newRow("no line") << QByteArray("\r\n\r\n") << u"Die Datei „%1“ enthält keine Tippzeile."_s << 0;
    QTest::newRow("binary") << QByteArray("}{{zw\x00\x01\xff", 8)
                            << u"Die Datei „%1“ ist keine Tippdatei: sie enthält Steuerzeichen."_s << 0;
    // 'x' is a code that occurs in rows, so only the length can be what refuses this line.
    QTest::newRow("a line longer than a row")
        << codea + "\r\n" + QByteArray(5000, 'x') + "\r\n"
        << u"Die Datei „%1“ ist keine Tippdatei: ihre Zeile 2 ist länger als 18 Zeichen."_s << 0;
    QTest::newRow("a note, longer than a row, with bytes no row holds")
        << QByteArray("Meine Tipps f\xc3\xbcr Samstag\r\n")
        << u"Die Datei „%1“ ist keine Tippdatei: ihre Zeile 1 enthält an Stelle 1 ein Zeichen, das in keiner "
           u"Tippzeile vorkommt."_s
        << 0;
    // The two bytes of the letter replace two codes, so the line keeps its 18 bytes and only the
    // byte at place 7 gives it away.
    QTest::newRow("a UTF-8 letter inside a coded row")
        << codea + "\r\n" + codeb.left(6) + "\xc3\xa4" + codeb.mid(8) + "\r\n"
        << u"Die Datei „%1“ ist keine Tippdatei: ihre Zeile 2 enthält an Stelle 7 ein Zeichen, das in keiner "
           u"Tippzeile vorkommt."_s
        << 0;
    QTest::newRow("50 MB in one line")
        << QByteArray(50 * 1000 * 1000, 'x')
        << u"Die Datei „%1“ ist keine Tippdatei: sie ist größer als 1 MiB."_s << 0;
}

void TestTippdatei::readerRefusesWhatIsNoTipFile() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, fehler);
    QFETCH(int, zeilen);
    const QString pfad = ziehung::tippdateipfad(spielordner());
    if (inhalt == "(ordner)")
        QVERIFY(QDir().mkpath(pfad));
    else if (inhalt != "(fehlt)")
        schreibe(pfad, inhalt);
    const QStringList vorher = eintraege(spielordner());

    const ziehung::Tippdateiinhalt gelesen = ziehung::tippdateilesen(pfad);

    // The message is compared in full, with the path filled in, so the order in which the reader
    // applies its checks is tested too.
    QCOMPARE(gelesen.fehler, fehler.isEmpty() ? QString() : fehler.arg(pfad));
    QCOMPARE(gelesen.zeilen.size(), zeilen);
    if (zeilen > 0)
        QCOMPARE(gelesen.zeilen.first(), QString::fromLatin1(codea));
    // Whatever the file holds, it stays.
    QCOMPARE(eintraege(spielordner()), vorher);
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
FORTOLAN_KERNTEST_MAIN(TestTippdatei)
#include "tst_tippdatei.moc"
