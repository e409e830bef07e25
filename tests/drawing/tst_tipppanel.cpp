#include "drawing/druck.h"
#include "drawing/druckuebergabe.h"
#include "drawing/druckvorgang.h"
#include "drawing/tipppanel.h"
#include "ersatzlp.h"
#include "fensterfixture.h"
#include "pruefen/frmvergleich.h"
#include "skriptdateiwahl.h"
#include "store/spielliste.h"
#include "store/spielpanel.h"
#include "tippreihen/tippdatei.h"
#include "vergleichsteile.h"
#include "window/geb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

using Reihen = std::array<QString, 12>;

QString tippdatei() {
    return spielordner(u"Anna"_s) + u"/die12.txt"_s;
}

// The offset of the tip file's coding. Users' files were written with it, so a file coded
// by hand with it must read as the program's own.
constexpr int versatz = 126;

// A line of decoded values, position by position, coded by hand: code = versatz - value - position.
QByteArray zeileaus(const QList<int>& werte) {
    QByteArray zeile;
    for (qsizetype i = 0; i < werte.size(); ++i) {
        // Positions count from 1, hence i + 1. The 3 in " 3,17," stands at position 2 and becomes
        // 126 - 3 - 2 = 121; the comma after it counts as 0 at position 3 and becomes 123.
        const qsizetype code = versatz - werte[i] - (i + 1);
        // A code equal to CR or LF would split the line in two when it is read, and one outside 0
        // to 255 would not fit a byte. Both can happen with freely chosen values: 111 at position
        // 2 would give 13, which is CR.
        Q_ASSERT(code >= 0 && code <= 255 && code != '\r' && code != '\n');
        zeile.append(static_cast<char>(code));
    }
    return zeile;
}

// The values of a Tipptext: digits as they are, blanks and commas 0.
QList<int> werte(const QString& tipptext) {
    // Blank, comma and digit 0 all become 0 here. Nothing is lost for a regular row, because the
    // reader tells them apart by position: in each group of three a 0 is a blank at the first
    // place, the digit 0 at the second and a comma at the third.
    QList<int> liste;
    for (const QChar z : tipptext)
        liste.append(z.isDigit() ? z.digitValue() : 0);
    return liste;
}

// Gives one line without its line end. "10," becomes the values 1, 0, 0 and so the codes 124, 124,
// 123. Characters are coded one by one, so a regular row of 18 characters gives 18 bytes.
QByteArray kodiert(const QString& tipptext) {
    return zeileaus(werte(tipptext));
}

// Lines each ended by CR LF, as the run writes them.
QByteArray datei(const QList<QByteArray>& zeilen) {
    QByteArray inhalt;
    for (const QByteArray& z : zeilen)
        inhalt += z + "\r\n";
    return inhalt;
}

// Each row is six numbers of two characters, blank-padded on the left, each followed by a comma:
// 18 characters. The two sets differ in most rows, so a test can tell which of them was read.
const Reihen zwoelfreihen{u" 3,17,22,30,41,49,"_s, u" 1, 2, 3,14,25,49,"_s, u" 7,14,21,28,35,42,"_s,
                          u"10,11,12,13,14,15,"_s, u" 2, 9,16,23,30,37,"_s, u" 5,15,25,35,45,49,"_s,
                          u" 8,18,28,38,40,48,"_s, u" 4, 6, 8,10,12,14,"_s, u"20,21,22,23,24,25,"_s,
                          u" 1,11,21,31,41,44,"_s, u"19,29,33,36,39,46,"_s, u"44,45,46,47,48,49,"_s};
const Reihen andereihen{u" 1, 2, 3, 4, 5, 6,"_s, u" 1, 2, 3, 4, 5, 7,"_s, u" 1, 2, 3, 4, 5,17,"_s,
                        u" 1, 2, 3, 4, 5,49,"_s, u" 1, 2, 3, 4, 6, 7,"_s, u" 1,45,46,47,48,49,"_s,
                        u" 2, 3, 4, 5, 6, 7,"_s, u" 6, 7,17,32,39,40,"_s, u"44,45,46,47,48,49,"_s,
                        u" 9,19,29,39,40,41,"_s, u"11,22,33,34,35,36,"_s, u"12,13,14,15,16,17,"_s};

QStringList liste(const Reihen& reihen) {
    return QStringList(reihen.begin(), reihen.end());
}

// The first rows, then empty labels up to twelve.
QStringList aufzwoelf(QStringList texte) {
    // Lists of twelve or more pass unchanged; an empty list gives twelve empty texts, the
    // expectation for a panel without rows.
    while (texte.size() < 12)
        texte.append(QString());
    return texte;
}

const QString fragetext = u"Sie haben Ihre Tippreihen nicht an Ihrem Geburtstag erstellt.\r"
                          u"Möchten Sie diese trotzdem ausdrucken?"_s;
const QString druckertext = u"Der ausgewählte Drucker konnte nicht gefunden werden.\r"
                            u"Der Druck erfolgt immer auf den Standarddrucker.\r"
                            u"Bitte prüfen Sie, ob der Drucker am Rechner angeschlossen ist,\r"
                            u"bzw. er als Netzwerkdrucker online ist.\r"
                            u"Möchten Sie die Seite stattdessen als PDF speichern?"_s;
const QString schlechtereihen =
    u"Diese Tippreihen wurde unter Ausschluss wichtigster Angaben ermittelt. Der Eindruck, dass diese "
    u"Tippreihen schlecht sind, ist richtig. Bitte lassen Sie sich Ihre Tippreihen unter Einbeziehung der "
    u"Sterne ermitteln. Nur dann können diese Tippreihen auch Ihre Tippreihen sein. Wir empfehlen: "
    u"Vervollständigen Sie Ihre Angaben unter \"Daten\" und starten die Ziehung neu."_s;
const QColor druckfarbe(155, 172, 191);

// The pages of a file handed to the print system.
int pdfseiten(const QByteArray& pdf) {
    return int(QString::fromLatin1(pdf).count(QRegularExpression(u"/Type\\s*/Page(?![s\\w])"_s)));
}

// The rows and the footer as the page handed with job n reads; checked where poppler-utils
// can read it back.
void seitezeigt(const Ersatzlp& lp, int n, const QStringList& reihen) {
    if (!Ersatzlp::lesbar())
        return;
    const QString text = lp.text(n);
    for (const QString& reihe : reihen)
        QVERIFY2(text.contains(reihe.trimmed()), qPrintable(reihe + u" in:\n"_s + text));
    QVERIFY2(text.contains(u"Tippreihen aus dem Spiel: Anna"_s), qPrintable(text));
}

// Only exact matches count, so the blended pixels at the edges of smoothed letters are left out.
// The area is first cut to the image, so an area partly outside is counted as far as it lies
// inside, and one wholly outside gives 0.
int farbpunkte(const QImage& bild, const QColor& farbe, const QRect& bereich) {
    int anzahl = 0;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            anzahl += bild.pixelColor(x, y) == farbe ? 1 : 0;
    return anzahl;
}

// The program's text colour, in which the rows are written.
const QColor textfarbe(128, 128, 255);

// Centimetres of the main window in logical pixels, at 96 pixels per inch.
int px(double cm) {
    return qRound(cm * 96 / 2.54);
}

