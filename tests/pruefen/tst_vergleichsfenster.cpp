/*
 * Drives the comparison window the way a user does, with clicks and typed keys on a real main
 * window, and checks labels, marks, charts, tables, messages and files. Apart from the test that
 * shows a Trefferdiagramm by itself, the tests build a Vergleichsfixture, bring a game's rows onto
 * the panel with zwoelf, and then open the window with oeffnen or use the links on the panel. File
 * dialogs and message boxes are scripted: answers are laid in before the click, and what was asked
 * is read afterwards. The expected figures all follow from the constant rows and draws near the
 * top, so changing one of those numbers changes hits, classes, bars and sums in several tests.
 * Rows count from 1 in label names and chart calls, but from 0 in lists and table lines.
 */
#include "drawing/druckvorgang.h"
#include "ersatzlp.h"
#include "fensterfixture.h"
#include "kleinplatte.h"
#include "probeserver.h"
#include "pruefen/frmvergleich.h"
#include "pruefen/trefferdiagramm.h"
#include "pruefen/zahlendiagramm.h"
#include "skriptdateiwahl.h"
#include "store/einstellungen.h"
#include "tippreihen/tippdatei.h"
#include "vergleichsteile.h"
#include "window/geb.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

using Reihen = std::array<QString, 12>;

// What of a table does not show whole ("2…"): an entry must fit its cell within the margins the
// item view keeps, a heading its column.
QStringList abgeschnitten(const QTableWidget* t) {
    QStringList liste;
    // The margin applies on the left and on the right, hence the factor 2: a style margin of 2
    // pixels gives 2 * (2 + 1) = 6 pixels that the text cannot use.
    const int rand = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    for (int z = 0; z < t->rowCount(); ++z) {
        for (int s = 0; s < t->columnCount(); ++s) {
            const QTableWidgetItem* eintrag = t->item(z, s);
            if (eintrag && t->fontMetrics().horizontalAdvance(eintrag->text()) + rand >
                               t->visualItemRect(eintrag).width())
                liste.append(u"row %1, column %2: %3"_s.arg(z).arg(s).arg(eintrag->text()));
        }
    }
    // Headings are measured with the header's own font, which may differ from the table's. The
    // heading item is used without a null check, so a table passed in needs one for each column.
    for (int s = 0; s < t->columnCount(); ++s) {
        const QString kopf = t->horizontalHeaderItem(s)->text();
        // A heading exactly as wide as its column already counts as cut, because this comparison
        // adds no margin of its own.
        if (t->horizontalHeader()->fontMetrics().horizontalAdvance(kopf) >= t->columnWidth(s))
            liste.append(u"heading %1: %2"_s.arg(s).arg(kopf));
    }
    // An empty list means that all fits. Otherwise the entries name row, column and text, so a
    // failed comparison with an empty list shows which cell is too narrow.
    return liste;
}

// The last column ends where the table does: no empty heading beside it, no scroll bar.
bool fuellt(const QTableWidget* t) {
    // The table needs at least one column; with none, the index would be -1.
    const int letzte = t->columnCount() - 1;
    // The column position is measured from the left edge of the viewport, so position plus width
    // must equal the viewport's width to the pixel. A smaller sum leaves a gap, a larger one needs
    // scrolling.
    return t->columnViewportPosition(letzte) + t->columnWidth(letzte) == t->viewport()->width() &&
           !t->horizontalScrollBar()->isVisible();
}

// Index 0 of the list holds lblergebnis1, so callers can compare it directly with a list of twelve
// texts in row order.
QList<QLabel*> ergebnislabels(const QWidget* fenster) {
    QList<QLabel*> liste;
    for (int r = 1; r <= 12; ++r)
        liste.append(teil<QLabel>(fenster, qPrintable(u"lblergebnis%1"_s.arg(r))));
    return liste;
}

// Rows 3 and 7 share 8 and 15, so one draw can hit row 3 five times and row 7 three times.
const Reihen annasreihen{u" 3,11,19,25,33,47,"_s, u" 5, 9,16,27,38,44,"_s, u" 4, 8,15,23,31,42,"_s,
                         u" 2,13,21,29,36,45,"_s, u" 6,12,18,24,30,40,"_s, u" 1,10,20,26,34,49,"_s,
                         u" 8,15,17,28,39,46,"_s, u" 7,14,22,32,41,48,"_s, u" 9,17,25,33,37,43,"_s,
                         u"11,19,21,35,40,47,"_s, u" 3,12,27,31,38,45,"_s, u"13,16,24,30,36,44,"_s};
// Row texts keep the form of the panel: numbers padded to two places and a comma after the last
// one. The comparison window lists the same row without padding and final comma, so " 1, 2, 3, 4,
// 5, 6," appears there as "1,2,3,4,5,6".
const Reihen bertsreihen{u" 1, 2, 3, 4, 5, 6,"_s, u" 1, 2, 3, 4, 5, 7,"_s, u" 1, 2, 3, 4, 5,17,"_s,
                         u" 1, 2, 3, 4, 5,49,"_s, u" 1, 2, 3, 4, 6, 7,"_s, u" 1,45,46,47,48,49,"_s,
                         u" 2, 3, 4, 5, 6, 7,"_s, u" 6, 7,17,32,39,40,"_s, u"44,45,46,47,48,49,"_s,
                         u" 9,19,29,39,40,41,"_s, u"11,22,33,34,35,36,"_s, u"12,13,14,15,16,17,"_s};

// The rows the drawing makes for the first name "abc" without star signs.
const Reihen abcreihen{u" 1, 2, 3, 4, 5, 7,"_s, u" 1, 2, 3, 4, 7,14,"_s, u" 1, 2, 3, 4, 7,36,"_s,
                       u" 1, 2, 3, 5,14,18,"_s, u" 1, 2, 3,17,38,39,"_s, u" 1, 2, 3, 4, 5,10,"_s,
                       u" 1, 2, 3, 4, 5,15,"_s, u" 1, 2, 3, 4,20,40,"_s, u" 1, 2, 3, 9,10,35,"_s,
                       u" 1, 2, 3, 4, 5, 6,"_s, u" 1, 2, 3, 4, 5,26,"_s, u" 1, 2, 3, 4,11,28,"_s};

// Five draws around 14.01.2023, the day the rows of the period tests were made.
const QByteArray zeitraumziehungen = "05.05.2012;4;8;15;23;31;42;7\n"
                                     "07.01.2023;4;8;15;23;31;17;7\n"
                                     "14.01.2023;13;16;24;30;36;44;2\n"
                                     "21.01.2023;8;15;17;28;1;2;7\n"
                                     "28.01.2023;40;41;42;43;44;45;0\n";

const QString keingewinn = u"0 Treffer, kein Gewinn"_s;
// Marks are recognised by exactly this colour; a number drawn in a slightly different white would
// not count as marked.
const QColor weiss(255, 255, 255);

QString datenpfad() {
    return testheim() + u"/data/Fortolan/"_s;
}

bool reihenschreiben(const QString& spiel, const Reihen& reihen) {
    // The game's folder may not exist yet when the rows are written, so it is made first.
    QDir().mkpath(spielordner(spiel));
    return ziehung::tippdateischreiben(datenpfad(), spielordner(spiel), reihen);
}

// Writes a file into the test home and returns its path, replacing one of the same name. A failed
// write ends the whole program through qFatal, so callers use the path without a check. The file
// is closed when the function returns, before the window reads it.
QString textdatei(const QString& name, const QByteArray& inhalt) {
    const QString pfad = testheim() + u"/"_s + name;
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", qPrintable(pfad));
    return pfad;
}

QByteArray dateiinhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// What a row label shows: its text as on screen and the numbers drawn in white.
struct Anzeige {
    QString text;
    // In the order in which they stand in the row, not in the order of the draw.
    QList<int> weiss;
};

// Reads a label by its text format. A plain label has no marks and its text is taken as it is; a
// rich one is parsed as a document, from which come the visible text without markup and the
// numbers in white.
Anzeige anzeige(const QLabel* l) {
    Anzeige a;
    // Only a label set explicitly to rich text is searched for marks. One left on automatic
    // detection would come back with its markup as text.
    if (l->textFormat() != Qt::RichText) {
        a.text = l->text();
        return a;
    }
    QTextDocument d;
    d.setHtml(l->text());
    // Padding may be held by no-break spaces in the markup. With ordinary blanks the text can be
    // compared character by character with the row constants.
    a.text = d.toPlainText().replace(QChar::Nbsp, u' ');
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A fragment is a run of text in one format, so a marked number must stand in a
            // fragment of its own, with the commas outside it. A run such as "8,15" would turn
            // into 0, which no expected list contains, and the test would fail.
            const QTextFragment f = it.fragment();
            if (f.charFormat().foreground().color() == weiss)
                a.weiss.append(f.text().trimmed().toInt());
        }
    }
    return a;
}

// A main window at "Die Zwölf" for Anna (star signs used) and the comparison window.
struct Vergleichsfixture : Fensterfixture {
    // The scripted file dialog: antworten holds the paths it hands out in turn, gefragt records
    // what was asked. With no answer laid in, it acts as a cancelled dialog.
    Skriptdateiwahl dateien;

    // Up to "weiter zur Ziehung", the rows written, then the drawing panel and "Die Zwölf". The
    // game list is read once: a test of several games makes them all before the first.
    void zwoelf(const QString& spiel, const Reihen& reihen, bool sterne = true) {
        // With sterne the game gets a birthday and so star signs. Without, it has only the first
        // name "abc", for which the drawing makes the rows in abcreihen.
        spielanlegen(spiel, sterne ? mitsternzeichen(u"5.2.1975"_s) : Felder{{u"Txtvorname"_s, u"abc"_s}});
        // Only the first call in a test loads and starts the main window. Later calls change the
        // game in the running one, which is how a test moves from Anna to Bert.
        if (!fenster->isVisible()) {
            QVERIFY(laden());
            QApplication::setActiveWindow(fenster.get());
            klick("lblstart_klick");
        }
        spielbeginnen(spiel);
        // The personal data come first, then the rows are written, and only then is the drawing
        // panel opened, so it finds a rows file for this game. Without one, going on from there
        // would make a drawing of its own.
        klick("lblpersdaten_klick");
        klick("persdatenlblweiter");
        // A failing check leaves zwoelf only; the calling test goes on with the failure recorded.
        QVERIFY(reihenschreiben(spiel, reihen));
        klick("lblziehung_klick");
        klick("lbltipps_klick");
        QVERIFY(element("Frmtipps")->isVisible());
        // A hint window may have come up with the panel. It is closed so that the following clicks
        // meet the panel alone.
        if (auto* g = fenster->hinweisfenster())
            g->close();
    }

    // Looked up afresh at each call among the main window's children. It is null if there is none,
    // so tests check the result of oeffnen before they use it.
    frmvergleich* vergleich() { return fenster->findChild<frmvergleich*>(); }

    // The link clicked; the window opens over the main window.
    frmvergleich* oeffnen() {
        klick("tippsvergleich");
        frmvergleich* v = vergleich();
        // A hidden window is only warned about here, and the pointer is returned either way; the
        // test decides whether that is a failure.
        if (v && !v->isVisible())
            qWarning("the comparison window is not shown");
        return v;
    }

