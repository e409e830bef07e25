/*
 * Holds the manual pages against man itself and against what the programs print for --help. Pages
 * are found by language and program name. The first test has man render them; the others unpack
 * them with gzip and read the raw roff. For English, the options parsed from the page must equal
 * those parsed from the help; for German, headings and options are searched for as roff text.
 */
#include "prozess.h"
#include "testumgebung.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Any name other than Fortolan leads to the program for the rows.
QString programmpfad(const QString& programm) {
    return programm == u"Fortolan"_s ? QStringLiteral(FORTOLAN_PROGRAMM)
                                     : QStringLiteral(FORTOLAN_REIHEN_PROGRAMM);
}

QString seitenpfad(const QString& sprache, const QString& programm) {
    return QStringLiteral(FORTOLAN_HANDBUCHORDNER) + u'/' + sprache + u'/' + programm + u".1.gz"_s;
}

// Empty when gzip does not end with status 0; the comparisons in both callers then fail.
QString entpackt(const QString& pfad) {
    const Werkzeuglauf lauf = werkzeug(u"gzip"_s, {u"-dc"_s, pfad});
    return lauf.status == 0 ? QString::fromUtf8(lauf.ausgabe) : QString();
}

// The options a page's OPTIONS section names in the tag of each .TP paragraph; .BI sets the
// option in bold and its value in italics.
Optionen seitenoptionen(const QString& roff) {
    Optionen optionen;
    // The lookbehind keeps a hyphen inside a word from starting an option, so "fortolan-reihen"
    // does not yield "-reihen". Capitals end the name, which leaves out a value such as TEXT.
    static const QRegularExpression name(u"(?<![\\w-])(--?[a-z0-9][a-z0-9-]*)"_s);
    bool imabschnitt = false;
    bool etikett = false;
    for (const QString& z : roff.split(u'\n')) {
        if (z.startsWith(u".SH"_s)) {
            // Any other .SH heading ends the section again.
            imabschnitt = z == u".SH OPTIONS"_s;
            continue;
        }
        if (!imabschnitt)
            continue;
        if (z == u".TP"_s) {
            etikett = true;
            continue;
        }
        if (!etikett)
            continue;
        // Only the first line after .TP is the tag. The lines after it describe the option and may
        // mention others, which must not be counted.
        etikett = false;
        QString text = z;
        text.replace(u"\\-"_s, u"-"_s);
        // With .BI, each option on the line counts as taking a value: ".BI \-\-vorname" followed
        // by TEXT gives --vorname with true, while ".B \-h, \-\-help" gives two options with
        // false.
        const bool mitwert = text.startsWith(u".BI "_s);
        for (const QRegularExpressionMatch& m : name.globalMatch(text.mid(text.indexOf(u' '))))
            optionen.insert(m.captured(1), mitwert);
    }
    return optionen;
}

} // namespace

class TestHandbuch : public QObject {
    Q_OBJECT
private slots:
    void pagesWithoutWarnings_data();
    void pagesWithoutWarnings();
    void englishPageNamesTheOptionsOfHelp_data();
    void englishPageNamesTheOptionsOfHelp();
    void germanPageIsTheHelp_data();
    void germanPageIsTheHelp();
};

void TestHandbuch::pagesWithoutWarnings_data() {
    QTest::addColumn<QString>("seite");
    QTest::addColumn<QString>("kopf"); // the first line man shows
    for (const QString& sprache : {u"de"_s, u"en"_s}) {
        QTest::addRow("%s Fortolan", qPrintable(sprache))
            << seitenpfad(sprache, u"Fortolan"_s) << u"FORTOLAN(1)"_s;
        QTest::addRow("%s fortolan-reihen", qPrintable(sprache))
            << seitenpfad(sprache, u"fortolan-reihen"_s) << u"FORTOLAN-REIHEN(1)"_s;
    }
}