// Where the label of row j (1..12) stands on the frame: rows 1 to 6 at left 0, 7 to 12 at left
// 3060 twips, 360 twips apart, 3015 or 2775 by 255 twips; 15 twips make a pixel.
QRect reihenort(int j) {
    const bool links = j <= 6;
    return {(links ? 0 : 3060) / 15, 360 * ((j - 1) % 6) / 15, (links ? 3015 : 2775) / 15, 255 / 15};
}

// The black frame of 10.16 by 3.76 cm with a label for each text, as twelve labels paint it:
// Courier New 12 pt bold in the text colour on a transparent ground, at the left of the label
// and in the middle of its height.
QImage zwoelflabels(const QStringList& texte) {
    QImage bild(px(10.16), px(3.76), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    QFont schrift(u"Courier New"_s);
    schrift.setPixelSize(16); // 12 pt at 96 pixels per inch
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.setPen(textfarbe);
    for (int j = 1; j <= texte.size(); ++j)
        maler.drawText(reihenort(j), Qt::AlignLeft | Qt::AlignVCenter, texte[j - 1]);
    return bild;
}

// The main window's pixels where the frame of the rows stands: left 4.23, top 4.45 cm.
QImage zwoelfbild(QWidget* fenster) {
    return fenster->grab(QRect(px(4.23), px(4.45), px(10.16), px(3.76)))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels in which two pictures of the same size differ.
QList<QPoint> unterschiede(const QImage& a, const QImage& b) {
    QList<QPoint> punkte;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y)
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                punkte.append({x, y});
    return punkte;
}

// Differences from the reference kept for a look: a failing comparison names the files.
QString ablegen(const QImage& gesehen, const QImage& erwartet, const QString& name) {
    const QString basis = QDir::tempPath() + u"/tst_tipppanel-"_s + name;
    gesehen.save(basis + u"-gesehen.png"_s);
    erwartet.save(basis + u"-erwartet.png"_s);
    return basis + u"-{gesehen,erwartet}.png"_s;
}

// A focus mark as it is seen: the pixels that differ from the twelve labels lie all on the edge
// of the row's label, in the text colour, and they are enough to be seen (a dotted edge marks
// at least a quarter of it).
bool nuralsrand(const QImage& bild, const QImage& ohne, int reihe, QString& warum) {
    const QRect ort = reihenort(reihe);
    const QList<QPoint> anders = unterschiede(bild, ohne);
    for (const QPoint& p : anders) {
        const bool rand = ort.contains(p) && (p.x() == ort.left() || p.x() == ort.right() ||
                                              p.y() == ort.top() || p.y() == ort.bottom());
        if (!rand || bild.pixelColor(p) != textfarbe) {
            warum = u"pixel %1,%2 (%3) beyond the mark of row %4"_s.arg(p.x()).arg(p.y()).arg(
                bild.pixelColor(p).name(), QString::number(reihe));
            return false;
        }
    }
    const int umfang = 2 * (ort.width() + ort.height()) - 4;
    if (anders.size() < umfang / 4) {
        warum = u"only %1 pixels of row %2's edge of %3 marked"_s.arg(anders.size()).arg(reihe).arg(umfang);
        return false;
    }
    return true;
}

// The game Anna with stored data; the main window brought to "Die Zwölf" as the user gets
// there: Start, Spiel, "Spiel beginnen", Daten, "weiter zur Ziehung", Ziehung, Die Zwölf.
struct Zwoelffixture : Fensterfixture {
    Zwoelffixture() { spielanlegen(u"Anna"_s, {{u"Txtvorname"_s, u"abc"_s}}); }

    // The rows as the drawing writes them.
    static bool schreiben(const Reihen& reihen) {
        return ziehung::tippdateischreiben(testheim() + u"/data/Fortolan/"_s, spielordner(u"Anna"_s), reihen);
    }

    // A birthday with the star signs ticked; an empty one leaves both out.
    static void geburtstag(const QString& text) {
        // Has to run before the walk opens the game, because the star signs box is checked against
        // this data once the walk is done. With an empty text the game keeps only the first name
        // stored by the constructor.
        if (!text.isEmpty())
            spielanlegen(u"Anna"_s, mitsternzeichen(text));
    }

    void bisziehung() {
        QVERIFY(laden());
        QApplication::setActiveWindow(fenster.get());
        klick("lblstart_klick");
        spielbeginnen(u"Anna"_s);
        klick("lblpersdaten_klick");
        klick("persdatenlblweiter");
        QCOMPARE(pfad().linstat(), qint16(3));
    }

    // The drawing panel finds the rows and moves on; then "Die Zwölf".
    void zwoelf() {
        klick("lblziehung_klick");
        QCOMPARE(pfad().linstat(), qint16(4));
        klick("lbltipps_klick");
        QVERIFY(element("Frmtipps")->isVisible());
    }

    // The walk with any bytes as the tip file. The birthday goes in before the walk and the file
    // after it, just before the panel reads it. An empty birthday text gives the case without star
    // signs.
    void bisanzeige(const QByteArray& inhalt, const QString& geburtstagstext = u"5.2.1975"_s) {
        geburtstag(geburtstagstext);
        bisziehung();
        // Makes sure that the birthday really led to the ticked box, as the hint and the print
        // link depend on it.
        QCOMPARE(sterne(), !geburtstagstext.isEmpty());
        QFile f(tippdatei());
        // Opened without text mode, so CR and LF reach the disk exactly as given on each platform.
        // The file is closed before the panel opens, or its content could still sit in the buffer.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.close();
        zwoelf();
    }

    bool sterne() { return static_cast<QCheckBox*>(element("Chhoroskop"))->isChecked(); }

    // The labels are read by name from 1 to 12, so the list is in row order wherever they stand on
    // the panel.
    QStringList labels() {
        QStringList texte;
        for (int j = 1; j <= 12; ++j)
            texte.append(static_cast<QLabel*>(element(qPrintable(u"Lbltipp%1"_s.arg(j))))->text());
        return texte;
    }

    geb* hinweis() { return fenster->hinweisfenster(); }
    bool hinweissichtbar() { return hinweis() && hinweis()->isVisible(); }

    // Rows made without star signs hide the print link; the panel shown anew brings it back.
    void drucklinkzurueck() {
        // Nothing to do when the link is there. Otherwise the way through the about panel and back
        // shows the panel anew. That works only with rows loaded: after a failed read the link
        // stays hidden on the same way.
        if (element("tippsdruck")->isVisible())
            return;
        klick("lblimpress");
        klick("lblimpresszurück");
        QVERIFY(element("tippsdruck")->isVisible());
    }
};

} // namespace

// Lets the array type be used as a column of test data. The macro has to stand outside of any
// namespace, hence after the closing brace above.
Q_DECLARE_METATYPE(Reihen)