    // "Ziehungen laden …" clicked and one of the two ways it offers chosen from its menu.
    static void menuewahl(frmvergleich* v, const char* weg) {
        // Takes the window as an argument and needs nothing of the fixture, hence static. The way
        // is given by the object name of the menu entry, "ausdatei" or "ausdeminternet".
        QTest::mouseClick(teil<QLabel>(v, "lblziehungenladen"), Qt::LeftButton);
        auto* menue = v->findChild<QMenu*>(u"ziehungenmenue"_s);
        QVERIFY(menue);
        // The menu may show only after events have run, so this waits; a click sent before that
        // would meet nothing.
        QTRY_VERIFY(menue->isVisible());
        auto* eintrag = menue->findChild<QAction*>(QString::fromLatin1(weg));
        QVERIFY(eintrag);
        // The click goes to the middle of the entry's rectangle inside the menu, the same path a
        // mouse takes, instead of triggering the action directly.
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(eintrag).center());
        // Once the menu is gone, the tests check a file's result at once. A fetch from the
        // internet goes on after this and has to be waited for separately.
        QTRY_VERIFY(!menue->isVisible());
    }

    // Typed into the fields as a user types, each field emptied first, then "vergleichen".
    void eingeben(const QStringList& zahlen, const QString& superzahl, const QString& endziffer) {
        frmvergleich* v = vergleich();
        const auto tippen = [](QLineEdit* feld, const QString& text) {
            // Selecting all and pressing Backspace empties the field even when the new text is
            // empty, where typing alone would leave the old content standing.
            feld->setFocus();
            feld->selectAll();
            QTest::keyClick(feld, Qt::Key_Backspace);
            QTest::keyClicks(feld, text);
        };
        // A list shorter than six empties the remaining fields, so an empty list tests a form with
        // no numbers. An empty string in the middle leaves a gap at that place.
        for (qsizetype k = 0; k < 6; ++k)
            tippen(zahlfeld(v, std::size_t(k)), k < zahlen.size() ? zahlen[k] : QString());
        tippen(teil<QLineEdit>(v, "txtsuperzahl"), superzahl);
        tippen(teil<QLineEdit>(v, "txtendziffer"), endziffer);
        QTest::mouseClick(teil<QLabel>(v, "lblvergleichen"), Qt::LeftButton);
    }

    // Element j - 1 belongs to the label Lbltipp with number j, which makes the list comparable
    // with the row arrays and with a list of twelve expected marks.
    QList<Anzeige> reihenanzeige() {
        QList<Anzeige> liste;
        for (int j = 1; j <= 12; ++j)
            liste.append(anzeige(element<QLabel>(qPrintable(u"Lbltipp%1"_s.arg(j)))));
        return liste;
    }

    // The window must exist, since its labels are looked up through vergleich().
    QStringList ergebnisse() {
        QStringList liste;
        for (QLabel* l : ergebnislabels(vergleich()))
            liste.append(l->text());
        return liste;
    }

    void schliessen() {
        QTest::mouseClick(teil<QLabel>(vergleich(), "lblvergleichschliessen"), Qt::LeftButton);
        // The window is looked up again after closing, so closing may hide it but not delete it.
        // Tests rely on this too: they open the same window again and find the typed numbers kept.
        QVERIFY(!vergleich()->isVisible());
    }
};

QStringList reihentexte(const QList<Anzeige>& anzeigen) {
    QStringList liste;
    for (const Anzeige& a : anzeigen)
        liste.append(a.text);
    return liste;
}

// A row without marks gives an empty inner list. A panel with nothing marked therefore equals a
// list of twelve empty lists, which several tests compare against.
QList<QList<int>> marken(const QList<Anzeige>& anzeigen) {
    QList<QList<int>> liste;
    for (const Anzeige& a : anzeigen)
        liste.append(a.weiss);
    return liste;
}

QStringList liste(const Reihen& reihen) {
    // As a string list the rows can be compared with the label texts, and a failure names the
    // first row that differs.
    return QStringList(reihen.begin(), reihen.end());
}

// "Reihe 1: …" for twelve results.
QStringList reihenergebnisse(const QStringList& texte) {
    QStringList liste;
    // The texts are counted from 0 and the rows on screen from 1, so the first text becomes "Reihe
    // 1: …".
    for (qsizetype r = 0; r < texte.size(); ++r)
        liste.append(u"Reihe %1: %2"_s.arg(r + 1).arg(texte[r]));
    return liste;
}

QString programm(const char* name) {
    // Empty if the program is not on the search path; the PDF test is then skipped, not failed.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// A tool's standard output; empty when it fails.
QByteArray werkzeug(const QString& pfad, const QStringList& argumente) {
    QProcess p;
    p.start(pfad, argumente);
    // Three ways to fail end alike: not started or not done after 30 seconds, crashed, or a
    // non-zero exit code. The result is empty then, and the checks on the output fail.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

const QByteArray ziehungsdatei = "Datum;Gewinnzahlen;;;;;;Superzahl\r\n"
                                 "07.01.2023;4;8;15;23;31;17;7\r\n"
                                 "14.01.2023;13;16;24;30;36;44;2\r\n"
                                 "fiel aus\r\n"
                                 "21.01.2023;8;15;17;28;1;2;7\r\n"
                                 "28.01.2023;40;41;42;43;44;45;0\r\n";

} // namespace

// Makes the nested list of marks usable as a column of test data. The macro has to stand outside
// the unnamed namespace and before the first use of the column.
Q_DECLARE_METATYPE(QList<QList<int>>)

class TestVergleichsfenster : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row, so a row does
    // not depend on files that the row before it wrote.
    void init() { testdatenleeren(); }

    // A slot ending in _data only fills the table for the test of the same name, which then runs
    // once for each row of that table.
    void comparisonMarksExactlyTheHits_data();
    void comparisonMarksExactlyTheHits();
    void badInputToldAtTheField_data();
    void badInputToldAtTheField();
    void marksStayForTheGameAndGoForAnother();
    void marksGoAfterANewDrawing();
    void screenReaderReadsFieldsAndHits();
    void linksFollowThePrintLink();
    void linksInsideTheEllipse();
    void drawsFileLoadedAndCharted();
    void tableShowsEveryFigureWhole();
    void periodSwitchedAndWinsListed();
    void winsListReachedByKeyboard();
    void chartShowsFiguresOnASteadyScale();
    void windowDraggedByItsEdge();
    void frequencyChartForThePeriod();
    void drawsFileRefused_data();
    void drawsFileRefused();
    void drawsFetchedKeptAndCancelled();
    void keptDrawsUnreadableTold_data();
    void keptDrawsUnreadableTold();
    void pdfIsOnePageWithTheTwelveRows();
    void pdfCancelledWritesNothing();
    void pdfWrittenWholeOrNotAtAll();
    void printFailureOffersThePdf_data();
    void printFailureOffersThePdf();
};

void TestVergleichsfenster::comparisonMarksExactlyTheHits_data() {
    // The values streamed into a row must come in the order of these columns and with exactly
    // their types; QFETCH later finds them by name.
    QTest::addColumn<QStringList>("zahlen");
    QTest::addColumn<QString>("superzahl");
    QTest::addColumn<QString>("endziffer");
    QTest::addColumn<QList<QList<int>>>("weiss");
    QTest::addColumn<QStringList>("ergebnisse");
    QTest::addColumn<QString>("hinweis");

    const QList<int> keine;
    // Row 3 holds 4, 8, 15, 23 and 31, row 7 holds 8, 15 and 17, row 9 only 17 and row 11 only 31.
    // Row 8 contains the number 7 and still shows no hit: the Superzahl is no seventh number and
    // is never marked in a row.
    QTest::newRow("row 3 five, row 7 three, with the Superzahl")
        << QStringList{u"4"_s, u"8"_s, u"15"_s, u"23"_s, u"31"_s, u"17"_s} << u"7"_s << u"7"_s
        << QList<QList<int>>{keine,       keine, {4, 8, 15, 23, 31},
                             keine,       keine, keine,
                             {8, 15, 17}, keine, {17},
                             keine,       {31},  keine}
        << reihenergebnisse({keingewinn, keingewinn, u"5 Treffer + Superzahl, Gewinnklasse 3"_s, keingewinn,
                             keingewinn, keingewinn, u"3 Treffer + Superzahl, Gewinnklasse 7"_s, keingewinn,
                             u"1 Treffer, kein Gewinn"_s, keingewinn, u"1 Treffer, kein Gewinn"_s,
                             keingewinn})
        << u"Die Superzahl 7 stimmt mit der Endziffer der Losnummer überein: sie zählt."_s;
    // The same six numbers in falling order. The marks still come in the order of the row, and
    // since 7 is not 2, five hits fall from class 3 to 4 and three hits from class 7 to 8.
    QTest::newRow("the same, another last digit")
        << QStringList{u"31"_s, u"23"_s, u"17"_s, u"15"_s, u"8"_s, u"4"_s} << u"7"_s << u"2"_s
        << QList<QList<int>>{keine,       keine, {4, 8, 15, 23, 31},
                             keine,       keine, keine,
                             {8, 15, 17}, keine, {17},
                             keine,       {31},  keine}
        << reihenergebnisse({keingewinn, keingewinn, u"5 Treffer, Gewinnklasse 4"_s, keingewinn, keingewinn,
                             keingewinn, u"3 Treffer, Gewinnklasse 8"_s, keingewinn,
                             u"1 Treffer, kein Gewinn"_s, keingewinn, u"1 Treffer, kein Gewinn"_s,
                             keingewinn})
        << u"Die Superzahl 7 stimmt nicht mit der Endziffer 2 überein: sie zählt nicht."_s;
    // Without a Superzahl the last digit 5 has nothing to match, so six hits give class 2 and not
    // class 1. Rows 2, 4 and 5 have two hits each, which win nothing without the Superzahl.
    QTest::newRow("row 12 all six, no Superzahl")
        << QStringList{u"13"_s, u"16"_s, u"24"_s, u"30"_s, u"36"_s, u"44"_s} << QString() << u"5"_s
        << QList<QList<int>>{keine, {16, 44}, keine, {13, 36}, {24, 30}, keine,
                             keine, keine,    keine, keine,    keine,    {13, 16, 24, 30, 36, 44}}
        << reihenergebnisse({keingewinn, u"2 Treffer, kein Gewinn"_s, keingewinn, u"2 Treffer, kein Gewinn"_s,
                             u"2 Treffer, kein Gewinn"_s, keingewinn, keingewinn, keingewinn, keingewinn,
                             keingewinn, keingewinn, u"6 Treffer, Gewinnklasse 2"_s})
        << u"Ohne Superzahl zählen nur die Treffer."_s;
    // Two hits win only together with the Superzahl: rows 2, 6 and 12 reach class 9, while rows 1,
    // 4 and 11 with one hit win nothing. The digit 0 is a real Superzahl here and must not be
    // taken for an empty field.
    QTest::newRow("two and the Superzahl")
        << QStringList{u"16"_s, u"44"_s, u"1"_s, u"2"_s, u"3"_s, u"10"_s} << u"0"_s << u"0"_s
        << QList<QList<int>>{{3},   {16, 44}, keine, {2},   keine, {1, 10},
                             keine, keine,    keine, keine, {3},   {16, 44}}
        << reihenergebnisse({u"1 Treffer, kein Gewinn"_s, u"2 Treffer + Superzahl, Gewinnklasse 9"_s,
                             keingewinn, u"1 Treffer, kein Gewinn"_s, keingewinn,
                             u"2 Treffer + Superzahl, Gewinnklasse 9"_s, keingewinn, keingewinn, keingewinn,
                             keingewinn, u"1 Treffer, kein Gewinn"_s,
                             u"2 Treffer + Superzahl, Gewinnklasse 9"_s})
        << u"Die Superzahl 0 stimmt mit der Endziffer der Losnummer überein: sie zählt."_s;
}