void TestHandbuch::pagesWithoutWarnings() {
    QFETCH(QString, seite);
    QFETCH(QString, kopf);
    QVERIFY2(vorhanden(u"man"_s), "man is missing (apt-get install man-db)");
    // Holds only the changes; werkzeug lays them over the test's own environment. A fixed locale
    // and width keep the rendered heading the same on every machine.
    QProcessEnvironment umgebung;
    umgebung.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    umgebung.insert(u"MANWIDTH"_s, u"80"_s);

    // With -l man takes the path as a local file instead of searching the installed pages.
    const Werkzeuglauf lauf = werkzeug(u"man"_s, {u"--warnings"_s, u"-l"_s, seite}, umgebung);

    QVERIFY(lauf.gelaufen);
    // Compared before the status, so that a failure shows the text of the warning.
    QCOMPARE(QString::fromUtf8(lauf.fehler), QString());
    QCOMPARE(lauf.status, 0);
    QVERIFY2(QString::fromUtf8(lauf.ausgabe).startsWith(kopf), lauf.ausgabe.left(200).constData());
}

void TestHandbuch::englishPageNamesTheOptionsOfHelp_data() {
    QTest::addColumn<QString>("programm");
    QTest::newRow("Fortolan") << u"Fortolan"_s;
    QTest::newRow("fortolan-reihen") << u"fortolan-reihen"_s;
}

void TestHandbuch::englishPageNamesTheOptionsOfHelp() {
    QFETCH(QString, programm);
    // A program that prints nothing yields an empty map, which would equal that of an unreadable
    // page; the check below rules this out.
    const Optionen hilfe = hilfeoptionen(programmpfad(programm));
    // The help of both programs offers at least -h, --help and --version.
    QVERIFY2(hilfe.contains(u"-h"_s) && hilfe.contains(u"--help"_s) && hilfe.contains(u"--version"_s),
             qPrintable(QStringList(hilfe.keys()).join(u' ')));

    const Optionen seite = seitenoptionen(entpackt(seitenpfad(u"en"_s, programm)));

    // Equal maps mean no option is missing or extra on either side, and both agree on which take a
    // value.
    QCOMPARE(seite, hilfe);
}

void TestHandbuch::germanPageIsTheHelp_data() {
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("verweis"); // the other program's page
    QTest::newRow("Fortolan") << u"Fortolan"_s << u".BR fortolan\\-reihen (1)"_s;
    QTest::newRow("fortolan-reihen") << u"fortolan-reihen"_s << u".BR Fortolan (1)"_s;
}

void TestHandbuch::germanPageIsTheHelp() {
    QFETCH(QString, programm);
    QFETCH(QString, verweis);
    const QString roff = entpackt(seitenpfad(u"de"_s, programm));
    // Roff writes the hyphen as \-, so fortolan-reihen is looked for as FORTOLAN\-REIHEN in the
    // title line.
    QString kopf = programm.toUpper();
    kopf.replace(u"-"_s, u"\\-"_s);

    // German headings: help2man read the help under a German locale.
    for (const QString& zeile :
         {u".TH "_s + kopf + u" \"1\""_s, u".SH BEZEICHNUNG"_s, u".SH ÜBERSICHT"_s, u".SH BESCHREIBUNG"_s,
          u".SH DATEIEN"_s, u".SH COPYRIGHT"_s, u".SH \"SIEHE AUCH\""_s, verweis})
        QVERIFY2(roff.contains(u'\n' + zeile), qPrintable(zeile));
    QVERIFY(!roff.contains(u".SH SYNOPSIS"_s));
    // Every option of the help, set as an option.
    const Optionen hilfe = hilfeoptionen(programmpfad(programm));
    // Without any option the loop below would run zero times and the test would pass.
    QVERIFY(!hilfe.isEmpty());
    for (const QString& option : hilfe.keys()) {
        // Bold on, the name, back to roman: --help is searched for as \fB\-\-help\fR.
        QString gesetzt = u"\\fB"_s + option + u"\\fR"_s;
        gesetzt.replace(u"-"_s, u"\\-"_s);
        QVERIFY2(roff.contains(gesetzt), qPrintable(gesetzt));
    }
}

FORTOLAN_KERNTEST_MAIN(TestHandbuch)
#include "tst_handbuch.moc"