namespace {

// Two draws, the newest first: row 1 has three hits in the newest and row 8 two, row 1 six in
// the other.
const QByteArray zweiziehungen =
    R"({"data":[{"id":2,"date":"22.07.2026","Lottozahl":[3,17,22,4,6,9],"Superzahl":3},)"
    R"({"id":1,"date":"14.12.2024","Lottozahl":[3,17,22,30,41,49],"Superzahl":7}]})";

void ziehungenaufbewahren(const QByteArray& json) {
    QDir().mkpath(testheim() + u"/cache/Fortolan"_s);
    QFile f(testheim() + u"/cache/Fortolan/ziehungen.json"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(json), json.size());
}

QString einstellungsdatei() {
    QFile f(testheim() + u"/config/Fortolan/Fortolan.conf"_s);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestTipppanel : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void runFileShownInTwoColumns_data();
    void runFileShownInTwoColumns();
    void rowsLookLikeTwelveLabels_data();
    void rowsLookLikeTwelveLabels();
    void rowsOfACompletedDrawing();
    void hintAndPrintLink_data();
    void hintAndPrintLink();
    void secondClickReadsAgain_data();
    void secondClickReadsAgain();
    void failedReadShowsNoRows_data();
    void failedReadShowsNoRows();
    void linksWorkAfterAnotherGamesFailedRead();
    void handEditedFile_data();
    void handEditedFile();
    void birthdayQuestion_data();
    void birthdayQuestion();
    void printedPageThroughTheLink();
    void noPrinterShowsBox_data();
    void noPrinterShowsBox();
    void clickDuringHandOverDoesNothing();
    void closingDuringHandOverEndsTheProgram();
    void newestDrawLine_data();
    void newestDrawLine();
    void lastDigitKeptPerGame();
};

void TestTipppanel::newestDrawLine_data() {
    QTest::addColumn<QByteArray>("archiv");
    QTest::addColumn<QString>("endziffer"); // the stored key; empty: none
    QTest::addColumn<QString>("zeile");     // empty: no line
    QTest::addColumn<QString>("ganz");      // what a screen reader reads

    // The whole line does not fit between the items of the menu path: the class as the table has it.
    QTest::addRow("Superzahl of the stored last digit")
        << zweiziehungen << u"3"_s
        << u"Letzte Ziehung vom 22.07.2026: Reihe 1 mit 3 Treffern + Superzahl, Kl. 7"_s
        << u"Letzte Ziehung vom 22.07.2026: Reihe 1 mit 3 Treffern + Superzahl, Gewinnklasse 7"_s;
    QTest::addRow("another last digit")
        << zweiziehungen << u"4"_s
        << u"Letzte Ziehung vom 22.07.2026: Reihe 1 mit 3 Treffern, Gewinnklasse 8"_s
        << u"Letzte Ziehung vom 22.07.2026: Reihe 1 mit 3 Treffern, Gewinnklasse 8"_s;
    QTest::addRow("no last digit")
        << zweiziehungen << QString()
        << u"Letzte Ziehung vom 22.07.2026: Reihe 1 mit 3 Treffern, Gewinnklasse 8"_s
        << u"Letzte Ziehung vom 22.07.2026: Reihe 1 mit 3 Treffern, Gewinnklasse 8"_s;
    QTest::addRow("no class")
        << QByteArray(R"({"data":[{"date":"22.07.2026","Lottozahl":[3,7,27,32,33,43],"Superzahl":3}]})")
        << u"3"_s << u"Letzte Ziehung vom 22.07.2026: keine Gewinnklasse"_s
        << u"Letzte Ziehung vom 22.07.2026: keine Gewinnklasse"_s;
    QTest::addRow("no draws kept") << QByteArray() << u"3"_s << QString() << QString();
}

void TestTipppanel::newestDrawLine() {
    QFETCH(QByteArray, archiv);
    QFETCH(QString, endziffer);
    QFETCH(QString, zeile);
    QFETCH(QString, ganz);
    if (!archiv.isEmpty())
        ziehungenaufbewahren(archiv);
    Zwoelffixture f;
    Zwoelffixture::geburtstag(u"5.2.1975"_s);
    if (!endziffer.isEmpty())
        spielanlegen(u"Anna"_s, {{u"Endziffer"_s, endziffer}});
    f.bisziehung();
    QVERIFY(Zwoelffixture::schreiben(zwoelfreihen));
    f.zwoelf();

    auto* l = f.fenster->findChild<QLabel*>(u"tippsletzteziehung"_s);
    QVERIFY(l);
    QCOMPARE(l->isVisible(), !zeile.isEmpty());
    if (zeile.isEmpty())
        return;
    QCOMPARE(l->text(), zeile);
    QCOMPARE(l->accessibleName(), ganz);
    // In the gap between the rows' frame (bottom 8.21 cm) and the print link (top 8.89 cm), whole.
    const QWidget* rahmen = f.element("Frmtipps");
    const QWidget* druck = f.element("tippsdruck");
    QVERIFY(l->geometry().top() >= rahmen->geometry().bottom());
    QVERIFY(l->geometry().bottom() < druck->geometry().top());
    QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width());
    QVERIFY(l->fontMetrics().height() <= l->height());
    // The heading's font and colour, at the links' size.
    const QWidget* kopf = f.element("tippslabel");
    QCOMPARE(l->font().family(), kopf->font().family());
    QVERIFY(l->font().bold() && l->font().italic() && !l->font().underline());
    QCOMPARE(l->font().pointSizeF(), druck->font().pointSizeF());
    QCOMPARE(l->palette().color(QPalette::WindowText), kopf->palette().color(QPalette::WindowText));
    QCOMPARE(l->palette().color(QPalette::WindowText), QColor(128, 128, 255));
    // It goes with the panel.
    f.klick("lblimpress");
    QVERIFY(!l->isVisible());
}