void TestVergleichsfenster::comparisonMarksExactlyTheHits() {
    QFETCH(QStringList, zahlen);
    QFETCH(QString, superzahl);
    QFETCH(QString, endziffer);
    QFETCH(QList<QList<int>>, weiss);
    QFETCH(QStringList, ergebnisse);
    QFETCH(QString, hinweis);

    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    // Places and fonts are noted before the comparison. Marking turns a label's text into rich
    // text, and the check below makes sure that the rows neither move nor change their look
    // through it.
    QList<QRect> orte;
    QList<QFont> schriften;
    for (int j = 1; j <= 12; ++j) {
        orte.append(f.element(qPrintable(u"Lbltipp%1"_s.arg(j)))->geometry());
        schriften.append(f.element(qPrintable(u"Lbltipp%1"_s.arg(j)))->font());
    }

    frmvergleich* v = f.oeffnen();
    QVERIFY(v && v->isVisible());
    QVERIFY(v->isModal());
    // Before anything is compared the window lists the rows, and the panel marks nothing.
    QCOMPARE(f.ergebnisse().first(), u"Reihe 1: 3,11,19,25,33,47"_s);
    // Twelve empty lists: no row has a mark yet.
    QCOMPARE(marken(f.reihenanzeige()), QList<QList<int>>(12));

    // The input may come in any order and with or without a Superzahl; the results are read from
    // the panel and the window right after the click.
    f.eingeben(zahlen, superzahl, endziffer);

    const QList<Anzeige> gezeigt = f.reihenanzeige();
    QCOMPARE(marken(gezeigt), weiss);
    // The rows keep their text, place and font.
    QCOMPARE(reihentexte(gezeigt), liste(annasreihen));
    for (int j = 1; j <= 12; ++j) {
        QCOMPARE(f.element(qPrintable(u"Lbltipp%1"_s.arg(j)))->geometry(), orte[j - 1]);
        QCOMPARE(f.element(qPrintable(u"Lbltipp%1"_s.arg(j)))->font(), schriften[j - 1]);
    }
    QCOMPARE(f.ergebnisse(), ergebnisse);
    QCOMPARE(teil<QLabel>(v, "lblvergleichhinweis")->text(), hinweis);
    // Whether the Superzahl counts is told in the label inside the window, so no message box may
    // have come up.
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    // The printout still prints the rows as they are.
    QCOMPARE(liste(f.zustand().tippreihen), liste(annasreihen));

    // Closed, the marks stay on the panel.
    f.schliessen();
    QCOMPARE(marken(f.reihenanzeige()), weiss);
}

void TestVergleichsfenster::badInputToldAtTheField_data() {
    QTest::addColumn<QStringList>("zahlen");
    QTest::addColumn<QString>("superzahl");
    QTest::addColumn<QString>("endziffer");
    // The object name of the field that should have the keyboard afterwards.
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("meldung");

    // One above the highest number. It stands in the third field, so the complaint has to lead to
    // txtzahl3 and not simply to the first field.
    QTest::newRow("50") << QStringList{u"4"_s, u"8"_s, u"50"_s, u"23"_s, u"31"_s, u"17"_s} << u"7"_s << u"7"_s
                        << u"txtzahl3"_s << u"„50“ ist keine Zahl von 1 bis 49."_s;
    // One below the lowest number; an entered 0 is quoted as a wrong number and not taken for an
    // empty field.
    QTest::newRow("0") << QStringList{u"0"_s, u"8"_s, u"15"_s, u"23"_s, u"31"_s, u"17"_s} << QString()
                       << QString() << u"txtzahl1"_s << u"„0“ ist keine Zahl von 1 bis 49."_s;
    // The number 15 stands in fields 3 and 5. The later one is the one to correct, so the keyboard
    // goes to field 5.
    QTest::newRow("the same twice") << QStringList{u"4"_s, u"8"_s, u"15"_s, u"23"_s, u"15"_s, u"17"_s}
                                    << QString() << QString() << u"txtzahl5"_s
                                    << u"Die Zahl 15 steht zweimal da."_s;
    // Fields 4 and 6 are empty. The message counts the four numbers that are there, and the
    // keyboard goes to the first gap.
    QTest::newRow("fewer than six") << QStringList{u"4"_s, u"8"_s, u"15"_s, QString(), u"31"_s, QString()}
                                    << QString() << QString() << u"txtzahl4"_s
                                    << u"Bitte geben Sie sechs Gewinnzahlen ein; es sind erst 4."_s;
    // With nothing entered the message has its own wording, without a count.
    QTest::newRow("none") << QStringList{} << QString() << QString() << u"txtzahl1"_s
                          << u"Bitte geben Sie die sechs Gewinnzahlen ein."_s;
    // The six numbers are good, so this row reaches the check of the Superzahl, and the message
    // quotes the letter.
    QTest::newRow("a letter for the Superzahl")
        << QStringList{u"4"_s, u"8"_s, u"15"_s, u"23"_s, u"31"_s, u"17"_s} << u"x"_s << QString()
        << u"txtsuperzahl"_s
        << u"Die Superzahl ist eine Ziffer von 0 bis 9 oder bleibt leer; „x“ ist keine."_s;
    // Numbers and Superzahl are good here, which leaves the last digit as the only thing to
    // complain about.
    QTest::newRow("a sign for the last digit")
        << QStringList{u"4"_s, u"8"_s, u"15"_s, u"23"_s, u"31"_s, u"17"_s} << u"7"_s << u"-"_s
        << u"txtendziffer"_s
        << u"Die Endziffer der Losnummer ist eine Ziffer von 0 bis 9 oder bleibt leer; „-“ ist keine."_s;
}

void TestVergleichsfenster::badInputToldAtTheField() {
    QFETCH(QStringList, zahlen);
    QFETCH(QString, superzahl);
    QFETCH(QString, endziffer);
    QFETCH(QString, feld);
    QFETCH(QString, meldung);

    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    frmvergleich* v = f.oeffnen();
    QVERIFY(v);
    // A first good comparison, whose marks and results a bad one leaves as they are.
    f.eingeben({u"13"_s, u"16"_s, u"24"_s, u"30"_s, u"36"_s, u"44"_s}, QString(), QString());
    // Taken after the good comparison, as the state that the bad input must leave alone.
    const QList<QList<int>> vorher = marken(f.reihenanzeige());
    const QStringList ergebnisse = f.ergebnisse();
    // Makes sure that there are marks to lose: row 12 has all six. Without them the later
    // comparison with vorher would hold even if nothing had ever been marked.
    QCOMPARE(vorher.last(), (QList<int>{13, 16, 24, 30, 36, 44}));

    f.eingeben(zahlen, superzahl, endziffer);

    QCOMPARE(teil<QLabel>(v, "lblvergleichhinweis")->text(), meldung);
    QVERIFY(teil<QLabel>(v, "lblvergleichhinweis")->isVisible());
    // At the field: it has the window's keyboard, its text selected to be typed over.
    auto* fokus = qobject_cast<QLineEdit*>(v->focusWidget());
    // Null if the focus is on something other than a line edit, or nowhere.
    QVERIFY(fokus);
    QCOMPARE(fokus->objectName(), feld);
    // For an empty field both texts are empty, so the check also fits the rows in which the field
    // has nothing to select.
    QCOMPARE(fokus->selectedText(), fokus->text());
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    QCOMPARE(marken(f.reihenanzeige()), vorher);
    QCOMPARE(f.ergebnisse(), ergebnisse);
}

void TestVergleichsfenster::marksStayForTheGameAndGoForAnother() {
    Vergleichsfixture f;
    // Bert's game has to be there before zwoelf starts the main window for Anna, or the window
    // would not know him when the test changes to his game.
    spielanlegen(u"Bert"_s, mitsternzeichen(u"5.2.1975"_s));
    f.zwoelf(u"Anna"_s, annasreihen);
    f.oeffnen();
    f.eingeben({u"4"_s, u"8"_s, u"15"_s, u"23"_s, u"31"_s, u"17"_s}, u"7"_s, u"7"_s);
    f.schliessen();
    const QList<QList<int>> markiert = marken(f.reihenanzeige());
    // The marks of row 3 are checked by value once; the comparisons that follow only ask whether
    // the panel shows the same marks again.
    QCOMPARE(markiert[2], (QList<int>{4, 8, 15, 23, 31}));

    // The same game's panel shown again: read afresh, the marks are back.
    f.klick("Lbltipps_klickalt");
    QCOMPARE(marken(f.reihenanzeige()), markiert);
    f.klick("lblimpress");
    // Going to the impress and back is a second way of leaving the panel and returning to it
    // within the same game.
    f.klick("lblimpresszurück");
    QCOMPARE(marken(f.reihenanzeige()), markiert);

    // Another game's rows: no marks, and the window lists those rows without results.
    f.zwoelf(u"Bert"_s, bertsreihen);
    QCOMPARE(reihentexte(f.reihenanzeige()), liste(bertsreihen));
    // Bert's rows 1 to 3 hold 4, and some hold 17 or 31's neighbours in the draw, so marks carried
    // over from the typed numbers would show here.
    QCOMPARE(marken(f.reihenanzeige()), QList<QList<int>>(12));
    f.oeffnen();
    QCOMPARE(f.ergebnisse().first(), u"Reihe 1: 1,2,3,4,5,6"_s);
    // The line about the Superzahl belonged to Anna's comparison and has gone with it.
    QCOMPARE(teil<QLabel>(f.vergleich(), "lblvergleichhinweis")->text(), QString());
    // What was typed is kept for the next check.
    QCOMPARE(zahlfeld(f.vergleich(), 5)->text(), u"17"_s);
    f.schliessen();

    // Back to Anna: her rows again, without the marks of the earlier comparison.
    f.klick("lblopt_klick");
    // The steps of zwoelf without writing the rows again, so what appears comes from the file that
    // Anna's game already has.
    f.spielbeginnen(u"Anna"_s);
    f.klick("lblpersdaten_klick");
    f.klick("persdatenlblweiter");
    f.klick("lblziehung_klick");
    f.klick("lbltipps_klick");
    QCOMPARE(reihentexte(f.reihenanzeige()), liste(annasreihen));
    QCOMPARE(marken(f.reihenanzeige()), QList<QList<int>>(12));
}

void TestVergleichsfenster::marksGoAfterANewDrawing() {
    // A game without star signs (the drawing runs without its paced phases), whose file holds the
    // rows its drawing makes: the new drawing brings the same rows, and still no marks.
    Vergleichsfixture f;
    f.zwoelf(u"Carl"_s, abcreihen, false);
    f.oeffnen();
    // Exactly the first row of abcreihen, so that row is marked whole before the new drawing.
    f.eingeben({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"7"_s}, QString(), QString());
    f.schliessen();
    QCOMPARE(marken(f.reihenanzeige())[0], (QList<int>{1, 2, 3, 4, 5, 7}));

    // With the rows file gone, the way through the drawing panel has to make the rows anew instead
    // of showing the old ones.
    QVERIFY(QFile::remove(ziehung::tippdateipfad(spielordner(u"Carl"_s))));
    f.klick("lblziehung_klick");
    f.klick("Lblweiterzutipps");
    // The first click leads to the drawing, which writes the file; the second may only come once
    // that file exists, so the test waits for it between the two.
    QTRY_VERIFY(QFile::exists(ziehung::tippdateipfad(spielordner(u"Carl"_s))));
    f.klick("Lblweiterzutipps");
    if (auto* g = f.fenster->hinweisfenster())
        g->close();
    f.klick("Lbltipps_klickalt");

    const QList<Anzeige> gezeigt = f.reihenanzeige();
    // The texts are the same as before. If marks were kept merely because the rows look alike, the
    // next check would find those of the first row.
    QCOMPARE(reihentexte(gezeigt), liste(abcreihen));
    QCOMPARE(marken(gezeigt), QList<QList<int>>(12));
}