void TestTipppanel::lastDigitKeptPerGame() {
    ziehungenaufbewahren(zweiziehungen);
    Zwoelffixture f;
    Zwoelffixture::geburtstag(u"5.2.1975"_s);
    spielanlegen(u"Anna"_s, {{u"Endziffer"_s, u"4"_s}});
    f.bisziehung();
    QVERIFY(Zwoelffixture::schreiben(zwoelfreihen));
    f.zwoelf();
    auto* zeile = f.fenster->findChild<QLabel*>(u"tippsletzteziehung"_s);
    QCOMPARE(zeile->text(), u"Letzte Ziehung vom 22.07.2026: Reihe 1 mit 3 Treffern, Gewinnklasse 8"_s);

    // The window opens with the newest draw and the game's last digit filled in.
    f.klick("tippsvergleich");
    auto* v = f.fenster->findChild<frmvergleich*>();
    QVERIFY(v && v->isVisible());
    QStringList felder;
    for (QLineEdit* e : zahlfelder(v))
        felder.append(e->text());
    QCOMPARE(felder, (QStringList{u"3"_s, u"17"_s, u"22"_s, u"4"_s, u"6"_s, u"9"_s}));
    QCOMPARE(teil<QLineEdit>(v, "txtsuperzahl")->text(), u"3"_s);
    QCOMPARE(teil<QLineEdit>(v, "txtendziffer")->text(), u"4"_s);

    // A comparison with another last digit keeps it for the game; the line follows.
    teil<QLineEdit>(v, "txtendziffer")->selectAll();
    QTest::keyClicks(teil<QLineEdit>(v, "txtendziffer"), u"3"_s);
    QTest::mouseClick(teil<QLabel>(v, "lblvergleichen"), Qt::LeftButton);
    QCOMPARE(gespeichert(u"Anna"_s, u"Endziffer"_s), u"3"_s);
    QCOMPARE(zeile->accessibleName(),
             u"Letzte Ziehung vom 22.07.2026: Reihe 1 mit 3 Treffern + Superzahl, Gewinnklasse 7"_s);
    // The same digit again writes nothing; the rows stay.
    const QString vorher = einstellungsdatei();
    QTest::mouseClick(teil<QLabel>(v, "lblvergleichen"), Qt::LeftButton);
    QCOMPARE(einstellungsdatei(), vorher);
    QVERIFY(QFile::exists(tippdatei()));
    QTest::mouseClick(teil<QLabel>(v, "lblvergleichschliessen"), Qt::LeftButton);

    // No part of the personal record: zurücksetzen and storing the data leave it.
    f.klick("lblpersdaten_klick");
    f.klick("lblbasiszurück");
    QCOMPARE(gespeichert(u"Anna"_s, u"Endziffer"_s), u"3"_s);
    f.klick("persdatenlblweiter");
    QCOMPARE(gespeichert(u"Anna"_s, u"Endziffer"_s), u"3"_s);
    QVERIFY(QFile::exists(tippdatei()));

    // Without a digit the key goes, in the same one write.
    f.zwoelf();
    f.klick("tippsvergleich");
    QCOMPARE(teil<QLineEdit>(v, "txtendziffer")->text(), u"3"_s);
    teil<QLineEdit>(v, "txtendziffer")->selectAll();
    QTest::keyClick(teil<QLineEdit>(v, "txtendziffer"), Qt::Key_Backspace);
    QTest::mouseClick(teil<QLabel>(v, "lblvergleichen"), Qt::LeftButton);
    QCOMPARE(gespeichert(u"Anna"_s, u"Endziffer"_s), std::nullopt);

    // A game deleted meanwhile gets no key, so it does not come back.
    einstellungen::Speicher speicher;
    const auto eintraege = speicher.abschnitt(spielliste::abschnitt);
    QVERIFY(eintraege);
    QCOMPARE(speicher.aendern(spielliste::abschnitt, spielliste::loeschaenderungen(*eintraege, u"Anna"_s)),
             einstellungen::Speicher::Schreiben::gespeichert);
    QTest::keyClicks(teil<QLineEdit>(v, "txtendziffer"), u"7"_s);
    QTest::mouseClick(teil<QLabel>(v, "lblvergleichen"), Qt::LeftButton);
    QVERIFY(!einstellungsdatei().contains(u"Anna"_s));
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

void TestTipppanel::runFileShownInTwoColumns_data() {
    QTest::addColumn<Reihen>("geschrieben");
    QTest::addColumn<QStringList>("gezeigt");

    QTest::newRow("twelve rows") << zwoelfreihen << liste(zwoelfreihen);
    QTest::newRow("other twelve rows") << andereihen << liste(andereihen);
    // Equal rows must all be shown; none may be dropped as a duplicate.
    Reihen gleich;
    gleich.fill(u" 3,17,22,30,41,49,"_s);
    QTest::newRow("one row twelve times") << gleich << liste(gleich);
    // A row the walk did not meet is an empty line; the rows after it move up by one.
    Reihen luecke = zwoelfreihen;
    luecke[4].clear();
    // Expected labels without row 5: row 6, " 5,15,25,35,45,49,", moves to label 5, row 12 to
    // label 11, and label 12 is empty.
    QStringList aufgerueckt = liste(zwoelfreihen);
    aufgerueckt.removeAt(4);
    QTest::newRow("row 5 not met") << luecke << aufzwoelf(aufgerueckt);
    QTest::newRow("no row met") << Reihen{} << aufzwoelf({});
}

void TestTipppanel::runFileShownInTwoColumns() {
    QFETCH(Reihen, geschrieben);
    QFETCH(QStringList, gezeigt);

    Zwoelffixture f;
    Zwoelffixture::geburtstag(u"5.2.1975"_s);
    f.bisziehung();
    QVERIFY(Zwoelffixture::schreiben(geschrieben));
    f.zwoelf();

    QCOMPARE(f.labels(), gezeigt);
    QCOMPARE(liste(f.zustand().tippreihen), gezeigt);
    // Rows 1 to 6 down the left column, 7 to 12 down the right one, 360 twips apart.
    for (int j = 1; j <= 12; ++j) {
        QWidget* l = f.element(qPrintable(u"Lbltipp%1"_s.arg(j)));
        QCOMPARE(l->parentWidget(), f.element("Frmtipps"));
        QCOMPARE(l->pos(), QPoint(j <= 6 ? 0 : 3060 / 15, 360 * ((j - 1) % 6) / 15));
        QVERIFY(l->isVisible());
    }
    // The file is only read.
    QVERIFY(QFile::exists(tippdatei()));
}

void TestTipppanel::rowsLookLikeTwelveLabels_data() {
    QTest::addColumn<Reihen>("geschrieben");
    QTest::addColumn<bool>("dunkel");
    QTest::addRow("twelve rows") << zwoelfreihen << false;
    QTest::addRow("other twelve rows") << andereihen << false;
    QTest::addRow("three rows") << Reihen{u" 3,17,22,30,41,49,"_s, u"10,11,12,13,14,15,"_s,
                                          u" 1, 2, 3, 4, 5, 7,"_s}
                                << false;
    QTest::addRow("under a dark desktop theme") << zwoelfreihen << true;
}

// The rows are one list for the keyboard and a screen reader, but they look as twelve labels
// did, pixel for pixel; only while the list has the keyboard is the row it stands on marked, by
// its edge.
void TestTipppanel::rowsLookLikeTwelveLabels() {
    QFETCH(Reihen, geschrieben);
    QFETCH(bool, dunkel);
    const auto zurueck =
        qScopeGuard([] { QApplication::setPalette(QApplication::style()->standardPalette()); });
    if (dunkel) {
        // Light text on dark grey and a light window-text colour, as Qt takes a dark GTK theme.
        QPalette p;
        p.setColor(QPalette::Window, QColor(53, 53, 53));
        p.setColor(QPalette::WindowText, QColor(238, 238, 236));
        p.setColor(QPalette::Base, QColor(45, 45, 45));
        p.setColor(QPalette::Text, QColor(238, 238, 236));
        p.setColor(QPalette::Button, QColor(53, 53, 53));
        p.setColor(QPalette::ButtonText, QColor(238, 238, 236));
        p.setColor(QPalette::Highlight, QColor(21, 83, 158));
        QApplication::setPalette(p);
    }
    Zwoelffixture f;
    Zwoelffixture::geburtstag(u"5.2.1975"_s);
    f.bisziehung();
    QVERIFY(Zwoelffixture::schreiben(geschrieben));
    f.zwoelf();
    QVERIFY(!f.hinweissichtbar());
    QApplication::setActiveWindow(f.fenster.get());

    QStringList texte;
    for (const QString& t : geschrieben) {
        if (!t.isEmpty())
            texte.append(t);
    }
    const QImage erwartet = zwoelflabels(texte);
    const QString name = QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-');
    const auto gleich = [&](const QString& stand) {
        const QImage bild = zwoelfbild(f.fenster.get());
        const qsizetype anders = unterschiede(bild, erwartet).size();
        if (anders == 0)
            return true;
        qWarning("%s: %lld pixels differ from twelve labels, see %s", qPrintable(stand), qlonglong(anders),
                 qPrintable(ablegen(bild, erwartet, name + u'-' + stand)));
        return false;
    };
    QVERIFY(gleich(u"shown"_s));
    // A click on a row, or between two, gives them no mark.
    QWidget* rahmen = f.element("Frmtipps");
    for (const QPoint stelle :
         {reihenort(2).center(), QPoint(reihenort(2).center().x(), reihenort(2).top() - 3)}) {
        QWidget* ziel = rahmen->childAt(stelle) ? rahmen->childAt(stelle) : rahmen;
        QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->mapFrom(rahmen, stelle));
    }
    QVERIFY(gleich(u"clicked"_s));

    // Tab from the item: the first row is marked, the arrow keys move the mark.
    f.element("lbltipps_klick")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.element("lbltipps_klick"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.element("Frmtipps"));
    QString warum;
    QVERIFY2(nuralsrand(zwoelfbild(f.fenster.get()), erwartet, 1, warum), qPrintable(warum));
    QTest::keyClick(f.element("Frmtipps"), Qt::Key_Down);
    QVERIFY2(nuralsrand(zwoelfbild(f.fenster.get()), erwartet, 2, warum), qPrintable(warum));
    if (texte.size() == 12) {
        QTest::keyClick(f.element("Frmtipps"), Qt::Key_Right);
        QVERIFY2(nuralsrand(zwoelfbild(f.fenster.get()), erwartet, 8, warum), qPrintable(warum));
    }
    QTest::keyClick(f.element("Frmtipps"), Qt::Key_End);
    QVERIFY2(nuralsrand(zwoelfbild(f.fenster.get()), erwartet, int(texte.size()), warum), qPrintable(warum));
    // Tab on: the mark goes with the keyboard.
    QTest::keyClick(f.element("Frmtipps"), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != f.element("Frmtipps"));
    QVERIFY(gleich(u"left"_s));
}