void TestVergleichsfenster::screenReaderReadsFieldsAndHits() {
    Vergleichsfixture f;
    spielanlegen(u"Bert"_s, mitsternzeichen(u"5.2.1975"_s));
    f.zwoelf(u"Anna"_s, annasreihen);
    frmvergleich* v = f.oeffnen();
    QVERIFY(v);
    // Asks the accessibility interface as a screen reader does, so what counts is the name it
    // reports and not a property of the widget.
    const auto name = [](QObject* o) {
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
    };
    const QStringList felder{u"Gewinnzahl 1"_s, u"Gewinnzahl 2"_s, u"Gewinnzahl 3"_s,
                             u"Gewinnzahl 4"_s, u"Gewinnzahl 5"_s, u"Gewinnzahl 6"_s};
    // The name has to tell the field's number, since the six fields would otherwise sound alike.
    for (int k = 0; k < 6; ++k)
        QCOMPARE(name(zahlfeld(v, std::size_t(k))), felder[k]);
    QCOMPARE(name(teil<QLineEdit>(v, "txtsuperzahl")), u"Superzahl"_s);
    QCOMPARE(name(teil<QLineEdit>(v, "txtendziffer")), u"Endziffer der Losnummer"_s);
    // The links are pressed as buttons are, by their text.
    for (QObject* link : {static_cast<QObject*>(teil<QLabel>(v, "lblvergleichen")),
                          static_cast<QObject*>(teil<QLabel>(v, "lblvergleichschliessen"))}) {
        // A label is no button by itself. The link has to offer the press action, or a screen
        // reader could read it but not use it.
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(link);
        QVERIFY(i->actionInterface());
        QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    QCOMPARE(name(teil<QLabel>(v, "lblvergleichen")), u"vergleichen"_s);

    f.eingeben({u"4"_s, u"8"_s, u"15"_s, u"23"_s, u"31"_s, u"17"_s}, u"7"_s, u"7"_s);
    f.schliessen();
    // The white marks are a colour only: the row is read as text, its hits told beside it.
    QAccessibleInterface* reihe3 = QAccessible::queryAccessibleInterface(f.element("Lbltipp3"));
    // The label is rich text by now; the name must be the plain row, without any markup.
    QCOMPARE(reihe3->text(QAccessible::Name), u" 4, 8,15,23,31,42,"_s);
    QCOMPARE(reihe3->text(QAccessible::Description), u"Treffer: 4, 8, 15, 23, 31"_s);
    QAccessibleInterface* reihe4 = QAccessible::queryAccessibleInterface(f.element("Lbltipp4"));
    // None of row 4's numbers was drawn, and that is said in words. An empty description is kept
    // for rows that have not been compared, as checked below for Bert.
    QCOMPARE(reihe4->text(QAccessible::Description), u"keine Treffer"_s);
    // Another game's rows, without marks: nothing is left of the hits.
    f.zwoelf(u"Bert"_s, bertsreihen);
    QCOMPARE(reihentexte(f.reihenanzeige()), liste(bertsreihen));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.element("Lbltipp3"))->text(QAccessible::Description),
             QString());
}

void TestVergleichsfenster::linksFollowThePrintLink() {
    Vergleichsfixture f;
    // Like Bert in the other tests, Carl has to exist before the main window is started.
    spielanlegen(u"Carl"_s, {{u"Txtvorname"_s, u"abc"_s}});
    f.zwoelf(u"Anna"_s, annasreihen);
    QVERIFY(f.element("tippsdruck")->isVisible());
    QVERIFY(f.element("tippspdf")->isVisible());
    QVERIFY(f.element("tippsvergleich")->isVisible());

    // Rows made without star signs: the hint hides both page links; checking stays.
    f.zwoelf(u"Carl"_s, annasreihen, false);
    // The link for checking does not depend on star signs, while printing and PDF are offered only
    // when the page may be made.
    QVERIFY(!f.element("tippsdruck")->isVisible());
    QVERIFY(!f.element("tippspdf")->isVisible());
    QVERIFY(f.element("tippsvergleich")->isVisible());

    // No rows: none of the three.
    QVERIFY(QFile::remove(ziehung::tippdateipfad(spielordner(u"Carl"_s))));
    // Shows the panel again, which reads the rows afresh and finds no file.
    f.klick("Lbltipps_klickalt");
    QVERIFY(!f.element("tippsdruck")->isVisible());
    QVERIFY(!f.element("tippspdf")->isVisible());
    QVERIFY(!f.element("tippsvergleich")->isVisible());

    // Another panel: all gone with the rows.
    f.zwoelf(u"Anna"_s, annasreihen);
    f.klick("lblopt_klick");
    for (const char* name : {"tippsdruck", "tippspdf", "tippsvergleich", "Frmtipps"})
        QVERIFY2(!f.element(name)->isVisible(), name);
}

void TestVergleichsfenster::linksInsideTheEllipse() {
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    // The cover and the links are direct children of the main window, so their geometries are in
    // the same coordinates and can be compared without mapping.
    QWidget* deckel = f.element("startpicdeckel");
    QVERIFY(deckel->isVisible());
    // The black ellipse the cover paints, inset by its pen.
    const QRectF ellipse = QRectF(deckel->geometry()).adjusted(2, 2, -2, -2);
    // Scales the distance from the centre by half the width and half the height, so the edge of
    // the ellipse lies at 1. With 400 by 200 pixels, a point 100 right and 50 below the centre
    // gives 0.25 + 0.25 = 0.5 and is inside; a corner of the box gives 1 + 1 = 2.
    const auto innen = [&ellipse](QPointF p) {
        const double x = (p.x() - ellipse.center().x()) / (ellipse.width() / 2);
        const double y = (p.y() - ellipse.center().y()) / (ellipse.height() / 2);
        return x * x + y * y <= 1.0;
    };
    for (const char* name : {"tippspdf", "tippsvergleich"}) {
        QWidget* link = f.element(name);
        QVERIFY2(link->isVisible(), name);
        // An ellipse has no dents, so a rectangle lies inside it as soon as its four corners do.
        const QRectF r(link->geometry());
        for (const QPointF ecke : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            QVERIFY2(innen(ecke), name);
        // It touches no other control shown on the window.
        for (QWidget* w : f.fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The cover lies under the link and must overlap it. Hidden controls may share the
            // place, as panels do that are never shown together.
            if (w == link || w == deckel || !w->isVisible())
                continue;
            // The other control is widened by a pixel on each side, so lying edge to edge already
            // counts as touching.
            QVERIFY2(!w->geometry().adjusted(-1, -1, 1, 1).intersects(link->geometry()),
                     qPrintable(QString::fromLatin1(name) + u" touches "_s + w->objectName()));
        }
    }
}

void TestVergleichsfenster::drawsFileLoadedAndCharted() {
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    frmvergleich* v = f.oeffnen();
    // The width without the draws, to see later that the window grew to make room for the chart
    // and the table.
    const int schmal = v->width();
    QVERIFY(!teil<Trefferdiagramm>(v, "ziehungsdiagramm")->isVisible());
    const QString pfad = textdatei(u"lotto.csv"_s, ziehungsdatei);
    // Typed before the file is loaded, so the first count already uses the last digit 7.
    QTest::keyClicks(teil<QLineEdit>(v, "txtendziffer"), u"7"_s);
    f.dateien.antworten = {pfad};

    Vergleichsfixture::menuewahl(v, "ausdatei");

    // Asked in the documents folder, or the home folder when there is none.
    QCOMPARE(f.dateien.gefragt.size(), 1);
    QVERIFY(!f.dateien.gefragt.first().speichern);
    QCOMPARE(f.dateien.gefragt.first().anfrage.titel, u"Ziehungen laden"_s);
    // The line that is no draw is told and skipped.
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Ziehungen geladen"_s);
    QCOMPARE(f.meldungen.gezeigt.first().text,
             u"Aus „%1“ wurden 4 Ziehungen gelesen. Diese Zeilen ließen sich nicht lesen und wurden "
             u"übersprungen:\rZeile 4: „fiel aus“ ist kein Datum (etwa 04.05.2013)."_s.arg(pfad));
    QVERIFY(v->width() > schmal);
    QVERIFY(teil<Trefferdiagramm>(v, "ziehungsdiagramm")->isVisible());
    QVERIFY(teil<QTableWidget>(v, "ziehungstabelle")->isVisible());
    QCOMPARE(teil<QLabel>(v, "lblziehungsinfo")->text(),
             u"4 Ziehungen vom 07.01.2023 bis 28.01.2023, Endziffer 7"_s);

    // One group of bars a row, one bar for 3, 4, 5 and 6 hits.
    QList<QList<int>> balken;
    // The chart is asked with the row from 1 and the number of hits from 3 to 6. A bar has a
    // height exactly when its count is above zero, so no stub is drawn for 0.
    for (int r = 1; r <= 12; ++r) {
        QList<int> gruppe;
        for (int t = 3; t <= 6; ++t) {
            gruppe.append(teil<Trefferdiagramm>(v, "ziehungsdiagramm")->anzahl(r, t));
            QCOMPARE(teil<Trefferdiagramm>(v, "ziehungsdiagramm")->balken(r, t).height() > 0,
                     gruppe.last() > 0);
        }
        balken.append(gruppe);
    }
    const QList<int> nichts{0, 0, 0, 0};
    // Row 3 has one draw with five hits, row 7 one with three and one with four, row 12 one with
    // six. Fewer than three hits have no bar, although row 3 also wins with two hits and the
    // Superzahl.
    QCOMPARE(balken, (QList<QList<int>>{nichts,
                                        nichts,
                                        {0, 0, 1, 0},
                                        nichts,
                                        nichts,
                                        nichts,
                                        {1, 1, 0, 0},
                                        nichts,
                                        nichts,
                                        nichts,
                                        nichts,
                                        {0, 0, 0, 1}}));
    // Bars of the same count are as high as each other; groups stand side by side.
    QCOMPARE(teil<Trefferdiagramm>(v, "ziehungsdiagramm")->balken(3, 5).height(),
             teil<Trefferdiagramm>(v, "ziehungsdiagramm")->balken(12, 6).height());
    // No row between 3 and 7 has a bar, so the two groups are compared directly.
    QVERIFY(teil<Trefferdiagramm>(v, "ziehungsdiagramm")->balken(3, 5).right() <
            teil<Trefferdiagramm>(v, "ziehungsdiagramm")->balken(7, 3).left());

    // The table: best result, then how often each class was reached; the last line sums up.
    const auto zeile = [v](int z) {
        QStringList texte;
        for (int s = 0; s < teil<QTableWidget>(v, "ziehungstabelle")->columnCount(); ++s)
            texte.append(teil<QTableWidget>(v, "ziehungstabelle")->item(z, s)->text());
        return texte;
    };
    QCOMPARE(teil<QTableWidget>(v, "ziehungstabelle")->horizontalHeaderItem(1)->text(), u"Bestes Ergebnis"_s);
    // After the row and its best result come the classes 1 to 9. Row 3 has class 3 with five hits
    // and the Superzahl on 07.01., and class 9 with 8, 15 and the Superzahl on 21.01.
    QCOMPARE(zeile(2), (QStringList{u"3"_s, u"Kl. 3 am 07.01.2023"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s,
                                    u"0"_s, u"0"_s, u"0"_s, u"1"_s}));
    // On 21.01. four hits and the Superzahl give class 5, on 07.01. three hits and the Superzahl
    // class 7. The better class is named as the best result.
    QCOMPARE(zeile(6), (QStringList{u"7"_s, u"Kl. 5 am 21.01.2023"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s,
                                    u"0"_s, u"1"_s, u"0"_s, u"0"_s}));
    // Six hits, but the Superzahl of that draw is 2 and not 7, so it is class 2.
    QCOMPARE(zeile(11), (QStringList{u"12"_s, u"Kl. 2 am 14.01.2023"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s,
                                     u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    // Row 2 has 16 and 44 on 14.01., where the Superzahl does not match. Two hits alone are no
    // class, so the best result is told as hits, without a day.
    QCOMPARE(zeile(1).mid(0, 3), (QStringList{u"2"_s, u"2 Treffer"_s, u"0"_s}));
    QCOMPARE(zeile(0).mid(0, 2), (QStringList{u"1"_s, u"0 Treffer"_s}));
    // The sums of the columns above: one win each in classes 2, 3, 5, 7 and 9, and no best result
    // for the line as a whole.
    QCOMPARE(zeile(12), (QStringList{u"Alle"_s, QString(), u"0"_s, u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s,
                                     u"1"_s, u"0"_s, u"1"_s}));

    // Another last digit counts the Superzahl of other draws: row 12 reaches class 1.
    teil<QLineEdit>(v, "txtendziffer")->selectAll();
    // The count follows the typing; no link is clicked here. With 2 the draw of 14.01. brings the
    // Superzahl, and row 3 loses it on 07.01. and drops from class 3 to class 4.
    QTest::keyClicks(teil<QLineEdit>(v, "txtendziffer"), u"2"_s);
    QCOMPARE(zeile(11).mid(0, 4), (QStringList{u"12"_s, u"Kl. 1 am 14.01.2023"_s, u"1"_s, u"0"_s}));
    QCOMPARE(zeile(2).mid(0, 2), (QStringList{u"3"_s, u"Kl. 4 am 07.01.2023"_s}));
    QCOMPARE(teil<QLabel>(v, "lblziehungsinfo")->text(),
             u"4 Ziehungen vom 07.01.2023 bis 28.01.2023, Endziffer 2"_s);

    // The window grew and still lies on the screen.
    const QRect frei = v->screen()->availableGeometry();
    if (v->frameGeometry().width() <= frei.width())
        QVERIFY(frei.contains(v->frameGeometry()));
    else
        QCOMPARE(v->frameGeometry().left(), frei.left());
    QVERIFY(v->frameGeometry().top() >= frei.top());
}

void TestVergleichsfenster::tableShowsEveryFigureWhole() {
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    frmvergleich* v = f.oeffnen();
    // 10,000 draws, one a day: the sums and single classes run to four digits.
    QByteArray viele = "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\n";
    // The four draws of ziehungsdatei taken in turn, so each comes 10,000 / 4 = 2500 times and the
    // sums can be told in advance.
    const std::array<QByteArray, 4> zahlen{";4;8;15;23;31;17;7\n", ";13;16;24;30;36;44;2\n",
                                           ";8;15;17;28;1;2;7\n", ";40;41;42;43;44;45;0\n"};
    // Day 0 is 07.01.2023 and day 9999 is 24.05.2050. The days are written in ISO form here, year
    // first, so the reader has to take that form as well as the German one.
    for (int i = 0; i < 10000; ++i)
        viele += QDate(2023, 1, 7).addDays(i).toString(Qt::ISODate).toLatin1() + zahlen[std::size_t(i % 4)];
    QTest::keyClicks(teil<QLineEdit>(v, "txtendziffer"), u"7"_s);
    f.dateien.antworten = {textdatei(u"viele.csv"_s, viele)};

    Vergleichsfixture::menuewahl(v, "ausdatei");

    QTableWidget* t = teil<QTableWidget>(v, "ziehungstabelle");
    QCOMPARE(teil<QLabel>(v, "lblziehungsinfo")->text(),
             u"10000 Ziehungen vom 07.01.2023 bis 24.05.2050, Endziffer 7"_s);
    const auto zeile = [t](int z) {
        QStringList texte;
        for (int s = 0; s < t->columnCount(); ++s)
            texte.append(t->item(z, s)->text());
        return texte;
    };
    // The latest of the 2500 draws that brought the best class.
    QCOMPARE(zeile(2), (QStringList{u"3"_s, u"Kl. 3 am 21.05.2050"_s, u"0"_s, u"0"_s, u"2500"_s, u"0"_s,
                                    u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"2500"_s}));
    QCOMPARE(zeile(12), (QStringList{u"Alle"_s, QString(), u"0"_s, u"2500"_s, u"2500"_s, u"0"_s, u"2500"_s,
                                     u"0"_s, u"2500"_s, u"0"_s, u"2500"_s}));
    // No entry is cut short ("2…"), and the columns fill the table.
    QCOMPARE(abgeschnitten(t), QStringList());
    QVERIFY(fuellt(t));
    // The longest line about the draws, a span of four-digit years and the last digit, shows
    // whole beside the link to the frequency of the numbers.
    auto* info = teil<QLabel>(v, "lblziehungsinfo");
    // The text must fit the label's inner width, which is what remains after frame and margins.
    QVERIFY(info->fontMetrics().horizontalAdvance(info->text()) <= info->contentsRect().width());
    QVERIFY(!info->geometry().intersects(teil<QLabel>(v, "lblhaeufigkeit")->geometry()));
    QVERIFY(v->rect().contains(teil<QLabel>(v, "lblhaeufigkeit")->geometry()));
}

void TestVergleichsfenster::periodSwitchedAndWinsListed() {
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    einstellungen::Speicher speicher;
    // Stored before the window is opened: with this day known, the list of periods starts with the
    // time since the rows were made.
    QCOMPARE(speicher.aendern(u"Liste"_s, {{u"Anna|erstelldat"_s, u"14.01.2023"_s}}),
             einstellungen::Speicher::Schreiben::gespeichert);
    frmvergleich* v = f.oeffnen();
    // Row 3 is 4, 8, 15, 23, 31, 42: class 1 in 2012, 3 and 9 in 2023; row 12 six hits on 14.01.2023.
    f.dateien.antworten = {textdatei(u"zeitraum.csv"_s, zeitraumziehungen)};
    QTest::keyClicks(teil<QLineEdit>(v, "txtendziffer"), u"7"_s);
    Vergleichsfixture::menuewahl(v, "ausdatei");
    auto* zeitraum = v->findChild<QComboBox*>(u"comzeitraum"_s);
    auto* ab = v->findChild<QLineEdit*>(u"txtzeitraumab"_s);
    auto* kopf = v->findChild<QLabel*>(u"lbltabellenkopf"_s);
    QVERIFY(zeitraum && ab && kopf);
    QVERIFY(zeitraum->isVisible());
    // What a change of period has to bring along: the chosen period, the line about the draws, the
    // heading, and the best results of rows 3 and 12. Tests with a typed day leave out the first
    // with mid(1).
    const auto stand = [&] {
        return QStringList{zeitraum->currentText(), teil<QLabel>(v, "lblziehungsinfo")->text(), kopf->text(),
                           teil<QTableWidget>(v, "ziehungstabelle")->item(2, 1)->text(),
                           teil<QTableWidget>(v, "ziehungstabelle")->item(11, 1)->text()};
    };
    // The part that the headings share in all periods; only what stands before it changes.
    const QString klick = u". Ein Klick auf eine Reihe zeigt jede Ziehung, die ihr einen Gewinn brachte."_s;
    // Since the rows were made, the day they were made included.
    QCOMPARE(
        stand(),
        (QStringList{u"seit Erstellung der Tipps (14.01.2023)"_s,
                     u"3 Ziehungen vom 14.01.2023 bis 28.01.2023, Endziffer 7"_s,
                     u"Seit Erstellung der Tipps (14.01.2023), nach den heutigen Gewinnklassen"_s + klick,
                     u"Kl. 9 am 21.01.2023"_s, u"Kl. 2 am 14.01.2023"_s}));
    // The field for a day belongs to the last entry of the list only.
    QVERIFY(!ab->isVisible());

    zeitraum->setFocus();
    // One step down adds the draw of 07.01.2023, in which row 3 had five hits and the Superzahl,
    // so its best result rises from class 9 to class 3.
    QTest::keyClick(zeitraum, Qt::Key_Down);
    QCOMPARE(stand(), (QStringList{u"seit 04.05.2013 (heutige Gewinnklassen)"_s,
                                   u"4 Ziehungen vom 07.01.2023 bis 28.01.2023, Endziffer 7"_s,
                                   u"Seit 04.05.2013, nach den heutigen Gewinnklassen"_s + klick,
                                   u"Kl. 3 am 07.01.2023"_s, u"Kl. 2 am 14.01.2023"_s}));
    // The draw of 05.05.2012 comes in as the fifth. It holds all six numbers of row 3 and the
    // Superzahl 7, hence class 1, counted by rules that did not yet apply at that time, as the
    // heading says.
    QTest::keyClick(zeitraum, Qt::Key_Down);
    QCOMPARE(stand(),
             (QStringList{u"alle Ziehungen"_s, u"5 Ziehungen vom 05.05.2012 bis 28.01.2023, Endziffer 7"_s,
                          u"Alle Ziehungen, nach den heutigen Gewinnklassen, die erst seit 04.05.2013 "
                          u"gelten"_s +
                              klick,
                          u"Kl. 1 am 05.05.2012"_s, u"Kl. 2 am 14.01.2023"_s}));

    // From a day typed in the field beside the list.
    QTest::keyClick(zeitraum, Qt::Key_Down);
    QCOMPARE(zeitraum->currentText(), u"ab einem Datum"_s);
    QVERIFY(ab->isVisible());
    // Choosing the entry moves the keyboard to the field by itself, so the day can be typed
    // straight away.
    QCOMPARE(v->focusWidget(), ab);
    QTest::keyClicks(ab, u"21.1.2023"_s);
    QTest::keyClick(ab, Qt::Key_Return);
    // The day is accepted without leading zeros and written back in full form.
    QCOMPARE(ab->text(), u"21.01.2023"_s);
    // Two draws are left, 21.01. and 28.01. Row 12 has only the 44 in the second, which is one hit
    // and no class.
    QCOMPARE(stand().mid(1), (QStringList{u"2 Ziehungen vom 21.01.2023 bis 28.01.2023, Endziffer 7"_s,
                                          u"Ab 21.01.2023, nach den heutigen Gewinnklassen"_s + klick,
                                          u"Kl. 9 am 21.01.2023"_s, u"1 Treffer"_s}));
    // A day that is none is told; the count stays as it was.
    ab->selectAll();
    QTest::keyClicks(ab, u"32.1.2023"_s);
    QTest::keyClick(ab, Qt::Key_Return);
    QCOMPARE(teil<QLabel>(v, "lblvergleichhinweis")->text(),
             u"„32.1.2023“ ist kein Datum (etwa 01.01.2020)."_s);
    // The wrong day is not applied: the line still tells the draws since 21.01.2023.
    QCOMPARE(teil<QLabel>(v, "lblziehungsinfo")->text(),
             u"2 Ziehungen vom 21.01.2023 bis 28.01.2023, Endziffer 7"_s);
    // A period after the last draw: no draw, and so no best result, not "0 Treffer".
    ab->selectAll();
    QTest::keyClicks(ab, u"1.2.2023"_s);
    QTest::keyClick(ab, Qt::Key_Return);
    // The last draw is on 28.01.2023, so nothing is counted from 01.02. on. A dash says that there
    // is no result, where "0 Treffer" would claim a draw without hits.
    QCOMPARE(stand().mid(1),
             (QStringList{u"keine Ziehung, Endziffer 7"_s,
                          u"Ab 01.02.2023, nach den heutigen Gewinnklassen"_s + klick, u"–"_s, u"–"_s}));

    // Back to all draws; a click on row 3 lists its wins, the latest first.
    zeitraum->setFocus();
    // The typed day stands last in the list, so one step up leads to all draws.
    QTest::keyClick(zeitraum, Qt::Key_Up);
    QCOMPARE(zeitraum->currentText(), u"alle Ziehungen"_s);
    auto* gewinne = v->findChild<QFrame*>(u"Frmgewinne"_s);
    auto* liste = v->findChild<QTableWidget*>(u"gewinnetabelle"_s);
    QVERIFY(gewinne && liste);
    QVERIFY(!gewinne->isVisible());
    QTableWidget* t = teil<QTableWidget>(v, "ziehungstabelle");
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(2, 4)).center());
    QVERIFY(gewinne->isVisible());
    QCOMPARE(v->findChild<QLabel*>(u"lblgewinnekopf"_s)->text(),
             u"Reihe 3 (4,8,15,23,31,42): 3 Gewinne, alle Ziehungen"_s);
    QStringList zeilen;
    for (int z = 0; z < liste->rowCount(); ++z) {
        QStringList zellen;
        for (int s = 0; s < liste->columnCount(); ++s)
            zellen.append(liste->item(z, s)->text());
        zeilen.append(zellen.join(u" | "_s));
    }
    // The draws of 14.01. and 28.01. are missing, as row 3 has no hit in one and only the 42 in
    // the other. The numbers are shown in rising order, whatever their order in the file.
    QCOMPARE(zeilen, (QStringList{u"21.01.2023 | 1 2 8 15 17 28 | 7 | 2 Treffer + Superzahl, Kl. 9"_s,
                                  u"07.01.2023 | 4 8 15 17 23 31 | 7 | 5 Treffer + Superzahl, Kl. 3"_s,
                                  u"05.05.2012 | 4 8 15 23 31 42 | 7 | 6 Treffer + Superzahl, Kl. 1"_s}));
    // The longest result a win can have, two hits and the Superzahl, shows whole.
    QCOMPARE(abgeschnitten(liste), QStringList());
    // The list follows the period; "zurück" shows the table again.
    QTest::keyClick(zeitraum, Qt::Key_Up);
    // One step up leaves the draw of 2012 out, and the open list is counted anew without being
    // closed.
    QCOMPARE(v->findChild<QLabel*>(u"lblgewinnekopf"_s)->text(),
             u"Reihe 3 (4,8,15,23,31,42): 2 Gewinne, seit 04.05.2013 (heutige Gewinnklassen)"_s);
    QCOMPARE(liste->rowCount(), 2);
    QTest::mouseClick(v->findChild<QWidget*>(u"lblgewinneschliessen"_s), Qt::LeftButton);
    QVERIFY(!gewinne->isVisible());
    // The list stands in place of the table, which has to come back when the list is closed.
    QVERIFY(t->isVisible());
}

void TestVergleichsfenster::winsListReachedByKeyboard() {
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    frmvergleich* v = f.oeffnen();
    // Row 3 is 4, 8, 15, 23, 31, 42 and row 7 is 8, 15, 17, 28, 39, 46.
    f.dateien.antworten = {textdatei(u"zeitraum.csv"_s, zeitraumziehungen)};
    QTest::keyClicks(teil<QLineEdit>(v, "txtendziffer"), u"7"_s);
    Vergleichsfixture::menuewahl(v, "ausdatei");
    // The offscreen platform gives the activation back to the main window when the menu closes.
    QApplication::setActiveWindow(v);
    auto* zeitraum = teil<QComboBox>(v, "comzeitraum");
    zeitraum->setFocus();
    // No day is stored for the rows in this test, so the list begins with the time since
    // 04.05.2013 and one step down already reaches all draws.
    QTest::keyClick(zeitraum, Qt::Key_Down);
    QCOMPARE(zeitraum->currentText(), u"alle Ziehungen"_s);
    auto* tabelle = teil<QTableWidget>(v, "ziehungstabelle");
    auto* gewinne = teil<QFrame>(v, "Frmgewinne");
    auto* liste = teil<QTableWidget>(v, "gewinnetabelle");
    auto* kopf = teil<QLabel>(v, "lblgewinnekopf");
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    // The first line of the wins, which is the latest one.
    const auto ersteszeile = [liste] {
        QStringList zellen;
        for (int s = 0; s < liste->columnCount(); ++s)
            zellen.append(liste->item(0, s)->text());
        return zellen.join(u" | "_s);
    };
    QCOMPARE(name(tabelle), u"Ergebnisse der Reihen"_s);

    // Tab from the period goes on to the table, which starts at row 1.
    for (int n = 0; n < 5 && QApplication::focusWidget() != tabelle; ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The search before this gives up after five steps, so a table that Tab cannot reach fails
    // here instead of keeping the test running.
    QCOMPARE(QApplication::focusWidget(), tabelle);
    QCOMPARE(tabelle->currentRow(), 0);

    // Down to row 3, Enter: its wins, and the keyboard in the list, named by its heading.
    QTest::keyClick(tabelle, Qt::Key_Down);
    QTest::keyClick(tabelle, Qt::Key_Down);
    QTest::keyClick(tabelle, Qt::Key_Return);
    QVERIFY(gewinne->isVisible());
    QCOMPARE(kopf->text(), u"Reihe 3 (4,8,15,23,31,42): 3 Gewinne, alle Ziehungen"_s);
    QCOMPARE(QApplication::focusWidget(), liste);
    // The name of the list changes with the row whose wins it shows, so a screen reader tells on
    // arrival which row was opened.
    QCOMPARE(name(liste), u"Reihe 3 (4,8,15,23,31,42): 3 Gewinne, alle Ziehungen"_s);
    QCOMPARE(ersteszeile(), u"21.01.2023 | 1 2 8 15 17 28 | 7 | 2 Treffer + Superzahl, Kl. 9"_s);

    // Esc in the list goes back to the table at row 3; the window stays.
    QTest::keyClick(liste, Qt::Key_Escape);
    QVERIFY(!gewinne->isVisible());
    QVERIFY(v->isVisible());
    QCOMPARE(QApplication::focusWidget(), tabelle);
    // The place in the table is kept while the list is open, so the user goes on from row 3 and
    // not from the top.
    QCOMPARE(tabelle->currentRow(), 2);

    // Space on row 7 opens its list; "zurück" reached with Shift+Tab and pressed with Enter.
    for (int n = 0; n < 4; ++n)
        QTest::keyClick(tabelle, Qt::Key_Down);
    QTest::keyClick(tabelle, Qt::Key_Space);
    // Row 7 wins in 2012 with 8, 15 and the Superzahl, on 07.01.2023 with three hits and on
    // 21.01.2023 with four, each time with the Superzahl.
    QCOMPARE(kopf->text(), u"Reihe 7 (8,15,17,28,39,46): 3 Gewinne, alle Ziehungen"_s);
    QCOMPARE(ersteszeile(), u"21.01.2023 | 1 2 8 15 17 28 | 7 | 4 Treffer + Superzahl, Kl. 5"_s);
    // The link for going back stands directly before the list in the order of Tab.
    QTest::keyClick(liste, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), v->findChild<QWidget*>(u"lblgewinneschliessen"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!gewinne->isVisible());
    QCOMPARE(QApplication::focusWidget(), tabelle);
    QCOMPARE(tabelle->currentRow(), 6);

    // The sum row "Alle" opens nothing; Esc outside the list closes the window as ever.
    QTest::keyClick(tabelle, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(tabelle->item(tabelle->currentRow(), 0)->text(), u"Alle"_s);
    QTest::keyClick(tabelle, Qt::Key_Return);
    QVERIFY(!gewinne->isVisible());
    // The same key closes only the list while the keyboard is in it; here, with the list closed,
    // it closes the window.
    QTest::keyClick(tabelle, Qt::Key_Escape);
    QVERIFY(!v->isVisible());
}

void TestVergleichsfenster::chartShowsFiguresOnASteadyScale() {
    // The chart stands alone here, without a window or a file, so counts and draws can be set to
    // values that would need a long file of draws.
    Trefferdiagramm d;
    d.resize(427, 180);
    std::array<pruefung::Reihenbilanz, 12> b{};
    for (pruefung::Reihenbilanz& r : b)
        r.gewertet = true;
    // The index is the number of hits, from 0 to 6: 100 draws with three hits, 10 with four, 1
    // with five and none with six.
    b[0].nachtreffer = {4000, 900, 30, 100, 10, 1, 0};
    b[1].nachtreffer = {4000, 900, 30, 100, 0, 0, 0};
    // Row 12 is set as not counted, so no figure may stand over its bars.
    b[11].gewertet = false;
    d.setzen(b, 5031);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Reference heights for the counts 100 and 10 of row 1, before the data change.
    const double hundert = d.balken(1, 3).height();
    const double zehn = d.balken(1, 4).height();
    // Each bar's figure just above it and within the chart, the one-digit ones upright (a turned
    // "0" reads as an "o"), the others turned; each fits its box so; none for a line that is no row.
    QFont klein = d.font();
    klein.setPointSizeF(6.5);
    for (int t = 3; t <= 6; ++t) {
        // A turned figure runs along the height of its box and an upright one along its width, so
        // the text is measured against a different side in each case.
        const QRectF ort = d.zahlort(1, t);
        QVERIFY(QRectF(d.rect()).contains(ort));
        QVERIFY(ort.bottom() <= d.balken(1, t).top());
        QVERIFY(QFontMetricsF(klein).horizontalAdvance(d.zahltext(1, t)) <=
                (d.zahlaufrecht(1, t) ? ort.width() : ort.height()));
    }
    QCOMPARE((QStringList{d.zahltext(1, 3), d.zahltext(1, 4), d.zahltext(1, 5), d.zahltext(1, 6)}),
             (QStringList{u"100"_s, u"10"_s, u"1"_s, u"0"_s}));
    QCOMPARE(
        (QList<bool>{d.zahlaufrecht(1, 3), d.zahlaufrecht(1, 4), d.zahlaufrecht(1, 5), d.zahlaufrecht(1, 6)}),
        (QList<bool>{false, false, true, true}));
    QCOMPARE(d.zahltext(12, 3), QString());

    // Another row reaching 101 leaves the scale as it was: it is the draws of the period, not
    // the next power of ten.
    b[1].nachtreffer[3] = 101;
    d.setzen(b, 5031);
    QCOMPARE(d.balken(1, 3).height(), hundert);
    QCOMPARE(d.balken(1, 4).height(), zehn);
    QVERIFY(d.balken(2, 3).height() > hundert);
    // The bar for 101 must be higher than the one for 100, but by less than a hundredth. Bars in
    // proportion to their counts would differ by a full hundredth, so the scale has to be flatter
    // than that.
    QVERIFY(d.balken(2, 3).height() < hundert * 1.01);
    // More draws lower every bar a little, none jumps.
    d.setzen(b, 5100);
    QVERIFY(d.balken(1, 3).height() < hundert);
    // From 5031 to 5100 draws the bar may lose less than a hundredth of its height. In plain
    // proportion it would shrink to about 0.986 and fail here.
    QVERIFY(d.balken(1, 3).height() > hundert * 0.99);
}

void TestVergleichsfenster::windowDraggedByItsEdge() {
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    frmvergleich* v = f.oeffnen();
    // The pointer's shape tells that the window can be moved by its free surface.
    QCOMPARE(v->cursor().shape(), Qt::SizeAllCursor);
    const QPoint vorher = v->pos();
    // Pressed on the edge, moved, let go: the window follows the pointer.
    QTest::mousePress(v, Qt::LeftButton, {}, QPoint(1, 40));
    // From (1, 40) to (61, 70) is 60 pixels to the right and 30 down, the distance by which the
    // window has to move.
    QTest::mouseMove(v, QPoint(61, 70));
    QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(61, 70));
    // The new position may only be reported after further events, hence the waiting comparison.
    QTRY_COMPARE(v->pos(), vorher + QPoint(60, 30));
    // A click on a control does not move it.
    QTest::mouseClick(zahlfeld(v, 0), Qt::LeftButton);
    QCOMPARE(v->pos(), vorher + QPoint(60, 30));
}

void TestVergleichsfenster::frequencyChartForThePeriod() {
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    frmvergleich* v = f.oeffnen();
    // Three draws: one of 2012, which lies outside the period shown at first, and two of 2023.
    // That makes the counts change when the period is switched.
    f.dateien.antworten = {textdatei(u"zahlen.csv"_s, "05.05.2012;4;8;15;23;31;42;7\n"
                                                      "07.01.2023;4;8;15;23;31;17;7\n"
                                                      "14.01.2023;13;16;24;30;36;44;2\n")};
    Vergleichsfixture::menuewahl(v, "ausdatei");
    auto* verweis = v->findChild<QLabel*>(u"lblhaeufigkeit"_s);
    auto* diagramm = v->findChild<Zahlendiagramm*>(u"zahlendiagramm"_s);
    auto* tabelle = v->findChild<QTableWidget*>(u"haeufigkeitstabelle"_s);
    QVERIFY(verweis && diagramm && tabelle);
    // The link names the view it leads to, not the one on show, so its text changes with each
    // click.
    QCOMPARE(verweis->text(), u"Häufigkeit der Zahlen"_s);
    QVERIFY(!diagramm->isVisible());
    QTest::mouseClick(verweis, Qt::LeftButton);
    QVERIFY(diagramm->isVisible() && tabelle->isVisible());
    QVERIFY(!teil<Trefferdiagramm>(v, "ziehungsdiagramm")->isVisible() &&
            !teil<QTableWidget>(v, "ziehungstabelle")->isVisible());
    QCOMPARE(verweis->text(), u"Treffer je Reihe"_s);
    // Since 04.05.2013 (no day of the rows is known): 4 and 13 once, 1 never.
    QCOMPARE(v->findChild<QLabel*>(u"lbltabellenkopf"_s)->text(),
             u"Seit 04.05.2013 (heutige Gewinnklassen): wie oft jede Zahl gezogen wurde und wann zuletzt."_s);
    QCOMPARE((QList<int>{diagramm->anzahl(4), diagramm->anzahl(13), diagramm->anzahl(1)}),
             (QList<int>{1, 1, 0}));
    QCOMPARE(diagramm->zahltext(4), u"1"_s);
    QCOMPARE(diagramm->balken(4).height(), diagramm->balken(13).height());
    // A number never drawn has no bar, but its figure 0 is still shown upright, as checked further
    // down.
    QVERIFY(diagramm->balken(1).height() == 0);
    QVERIFY(QRectF(diagramm->rect()).contains(diagramm->zahlort(4)));
    // The table: 1..13 down the first group, 14..26 the second; number, count, last day.
    const auto zeile = [tabelle](int z, int gruppe) {
        return QStringList{tabelle->item(z, 3 * gruppe)->text(), tabelle->item(z, 3 * gruppe + 1)->text(),
                           tabelle->item(z, 3 * gruppe + 2)->text()};
    };
    QCOMPARE(zeile(3, 0), (QStringList{u"4"_s, u"1"_s, u"07.01.23"_s}));
    // Not drawn in the period: the count is 0 and a dash stands for the missing day.
    QCOMPARE(zeile(0, 0), (QStringList{u"1"_s, u"0"_s, u"–"_s}));
    QCOMPARE(zeile(12, 0), (QStringList{u"13"_s, u"1"_s, u"14.01.23"_s}));
    QCOMPARE(zeile(2, 3), (QStringList{u"42"_s, u"0"_s, u"–"_s}));
    // Twelve columns, each heading and entry whole, and no empty heading beside the last.
    QCOMPARE(abgeschnitten(tabelle), QStringList());
    QVERIFY(fuellt(tabelle));
    // The numbers below the bars on two lines, odd and even: neighbours never run together,
    // and each has room for two digits.
    QFont klein = diagramm->font();
    klein.setPointSizeF(6);
    // Ends at 48 because each step also looks at the next number; the one after the next exists
    // only up to 47.
    for (int z = 1; z <= 48; ++z) {
        QVERIFY(!diagramm->nummerort(z).intersects(diagramm->nummerort(z + 1)));
        if (z <= 47)
            QVERIFY(!diagramm->nummerort(z).intersects(diagramm->nummerort(z + 2)));
        QVERIFY(QFontMetricsF(klein).horizontalAdvance(u"49"_s) <= diagramm->nummerort(z).width());
        QVERIFY(QRectF(diagramm->rect()).contains(diagramm->nummerort(z)));
    }
    // Odd numbers are on the upper line and even ones on the lower, so direct neighbours never
    // share a line.
    QVERIFY(diagramm->nummerort(1).top() < diagramm->nummerort(2).top());
    // One-digit figures stand upright: a turned "0" reads as an "o".
    QVERIFY(diagramm->zahlaufrecht(4) && diagramm->zahlaufrecht(1));
    // The period switched: the numbers of 2012 count too.
    auto* zeitraum = v->findChild<QComboBox*>(u"comzeitraum"_s);
    zeitraum->setFocus();
    QTest::keyClick(zeitraum, Qt::Key_Down);
    // The 42 was drawn only in 2012, so its count and its last day appear with this period.
    QCOMPARE(zeile(2, 3), (QStringList{u"42"_s, u"1"_s, u"05.05.12"_s}));
    QCOMPARE(diagramm->anzahl(4), 2);
    QCOMPARE(diagramm->zahltext(4), u"2"_s);
    // The 4 now counts twice and the 13 still once, so bars that were equally high before have to
    // differ.
    QVERIFY(diagramm->balken(4).height() > diagramm->balken(13).height());
    QVERIFY(diagramm->isVisible());
    // Back to the rows.
    QTest::mouseClick(verweis, Qt::LeftButton);
    QVERIFY(teil<Trefferdiagramm>(v, "ziehungsdiagramm")->isVisible() && !diagramm->isVisible());
}

void TestVergleichsfenster::drawsFetchedKeptAndCancelled() {
    Probeserver server;
    server.setzen(u"/archiv.json"_s,
                  {200,
                   R"({"data":[{"id":1,"date":"07.01.2023","Lottozahl":[4,8,15,23,31,17],"Superzahl":7},)"
                   R"({"id":2,"date":"14.01.2023","Lottozahl":[13,16,24,30,36,44],"Superzahl":2}]})"});
    // This address takes the request and then gives no answer, which leaves the fetch running
    // until it is cancelled.
    server.setzen(u"/still"_s, {200, {}, {}, true});
    einstellungen::Speicher speicher;
    // Sets the address while the comparison window is already open, so the window has to read the
    // setting at each fetch and not once at the start.
    const auto quelle = [&speicher, &server](const QString& pfad) {
        QCOMPARE(speicher.aendern(u"Produkt"_s, {{u"Ziehungsquelle"_s, server.url(pfad).toString()},
                                                 {u"Ziehungszeitlimit"_s, u"2"_s}}),
                 einstellungen::Speicher::Schreiben::gespeichert);
    };
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    frmvergleich* v = f.oeffnen();
    QVERIFY(!teil<Trefferdiagramm>(v, "ziehungsdiagramm")->isVisible());

    quelle(u"/archiv.json"_s);
    Vergleichsfixture::menuewahl(v, "ausdeminternet");
    // The answer arrives through the event loop, so the test waits for the line about the draws.
    // No last digit was entered, which the line says too.
    QTRY_COMPARE(teil<QLabel>(v, "lblziehungsinfo")->text(),
                 u"2 Ziehungen vom 07.01.2023 bis 14.01.2023, ohne Endziffer"_s);
    QVERIFY(teil<Trefferdiagramm>(v, "ziehungsdiagramm")->isVisible());
    // The fields were empty: the newest draw fetched stands in them, as when the window opens.
    QCOMPARE(teil<QLabel>(v, "lblvergleichhinweis")->text(),
             u"Geholt: 2 Ziehungen vom 07.01.2023 bis 14.01.2023. Eingetragen ist die letzte Ziehung, vom "
             u"14.01.2023."_s);
    QStringList felder;
    for (std::size_t k = 0; k < 6; ++k)
        felder.append(zahlfeld(v, k)->text());
    felder.append(teil<QLineEdit>(v, "txtsuperzahl")->text());
    // The six numbers of 14.01.2023 and behind them its Superzahl.
    QCOMPARE(felder, (QStringList{u"13"_s, u"16"_s, u"24"_s, u"30"_s, u"36"_s, u"44"_s, u"2"_s}));
    // A fetch that works is told in the line of the window only, without a message box.
    QCOMPARE(f.meldungen.gezeigt.size(), 0);
    QFile datei(testheim() + u"/cache/Fortolan/ziehungen.json"_s);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // The kept file byte for byte, to compare after the fetch that fails.
    const QByteArray gehalten = datei.readAll();
    datei.close();
    QVERIFY(gehalten.contains(R"("date":"14.01.2023","Lottozahl":[13,16,24,30,36,44],"Superzahl":2)"));

    // A source that keeps silent: the link cancels, nothing is told, nothing changes.
    quelle(u"/still"_s);
    Vergleichsfixture::menuewahl(v, "ausdeminternet");
    // While a fetch runs, the link that opens the menu turns into the one that cancels.
    QCOMPARE(teil<QLabel>(v, "lblziehungenladen")->text(), u"Holen abbrechen"_s);
    // Waits until the second request has reached the server, so that a fetch really under way is
    // cancelled.
    QTRY_COMPARE(server.anfragen(), 2);
    QTest::mouseClick(teil<QLabel>(v, "lblziehungenladen"), Qt::LeftButton);
    QTRY_COMPARE(teil<QLabel>(v, "lblziehungenladen")->text(), u"Ziehungen laden …"_s);
    QCOMPARE(teil<QLabel>(v, "lblvergleichhinweis")->text(),
             u"Das Holen wurde abgebrochen; die Ziehungen bleiben, wie sie waren."_s);
    QCOMPARE(f.meldungen.gezeigt.size(), 0);

    // A 404: one message, the kept draws as they were.
    quelle(u"/weg.json"_s);
    // No answer was set for this address, so the server replies with 404.
    Vergleichsfixture::menuewahl(v, "ausdeminternet");
    QTRY_COMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Ziehungen nicht geholt"_s);
    QCOMPARE(
        f.meldungen.gezeigt.first().text,
        u"127.0.0.1 antwortet mit dem Fehler 404 (Not Found); es kamen keine Ziehungen.\rDie aufbewahrten "
        u"Ziehungen bleiben, wie sie waren."_s);
    QCOMPARE(teil<QLabel>(v, "lblziehungsinfo")->text(),
             u"2 Ziehungen vom 07.01.2023 bis 14.01.2023, ohne Endziffer"_s);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // The file is read again in full: a failed fetch may not even rewrite it with the same draws
    // in another form.
    QCOMPARE(datei.readAll(), gehalten);
    datei.close();

    // A window made anew, as after the next start, has them without a fetch.
    f.schliessen();
    // Made without a parent, so the fixture's vergleich() does not find it and goes on returning
    // the first window.
    frmvergleich neu(nullptr);
    // Given the game and its rows, the new window counts the kept draws for them.
    neu.reihensetzen(u"Anna"_s, f.zustand().tippreihen);
    QCOMPARE(teil<QLabel>(&neu, "lblziehungsinfo")->text(),
             u"2 Ziehungen vom 07.01.2023 bis 14.01.2023, ohne Endziffer"_s);
    QCOMPARE(teil<Trefferdiagramm>(&neu, "ziehungsdiagramm")->anzahl(1, 3) +
                 teil<Trefferdiagramm>(&neu, "ziehungsdiagramm")->anzahl(1, 4),
             teil<Trefferdiagramm>(v, "ziehungsdiagramm")->anzahl(1, 3) +
                 teil<Trefferdiagramm>(v, "ziehungsdiagramm")->anzahl(1, 4));
    // One request each for the archive, the silent address and the missing one. The new window has
    // sent none.
    QCOMPARE(server.anfragen(), 3);
}

void TestVergleichsfenster::drawsFileRefused_data() {
    QTest::addColumn<QByteArray>("inhalt");
    // The path is put in by the test, since it lies in the test home and is known only at run
    // time.
    QTest::addColumn<QString>("meldung"); // %1 the path

    QTest::newRow("empty")
        << QByteArray()
        << u"Die Datei „%1“ wird nicht verwendet. Sie enthält keine Ziehung, die sich lesen lässt."_s;
    QTest::newRow("only bad lines")
        << QByteArray("Datum;Zahlen\n1.1.2023;1;2;3\n")
        << u"Die Datei „%1“ wird nicht verwendet. Sie enthält keine Ziehung, die sich lesen lässt.\r"
           u"Zeile 2: nach dem Datum stehen 3 statt sechs Zahlen."_s;
    QByteArray binaer;
    // As 7919 is odd, 256 steps in a row give each of the 256 byte values once, and 4096 bytes go
    // round 16 times. The control characters that the message speaks of are therefore certain to
    // be there, and the content is the same in each run.
    for (int i = 0; i < 4096; ++i)
        binaer += char(i * 7919 % 256);
    QTest::newRow("binary") << binaer
                            << u"Die Datei „%1“ wird nicht verwendet. Sie ist keine Textdatei: sie enthält "
                               u"Steuerzeichen."_s;
}

void TestVergleichsfenster::drawsFileRefused() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);

    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    frmvergleich* v = f.oeffnen();
    // Draws loaded before stay when a later file is refused.
    f.dateien.antworten = {textdatei(u"gut.csv"_s, ziehungsdatei), textdatei(u"schlecht.csv"_s, inhalt)};
    Vergleichsfixture::menuewahl(v, "ausdatei");
    // The first file is good but has the line "fiel aus", which already brings one message; the
    // refusal is therefore the second.
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const QString vorher = teil<QLabel>(v, "lblziehungsinfo")->text();

    Vergleichsfixture::menuewahl(v, "ausdatei");

    QCOMPARE(f.meldungen.gezeigt.size(), 2);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.last();
    QCOMPARE(box.titel, u"Ziehungen nicht lesbar"_s);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    QCOMPARE(box.text, meldung.arg(testheim() + u"/schlecht.csv"_s));
    QCOMPARE(teil<QLabel>(v, "lblziehungsinfo")->text(), vorher);
    // Row 3 still has its one draw with five hits, so the chart too shows the draws loaded first.
    QCOMPARE(teil<Trefferdiagramm>(v, "ziehungsdiagramm")->anzahl(3, 5), 1);
    // The next dialog starts in the folder of the file last loaded.
    QCOMPARE(f.dateien.gefragt.last().anfrage.vorschlag, testheim());
}

void TestVergleichsfenster::keptDrawsUnreadableTold_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<qint64>("groesse");  // > 0: a file of that size that claims the room only
    QTest::addColumn<QString>("meldung"); // %1 the kept file

    // 260 * 1024 * 1024 is 272,629,760 bytes, and one byte more is just above the limit that the
    // message names.
    QTest::newRow("larger than a kept file can be")
        << QByteArray() << qint64{260} * 1024 * 1024 + 1
        << u"Die aufbewahrten Ziehungen lassen sich nicht laden. Die Datei „%1“ ist größer als 260 MiB und "
           u"wird nicht gelesen.\rDie Datei bleibt, bis Ziehungen, die Sie laden oder aus dem Internet "
           u"holen, "
           u"sie ersetzen."_s;
    QTest::newRow("cut off")
        << QByteArray(R"({"data":[{"id":1,"date":"09.10.1955","Lottozahl":[3,12)") << qint64{0}
        << u"Die aufbewahrten Ziehungen lassen sich nicht laden. Die Datei „%1“ wird nicht "
           u"verwendet. Ihr JSON bricht mitten im Text ab: die Datei ist unvollständig.\rDie "
           u"Datei bleibt, bis Ziehungen, die Sie laden oder aus dem Internet holen, sie "
           u"ersetzen."_s;
}