void TestTipppanel::rowsOfACompletedDrawing() {
    Zwoelffixture f;
    f.bisziehung();
    f.klick("lblziehung_klick");
    f.klick("Lblweiterzutipps");
    QCOMPARE(static_cast<QLabel*>(f.element("Lblweiterzutipps"))->text(), u"zu den Fortolan"_s);
    QCOMPARE(QFileInfo(tippdatei()).size(), 240);
    f.klick("Lblweiterzutipps");
    QCOMPARE(f.pfad().linstat(), qint16(4));
    QTest::mouseClick(steuerelement<Klickbild>(*f.hinweis(), "persdatenlblweiter"), Qt::LeftButton);
    f.klick("Lbltipps_klickalt");

    // The ordinals of "abc" without star signs, row by row: 2, 94, 116, 1310, 10155, 5, 10, 575,
    // 4545, 1, 21, 266.
    QCOMPARE(f.labels(),
             (QStringList{u" 1, 2, 3, 4, 5, 7,"_s, u" 1, 2, 3, 4, 7,14,"_s, u" 1, 2, 3, 4, 7,36,"_s,
                          u" 1, 2, 3, 5,14,18,"_s, u" 1, 2, 3,17,38,39,"_s, u" 1, 2, 3, 4, 5,10,"_s,
                          u" 1, 2, 3, 4, 5,15,"_s, u" 1, 2, 3, 4,20,40,"_s, u" 1, 2, 3, 9,10,35,"_s,
                          u" 1, 2, 3, 4, 5, 6,"_s, u" 1, 2, 3, 4, 5,26,"_s, u" 1, 2, 3, 4,11,28,"_s}));
    QVERIFY(f.hinweissichtbar());
}

void TestTipppanel::hintAndPrintLink_data() {
    QTest::addColumn<QString>("geburtstag"); // with the star signs ticked; empty: neither
    QTest::newRow("star signs ticked") << u"5.2.1975"_s;
    QTest::newRow("star signs not ticked") << QString();
}

void TestTipppanel::hintAndPrintLink() {
    QFETCH(QString, geburtstag);
    const bool sterne = !geburtstag.isEmpty();
    Zwoelffixture f;
    f.zustand().hinweisnum = 42;
    QList<QByteArray> zeilen;
    for (const QString& r : zwoelfreihen)
        zeilen.append(kodiert(r));
    f.bisanzeige(datei(zeilen), geburtstag);

    // The rows are shown either way.
    QCOMPARE(f.labels(), liste(zwoelfreihen));
    QCOMPARE(f.element("tippsdruck")->isVisible(), sterne);
    QVERIFY(f.element("tippslabel")->isVisible());
    QCOMPARE(f.hinweissichtbar(), !sterne);
    if (sterne) {
        QCOMPARE(f.zustand().hinweisnum, qint16(42));
        return;
    }
    QCOMPARE(f.zustand().hinweisnum, qint16(6));
    geb* g = f.hinweis();
    QCOMPARE(steuerelement<QLabel>(*g, "lbl1")->text(), u"Hinweis für schlechte Tippreihen"_s);
    QCOMPARE(steuerelement<QLabel>(*g, "lbl2")->text(), u"von Ihrem"_s);
    QCOMPARE(steuerelement<QLabel>(*g, "lbl3")->text(), schlechtereihen);
    // The hint does not block the window.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestTipppanel::secondClickReadsAgain_data() {
    QTest::addColumn<QString>("geburtstag");
    QTest::newRow("star signs ticked") << u"5.2.1975"_s;
    QTest::newRow("star signs not ticked") << QString();
}

void TestTipppanel::secondClickReadsAgain() {
    QFETCH(QString, geburtstag);
    const bool sterne = !geburtstag.isEmpty();
    Zwoelffixture f;
    Zwoelffixture::geburtstag(geburtstag);
    f.bisziehung();
    QVERIFY(Zwoelffixture::schreiben(zwoelfreihen));
    f.zwoelf();
    QCOMPARE(f.labels(), liste(zwoelfreihen));
    if (!sterne) {
        QTest::mouseClick(steuerelement<Klickbild>(*f.hinweis(), "persdatenlblweiter"), Qt::LeftButton);
        QVERIFY(!f.hinweissichtbar());
    }

    QVERIFY(Zwoelffixture::schreiben(andereihen));
    f.beine.clear();
    f.klick("Lbltipps_klickalt");

    QCOMPARE(f.labels(), liste(andereihen));
    QCOMPARE(liste(f.zustand().tippreihen), liste(andereihen));
    QCOMPARE(f.hinweissichtbar(), !sterne);
    QCOMPARE(f.element("tippsdruck")->isVisible(), sterne);
    QVERIFY(f.beine.isEmpty());
    QCOMPARE(f.pfad().linstat(), qint16(4));
    QCOMPARE(f.pfad().klicknum(), qint16(4));
}