void TestVergleichsfenster::keptDrawsUnreadableTold() {
    QFETCH(QByteArray, inhalt);
    QFETCH(qint64, groesse);
    QFETCH(QString, meldung);
    // The file has to be in place before the main window and the comparison window are made, since
    // it is read when they open.
    const QString aufbewahrt = testheim() + u"/cache/Fortolan/ziehungen.json"_s;
    QVERIFY(QDir().mkpath(QFileInfo(aufbewahrt).absolutePath()));
    {
        // The block closes the file before the window reads it; otherwise part of the content
        // could still be waiting in the buffer.
        QFile datei(aufbewahrt);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(inhalt), inhalt.size());
        if (groesse > 0)
            QVERIFY(datei.resize(groesse));
    }
    const auto unveraendert = [&] {
        // Of the large file only the size is compared, which avoids reading 260 MiB into memory;
        // the small one is compared in full.
        return groesse > 0 ? QFileInfo(aufbewahrt).size() == groesse : dateiinhalt(aufbewahrt) == inhalt;
    };

    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    frmvergleich* v = f.oeffnen();

    // Told once as the window opens; it has no draws, and the kept file stays.
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(f.meldungen.gezeigt.first().titel, u"Ziehungen nicht geladen"_s);
    QCOMPARE(f.meldungen.gezeigt.first().symbol, Meldung::Symbol::warnung);
    QCOMPARE(f.meldungen.gezeigt.first().text, meldung.arg(aufbewahrt));
    QVERIFY(!teil<Trefferdiagramm>(v, "ziehungsdiagramm")->isVisible());
    QVERIFY(unveraendert());
    f.schliessen();
    f.oeffnen();
    // The count is still one, so closing the window and opening it again does not repeat the
    // message.
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QVERIFY(unveraendert());

    // A file loaded replaces it without a question: the kept draws were none the window could use.
    f.dateien.antworten = {textdatei(u"lotto.csv"_s, ziehungsdatei)};
    Vergleichsfixture::menuewahl(v, "ausdatei");
    // The only new message is the report on the loaded file with its skipped line; a question
    // before replacing the kept file would have made a third.
    QCOMPARE(f.meldungen.gezeigt.size(), 2);
    QCOMPARE(f.meldungen.gezeigt.last().titel, u"Ziehungen geladen"_s);
    QVERIFY(dateiinhalt(aufbewahrt)
                .contains(R"("date":"28.01.2023","Lottozahl":[40,41,42,43,44,45],"Superzahl":0)"));
    f.schliessen();
    frmvergleich neu(nullptr);
    neu.reihensetzen(u"Anna"_s, f.zustand().tippreihen);
    // A new window reads the replaced file without trouble. The last digit was never entered,
    // hence "ohne Endziffer".
    QCOMPARE(teil<QLabel>(&neu, "lblziehungsinfo")->text(),
             u"4 Ziehungen vom 07.01.2023 bis 28.01.2023, ohne Endziffer"_s);
}