void TestTipppanel::failedReadShowsNoRows_data() {
    QTest::addColumn<int>("fall");
    QTest::addColumn<QString>("fehler"); // %1 the file's path
    QTest::newRow("file removed") << 0 << u"Die Datei „%1“ gibt es nicht."_s;
    QTest::newRow("a folder in its place") << 1 << u"„%1“ ist keine Datei."_s;
    QTest::newRow("binary content") << 2
                                    << u"Die Datei „%1“ ist keine Tippdatei: sie enthält Steuerzeichen."_s;
    QTest::newRow("a line longer than a row")
        << 3 << u"Die Datei „%1“ ist keine Tippdatei: ihre Zeile 1 ist länger als 18 Zeichen."_s;
    QTest::newRow("one line of 50 MB")
        << 4 << u"Die Datei „%1“ ist keine Tippdatei: sie ist größer als 1 MiB."_s;
    QTest::newRow("only line ends") << 5 << u"Die Datei „%1“ enthält keine Tippzeile."_s;
    QTest::newRow("bytes above 127")
        << 6
        << u"Die Datei „%1“ ist keine Tippdatei: ihre Zeile 2 enthält an Stelle 2 ein Zeichen, das in keiner "
           u"Tippzeile vorkommt."_s;
}

void TestTipppanel::failedReadShowsNoRows() {
    QFETCH(int, fall);
    QFETCH(QString, fehler);

    Zwoelffixture f;
    Zwoelffixture::geburtstag(u"5.2.1975"_s);
    f.bisziehung();
    QVERIFY(Zwoelffixture::schreiben(zwoelfreihen));
    f.zwoelf();
    QCOMPARE(f.labels(), liste(zwoelfreihen));

    const QString notiz = spielordner(u"Anna"_s) + u"/notiz.txt"_s;
    QFile n(notiz);
    QVERIFY(n.open(QIODevice::WriteOnly));
    n.close();
    QVERIFY(QFile::remove(tippdatei()));
    if (fall == 1)
        QVERIFY(QDir().mkdir(tippdatei()));
    const QByteArray inhalt[]{{},
                              {},
                              QByteArray("\x7d\x79\x00\xff\x01", 5),
                              QByteArray(5000, 'z'),
                              QByteArray(50 * 1000 * 1000, 'z'),
                              "\r\n\n\r",
                              "\x7d\x7b\x7b\r\n\x7d\xff\x80\r\n"};
    if (fall >= 2) {
        QFile datei(tippdatei());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt[fall]);
    }
    const QStringList vorher =
        QDir(spielordner(u"Anna"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    f.klick("lbltipps_klick");

    // Said once, naming the file; nothing in the game's folder is touched.
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.first();
    QCOMPARE(box.titel, u"Tippreihen nicht lesbar"_s);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    QCOMPARE(box.text,
             fehler.arg(tippdatei()) +
                 u"\rDie Tippreihen können nicht angezeigt werden; die Datei bleibt, wie sie ist."_s);
    QCOMPARE(QDir(spielordner(u"Anna"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
    QCOMPARE(f.labels(), aufzwoelf({}));
    QVERIFY(f.element("Frmtipps")->isVisible());

    // With no rows there is nothing to print: the link is gone, and no earlier rows are left for it,
    // also when the about panel has hidden and shown the panel again.
    QVERIFY(!f.element("tippsdruck")->isVisible());
    QCOMPARE(f.zustand().tippreihen, (std::array<QString, 12>{}));
    f.klick("lblimpress");
    f.klick("lblimpresszurück");
    QVERIFY(f.element("Frmtipps")->isVisible());
    QVERIFY(!f.element("tippsdruck")->isVisible());

    // The next good display has its rows and its print link.
    QVERIFY(!QFileInfo(tippdatei()).isDir() || QDir(tippdatei()).removeRecursively());
    QVERIFY(Zwoelffixture::schreiben(andereihen));
    f.klick("lbltipps_klick");
    QCOMPARE(f.labels(), liste(andereihen));
    QVERIFY(f.element("tippsdruck")->isVisible());
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
}

void TestTipppanel::linksWorkAfterAnotherGamesFailedRead() {
    Zwoelffixture f;
    Zwoelffixture::geburtstag(u"5.2.1975"_s);
    spielanlegen(u"Bert"_s, mitsternzeichen(u"5.2.1975"_s));
    f.bisziehung();
    QVERIFY(Zwoelffixture::schreiben(zwoelfreihen));
    f.zwoelf();
    // Anna's file gone: her rows cannot be shown, and there is nothing to print.
    QVERIFY(QFile::remove(tippdatei()));
    f.klick("lbltipps_klick");
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QVERIFY(!f.element("tippsdruck")->isVisible());

    // Bert's rows, made with star signs, shown next.
    f.spielbeginnen(u"Bert"_s);
    f.klick("lblpersdaten_klick");
    f.klick("persdatenlblweiter");
    QVERIFY(
        ziehung::tippdateischreiben(testheim() + u"/data/Fortolan/"_s, spielordner(u"Bert"_s), andereihen));
    f.klick("lblziehung_klick");
    f.klick("lbltipps_klick");
    QCOMPARE(f.labels(), liste(andereihen));
    QCOMPARE(f.meldungen.gezeigt.size(), 1);

    // Every link is there; the PDF link asks for its file, the comparison opens its window.
    for (const char* name : {"tippsdruck", "tippspdf", "tippsvergleich"})
        QVERIFY2(f.element(name)->isVisible(), name);
    Skriptdateiwahl dateien;
    f.klick("tippspdf");
    QCOMPARE(dateien.gefragt.size(), 1);
    QVERIFY(dateien.gefragt.first().speichern);
    QCOMPARE(dateien.gefragt.first().anfrage.titel, u"Als PDF speichern"_s);
    QVERIFY(dateien.gefragt.first().anfrage.vorschlag.endsWith(u"/Fortolan-Bert.pdf"_s));
    f.klick("tippsvergleich");
    auto* vergleich = f.fenster->findChild<frmvergleich*>();
    QVERIFY(vergleich);
    QVERIFY(vergleich->isVisible());
    vergleich->close();

    // Hidden by the about panel and shown again by its "zurück".
    f.klick("lblimpress");
    f.klick("lblimpresszurück");
    for (const char* name : {"tippsdruck", "tippspdf", "tippsvergleich"})
        QVERIFY2(f.element(name)->isVisible(), name);
}

void TestTipppanel::handEditedFile_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("gezeigt");

    QList<QByteArray> normal;
    for (const QString& r : zwoelfreihen)
        normal.append(kodiert(r));
    const QStringList rest = liste(zwoelfreihen).mid(1);
    const auto mitersterzeile = [&](const QByteArray& erste) {
        QList<QByteArray> zeilen = normal;
        zeilen[0] = erste;
        return datei(zeilen);
    };

    QTest::newRow("coded by hand") << datei(normal) << liste(zwoelfreihen);
    // The row 3, 17, 22, 30, 41, 49 as its bytes.
    QTest::newRow("bytes of a written row")
        << mitersterzeile(
               QByteArray("\x7d\x79\x7b\x79\x72\x78\x75\x74\x75\x71\x73\x72\x6d\x6f\x6f\x6a\x64\x6c"))
        << QStringList{u" 3,17,22,30,41,49,"_s} + rest;
    QTest::newRow("units value 12") << mitersterzeile(zeileaus({0, 12, 0, 1, 7, 0}))
                                    << QStringList{u" 12,17,"_s} + rest;
    QTest::newRow("negative at a comma's place")
        << mitersterzeile(zeileaus({0, 3, -2, 1, 7, 0})) << QStringList{u" 3-217,"_s} + rest;
    QTest::newRow("digit at a blank's place")
        << mitersterzeile(zeileaus({5, 3, 0})) << QStringList{u"53,"_s} + rest;
    QTest::newRow("zero at every place")
        << mitersterzeile(zeileaus(QList<int>(18, 0))) << QStringList{u" 0, 0, 0, 0, 0, 0,"_s} + rest;
    QTest::newRow("one character") << mitersterzeile(zeileaus({7})) << QStringList{u"7"_s} + rest;
    QTest::newRow("codes of a row, each on its own")
        << datei({QByteArray("\x63\x7d"), QByteArray("\x7d"), QByteArray("\x7d\x7b\x7b")})
        << aufzwoelf({u"26-1"_s, u" "_s, u" 1,"_s});
    QTest::newRow("line ends of every kind")
        << normal[0] + "\n" + normal[1] + "\r" + normal[2] + "\r\n\r\n" + normal[3] + "\n\n\r" + normal[4]
        << aufzwoelf(liste(zwoelfreihen).mid(0, 5));
    QTest::newRow("no line end after the last")
        << normal[0] + "\r\n" + normal[1] << aufzwoelf(liste(zwoelfreihen).mid(0, 2));
    QTest::newRow("three lines") << datei(normal.mid(0, 3)) << aufzwoelf(liste(zwoelfreihen).mid(0, 3));
    QList<QByteArray> fuenfzehn = normal;
    fuenfzehn += {kodiert(andereihen[0]), kodiert(andereihen[1]), kodiert(andereihen[2])};
    QTest::newRow("fifteen lines") << datei(fuenfzehn) << liste(zwoelfreihen);
    QList<QByteArray> viele;
    for (int i = 0; i < 150; ++i)
        viele.append(kodiert(i < 12 ? andereihen[i] : zwoelfreihen[i % 12]));
    QTest::newRow("150 lines") << datei(viele) << liste(andereihen);
    // Only the lines shown are held to the length of a row.
    QList<QByteArray> langerrest = normal;
    langerrest.append(QByteArray(5000, 'z'));
    QTest::newRow("a long line after the twelfth") << datei(langerrest) << liste(zwoelfreihen);
}

void TestTipppanel::handEditedFile() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, gezeigt);

    Zwoelffixture f;
    f.bisanzeige(inhalt);

    QCOMPARE(f.labels(), gezeigt);
    QCOMPARE(liste(f.zustand().tippreihen), gezeigt);
    QVERIFY(QFile::exists(tippdatei()));
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

// The question is left out if there is no birthday or if the rows were made on the birthday in the
// current year. A missing or unreadable creation date counts as not made on it. For 29 February in
// a year without it, neither 28 February nor 1 March will do. The column "ja" matters only where
// the question comes up.
void TestTipppanel::birthdayQuestion_data() {
    QTest::addColumn<QString>("geburtstag"); // empty: none
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QString>("erstelldat"); // null: no key
    QTest::addColumn<bool>("gefragt");
    QTest::addColumn<bool>("ja");
    QTest::addColumn<bool>("gedruckt");

    const QDate heute(2026, 12, 15);
    // Left null on purpose: the test tells null, meaning no key, from a text that is stored.
    const QString keiner;
    QTest::newRow("made on this year's birthday")
        << u"5.2.1975"_s << heute << u"05.02.2026"_s << false << false << true;
    QTest::newRow("this year's birthday, written short")
        << u"5.2.1975"_s << heute << u"5.2.2026"_s << false << false << true;
    QTest::newRow("earlier year's birthday, Ja")
        << u"5.2.1975"_s << heute << u"05.02.2025"_s << true << true << true;
    QTest::newRow("earlier year's birthday, Nein")
        << u"5.2.1975"_s << heute << u"05.02.2025"_s << true << false << false;
    QTest::newRow("made the day after") << u"5.2.1975"_s << heute << u"06.02.2026"_s << true << true << true;
    QTest::newRow("made today, not the birthday")
        << u"5.2.1975"_s << heute << u"15.12.2026"_s << true << false << false;
    QTest::newRow("no birthday") << QString() << heute << u"15.12.2026"_s << false << false << true;
    QTest::newRow("no birthday, no creation date") << QString() << heute << keiner << false << false << true;
    QTest::newRow("no creation date, Ja") << u"5.2.1975"_s << heute << keiner << true << true << true;
    QTest::newRow("no creation date, Nein") << u"5.2.1975"_s << heute << keiner << true << false << false;
    QTest::newRow("creation date not a date")
        << u"5.2.1975"_s << heute << u"gestern"_s << true << false << false;
    QTest::newRow("creation date reads nicht bekannt")
        << u"5.2.1975"_s << heute << u"nicht bekannt"_s << true << true << true;
    QTest::newRow("creation date a day that does not exist")
        << u"5.2.1975"_s << heute << u"30.02.2026"_s << true << false << false;
    QTest::newRow("29 February, year without it, made the 28th")
        << u"29.2.1976"_s << heute << u"28.02.2026"_s << true << false << false;
    QTest::newRow("29 February, year without it, made the 1st of March")
        << u"29.2.1976"_s << heute << u"01.03.2026"_s << true << true << true;
    QTest::newRow("29 February in a leap year")
        << u"29.2.1976"_s << QDate(2028, 12, 15) << u"29.02.2028"_s << false << false << true;
}

void TestTipppanel::birthdayQuestion() {
    QFETCH(QString, geburtstag);
    QFETCH(QDate, heute);
    QFETCH(QString, erstelldat);
    QFETCH(bool, gefragt);
    QFETCH(bool, ja);
    QFETCH(bool, gedruckt);

    Zwoelffixture f;
    f.uhr.tag = heute;
    QList<QByteArray> zeilen;
    for (const QString& r : zwoelfreihen)
        zeilen.append(kodiert(r));
    f.bisanzeige(datei(zeilen), geburtstag);
    f.drucklinkzurueck();
    einstellungen::Speicher speicher;
    speicher.aendern(spielliste::abschnitt,
                     {{u"Anna|erstelldat"_s,
                       erstelldat.isNull() ? std::optional<QString>() : std::optional<QString>(erstelldat)}});
    Ersatzlp lp;
    f.meldungen.gezeigt.clear();
    f.meldungen.antworten = {ja ? Meldung::Antwort::ja : Meldung::Antwort::nein};

    f.klick("tippsdruck");
    QTRY_VERIFY(!druckseite::laufenderdruck(f.fenster.get()));

    QCOMPARE(f.meldungen.gezeigt.size(), gefragt ? 1 : 0);
    if (gefragt) {
        const Meldung::Anfrage& frage = f.meldungen.gezeigt.first();
        QCOMPARE(frage.text, fragetext);
        QCOMPARE(frage.titel, u"Keine Geburtstagstipps"_s);
        QCOMPARE(frage.knoepfe, Meldung::Knoepfe::janein);
        QCOMPARE(frage.symbol, Meldung::Symbol::frage);
    }
    QCOMPARE(lp.auftraege().size(), gedruckt ? 1 : 0);
    if (gedruckt) {
        QCOMPARE(pdfseiten(lp.datei(0)), 1);
        seitezeigt(lp, 0, liste(zwoelfreihen));
    }
    // The creation date is only read.
    QCOMPARE(gespeichert(u"Anna"_s, u"erstelldat"_s),
             erstelldat.isNull() ? std::optional<QString>() : std::optional<QString>(erstelldat));
    QVERIFY(f.element("Frmtipps")->isVisible());
}

void TestTipppanel::printedPageThroughTheLink() {
    Zwoelffixture f;
    QList<QByteArray> zeilen;
    for (const QString& r : zwoelfreihen)
        zeilen.append(kodiert(r));
    f.bisanzeige(datei(zeilen));
    spielanlegen(u"Anna"_s, {{u"erstelldat"_s, u"05.02.2026"_s}});
    Ersatzlp lp;

    f.klick("tippsdruck");
    QTRY_VERIFY(!druckseite::laufenderdruck(f.fenster.get()));

    QVERIFY(f.meldungen.gezeigt.isEmpty());
    QCOMPARE(lp.auftraege().size(), 1);
    QCOMPARE(pdfseiten(lp.datei(0)), 1);
    seitezeigt(lp, 0, liste(zwoelfreihen));
    // The page never stays behind.
    for (QWidget* w : QApplication::allWidgets())
        QVERIFY(!qobject_cast<druck*>(w));
    if (!Ersatzlp::lesbar())
        QSKIP("pdftotext and pdftoppm (Debian package poppler-utils) are not installed");
    // Every label in the one print colour: none of the design colours is painted anywhere.
    const QImage bild = lp.bild(0);
    QVERIFY(!bild.isNull());
    QVERIFY(farbpunkte(bild, druckfarbe, bild.rect()) > 1000);
    QCOMPARE(farbpunkte(bild, QColor(0, 0, 128), bild.rect()), 0);
    QCOMPARE(farbpunkte(bild, QColor(128, 128, 255), bild.rect()), 0);
}

void TestTipppanel::noPrinterShowsBox_data() {
    QTest::addColumn<int>("fall");
    QTest::newRow("no default printer") << 0;
    QTest::newRow("no lp on the machine") << 1;
    QTest::newRow("lp does not end by the deadline") << 2;
    QTest::newRow("after the birthday question") << 3;
}

void TestTipppanel::noPrinterShowsBox() {
    QFETCH(int, fall);
    Zwoelffixture f;
    QList<QByteArray> zeilen;
    for (const QString& r : zwoelfreihen)
        zeilen.append(kodiert(r));
    f.bisanzeige(datei(zeilen));
    spielanlegen(u"Anna"_s, {{u"erstelldat"_s, fall == 3 ? u"04.02.2026"_s : u"05.02.2026"_s}});
    // The print system knows no default destination.
    Ersatzlp lp;
    lp.antworten(1);
    const QByteArray pfad = qgetenv("PATH");
    if (fall == 1)
        qputenv("PATH", QFile::encodeName(testheim() + u"/leer"_s));
    if (fall == 2) {
        lp.anhalten();
        Druckuebergabe::setzefrist(std::chrono::milliseconds(200));
    }
    const auto nachher = qScopeGuard([&] {
        qputenv("PATH", pfad);
        Druckuebergabe::setzefrist(std::chrono::seconds(60));
        lp.freigeben();
    });
    // Ja to the birthday question; Nein to keeping the page as a PDF.
    const QList<Meldung::Antwort> antworten =
        fall == 3 ? QList<Meldung::Antwort>{Meldung::Antwort::ja, Meldung::Antwort::nein}
                  : QList<Meldung::Antwort>{Meldung::Antwort::nein};
    f.meldungen.antworten = antworten;

    f.klick("tippsdruck");

    const int fragen = fall == 3 ? 1 : 0;
    QTRY_COMPARE(f.meldungen.gezeigt.size(), fragen + 1);
    const Meldung::Anfrage& box = f.meldungen.gezeigt.last();
    QCOMPARE(box.text, druckertext);
    QCOMPARE(box.titel, u"Drucker nicht verfügbar"_s);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::janein);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    // Nothing else changes, and the link can be clicked again.
    QCOMPARE(f.labels(), liste(zwoelfreihen));
    QVERIFY(f.element("tippsdruck")->isVisible());
    QCOMPARE(f.pfad().linstat(), qint16(4));
    QVERIFY(f.fenster->isVisible());
    QTRY_VERIFY(!druckseite::laufenderdruck(f.fenster.get()));
    f.meldungen.antworten = antworten;
    f.klick("tippsdruck");
    QTRY_COMPARE(f.meldungen.gezeigt.size(), 2 * (fragen + 1));
    QCOMPARE(f.meldungen.gezeigt.last().titel, u"Drucker nicht verfügbar"_s);
}

void TestTipppanel::clickDuringHandOverDoesNothing() {
    Zwoelffixture f;
    QList<QByteArray> zeilen;
    for (const QString& r : zwoelfreihen)
        zeilen.append(kodiert(r));
    f.bisanzeige(datei(zeilen));
    // Not made on the birthday: each request would ask first.
    spielanlegen(u"Anna"_s, {{u"erstelldat"_s, u"04.02.2026"_s}});
    Ersatzlp lp;
    lp.anhalten();
    f.meldungen.antworten = {Meldung::Antwort::ja};

    f.klick("tippsdruck");
    QTRY_COMPARE(lp.auftraege().size(), 1);
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // The window answers; a second click asks nothing and starts no second job.
    f.meldungen.antworten = {Meldung::Antwort::ja};
    f.klick("tippsdruck");
    f.klick("tippsdruck");
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    QVERIFY(druckseite::laufenderdruck(f.fenster.get()));

    lp.freigeben();
    QTRY_VERIFY(!druckseite::laufenderdruck(f.fenster.get()));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(lp.auftraege().size(), 1);
    QCOMPARE(f.meldungen.gezeigt.size(), 1);
    // Printed once, and the link prints again afterwards.
    f.meldungen.antworten = {Meldung::Antwort::ja};
    f.klick("tippsdruck");
    QTRY_COMPARE(lp.auftraege().size(), 2);
    QTRY_VERIFY(!druckseite::laufenderdruck(f.fenster.get()));
}

void TestTipppanel::closingDuringHandOverEndsTheProgram() {
    Zwoelffixture f;
    QList<QByteArray> zeilen;
    for (const QString& r : zwoelfreihen)
        zeilen.append(kodiert(r));
    f.bisanzeige(datei(zeilen));
    spielanlegen(u"Anna"_s, {{u"erstelldat"_s, u"05.02.2026"_s}});
    Ersatzlp lp;
    lp.anhalten();
    lp.antworten(1);
    f.klick("tippsdruck");
    QTRY_COMPARE(lp.auftraege().size(), 1);
    const qint64 prozess = lp.prozess(0);
    QVERIFY(prozess > 0);

    // Esc closes the window while lp hangs: the program ends, with no box and no wait for lp.
    QTimer::singleShot(0, f.fenster.get(), [&] { QTest::keyClick(f.fenster.get(), Qt::Key_Escape); });
    // Should the program outlive its window, this ends the loop with another code.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!f.fenster->isVisible());
    QVERIFY(!druckseite::laufenderdruck(f.fenster.get()));
    QVERIFY(::kill(pid_t(prozess), 0) != 0);
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(f.meldungen.gezeigt.isEmpty());
}

FORTOLAN_TEST_MAIN(TestTipppanel)
#include "tst_tipppanel.moc"