void TestVergleichsfenster::pdfIsOnePageWithTheTwelveRows() {
    const QString pdftotext = programm("pdftotext");
    const QString pdfinfo = programm("pdfinfo");
    // Both tools are needed, one for the number of pages and one for the text, so the test is
    // skipped if either is not there.
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        QSKIP("pdftotext and pdfinfo (Debian package poppler-utils) are not installed");
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    // Not made on the birthday: printing would ask; the PDF asks nothing.
    spielanlegen(u"Anna"_s, {{u"erstelldat"_s, u"04.02.2026"_s}});
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggested path lies in the documents folder, which need not exist in the test home, so
    // it is made beforehand.
    QVERIFY(QDir().mkpath(dokumente));
    // Different from the suggested path in folder and name, so the page must have gone where the
    // dialog's answer says.
    const QString ziel = testheim() + u"/seiten/Anna.pdf"_s;
    QVERIFY(QDir().mkpath(testheim() + u"/seiten"_s));
    f.dateien.antworten = {ziel};

    f.klick("tippspdf");

    QCOMPARE(f.dateien.gefragt.size(), 1);
    const Skriptdateiwahl::Frage& frage = f.dateien.gefragt.first();
    QVERIFY(frage.speichern);
    QCOMPARE(frage.anfrage.titel, u"Als PDF speichern"_s);
    QCOMPARE(frage.anfrage.vorschlag, dokumente + u"/Fortolan-Anna.pdf"_s);
    QCOMPARE(frage.anfrage.filter, u"PDF-Dateien (*.pdf)"_s);
    QVERIFY(f.meldungen.gezeigt.isEmpty());

    const QByteArray seiten = werkzeug(pdfinfo, {ziel});
    // The line break on both sides makes the pattern match the whole line, so that 10 or 12 pages
    // do not pass as 1.
    QVERIFY2(QString::fromUtf8(seiten).contains(QRegularExpression(u"\\nPages: +1\\n"_s)),
             seiten.constData());
    // With -layout a row stays together on its line and can be searched for as one string; the
    // last argument sends the text to standard output instead of a file.
    const QString text = QString::fromUtf8(werkzeug(pdftotext, {u"-layout"_s, ziel, u"-"_s}));
    for (const QString& reihe : annasreihen)
        QVERIFY2(text.contains(reihe.trimmed()), qPrintable(reihe + u" in:\n"_s + text));
    QVERIFY2(text.contains(u"Tippreihen aus dem Spiel: Anna"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Die persönlichen Tippreihen"_s), qPrintable(text));
    // Nothing beside it.
    QCOMPARE(QDir(testheim() + u"/seiten"_s).entryList(QDir::Files), QStringList{u"Anna.pdf"_s});
}

void TestVergleichsfenster::pdfCancelledWritesNothing() {
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    // No answer is laid in for the file dialog, so it ends as cancelled. The listing from before
    // shows whether anything was left behind in the test home.
    const QStringList vorher = QDir(testheim()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    f.klick("tippspdf");

    QCOMPARE(f.dateien.gefragt.size(), 1);
    QVERIFY(f.meldungen.gezeigt.isEmpty());
    QCOMPARE(QDir(testheim()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
}

void TestVergleichsfenster::pdfWrittenWholeOrNotAtAll() {
    // The small disk needs rights that not all systems give, so the test is skipped where it
    // cannot be mounted.
    if (!Kleinplatte::bereit())
        QSKIP("no private mount namespace here");
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    // 256 KiB are soon filled, so running out of room can be tested without touching the real
    // disk.
    Kleinplatte platte(testheim() + u"/voll"_s, 256 * 1024);
    QVERIFY(platte.eingehaengt());
    const QString ziel = platte.ordner() + u"/Fortolan-Anna.pdf"_s;
    QFile alt(ziel);
    // The earlier page has to be written before the disk is filled, as there would be no room for
    // it afterwards.
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("%PDF-1.4 the earlier page");
    alt.close();
    QVERIFY(platte.fuellen());
    // Listed after the filling, so that files lying there to take up the room are part of the
    // expected list.
    const QStringList vorher = QDir(platte.ordner()).entryList(QDir::Files);
    f.dateien.antworten = {ziel};

    f.klick("tippspdf");

    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QCOMPARE(box.titel, u"PDF nicht gespeichert"_s);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    QCOMPARE(box.text,
             u"Die Seite konnte nicht als PDF gespeichert werden:\r„%1“ lässt sich nicht schreiben.\r"
             u"Prüfen Sie, ob der Ordner beschreibbar ist und genug Platz hat."_s.arg(ziel));
    // The earlier file as it was, nothing left beside it.
    QCOMPARE(dateiinhalt(ziel), QByteArray("%PDF-1.4 the earlier page"));
    // A partly written page, or a file used on the way to it, would show up here as an extra name.
    QCOMPARE(QDir(platte.ordner()).entryList(QDir::Files), vorher);
}

void TestVergleichsfenster::printFailureOffersThePdf_data() {
    QTest::addColumn<bool>("ja");
    QTest::newRow("Ja") << true;
    QTest::newRow("Nein") << false;
}

void TestVergleichsfenster::printFailureOffersThePdf() {
    QFETCH(bool, ja);
    Vergleichsfixture f;
    f.zwoelf(u"Anna"_s, annasreihen);
    spielanlegen(u"Anna"_s, {{u"erstelldat"_s, u"05.02.2026"_s}});
    // The print system knows no default destination.
    Ersatzlp lp;
    lp.antworten(1);
    const QString ziel = testheim() + u"/Anna.pdf"_s;
    // The file must not be there beforehand, since the check below takes its existence as the sign
    // that the page was saved.
    QFile::remove(ziel);
    f.dateien.antworten = {ziel};
    // The answer to the question that follows the failed printing; the file dialog may only come
    // up after a yes.
    f.meldungen.antworten = {ja ? Meldung::Antwort::ja : Meldung::Antwort::nein};

    f.klick("tippsdruck");

    // The failure becomes known only after the print command has ended, so the test waits for the
    // message.
    QTRY_COMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QCOMPARE(box.titel, u"Drucker nicht verfügbar"_s);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::janein);
    QVERIFY(box.text.endsWith(u"\rMöchten Sie die Seite stattdessen als PDF speichern?"_s));
    // After a no the dialog must not even open, although an answer is laid in for it.
    QCOMPARE(f.dateien.gefragt.size(), ja ? 1 : 0);
    QCOMPARE(QFile::exists(ziel), ja);
    if (ja)
        QVERIFY(dateiinhalt(ziel).startsWith("%PDF-"));
    // Checked once more at the end: saving the page after a yes brings no further message.
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the code that moc
// makes for it has to be included below.
FORTOLAN_PLATTEN_WIDGETTEST_MAIN(TestVergleichsfenster)
#include "tst_vergleichsfenster.moc"
