/*
 * Checks the print page as a hidden widget, by its labels and the pixels it paints, and as a print
 * job, by what reaches a substitute lp command. The page tests build a druck, fill it with
 * fuellen() where content matters and paint it into an image through seitenbild(). The job tests
 * call druckseite::tippreihendrucken(), which returns before lp has finished, so they let events
 * run before looking at jobs, message boxes and leftovers. The substitute lp has to be set up,
 * with its answer or its hold, before printing starts. Deadline, PATH, TMPDIR and override cursor
 * belong to the whole process and must be put back.
 */
#include "drawing/druck.h"
#include "drawing/druckuebergabe.h"
#include "drawing/druckvorgang.h"
#include "ersatzlp.h"
#include "skriptmeldung.h"
#include "widgettest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#include <csignal>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The colour fuellen() gives the labels. The pixel tests look for exactly this value, so it has to
// change together with the page.
const QColor druckfarbe(155, 172, 191);

// Twelve rows in the 18-character form, each one different.
ziehung::Tippreihen zwoelfreihen() {
    // Each number takes two places plus a comma, with a blank before single digits: 6 * 3 = 18
    // characters, so the columns line up in a fixed-width font.
    return {u" 1, 2, 3, 4, 5, 6,"_s, u" 7,14,21,28,35,42,"_s, u" 3,17,22,30,41,49,"_s,
            u"10,11,12,13,14,15,"_s, u" 2, 9,16,23,30,37,"_s, u" 5,15,25,35,45,49,"_s,
            u" 8,18,28,38,40,48,"_s, u" 4, 6, 8,10,12,14,"_s, u"20,21,22,23,24,25,"_s,
            u" 1,11,21,31,41,44,"_s, u"19,29,33,36,39,46,"_s, u"44,45,46,47,48,49,"_s};
}

// Paints through malen() into an image, so the page need not be shown. grund is what stays visible
// wherever the page does not paint, which lets a test tell page from surroundings.
QImage seitenbild(druck& seite, QSize groesse = QSize(687, 469), QColor grund = Qt::black) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(grund);
    QPainter maler(&bild);
    seite.malen(maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    maler.end();
    return bild;
}

// Counts exact matches only. Smoothed edges of letters have mixed colours and are left out, so
// callers compare with a low minimum instead of an expected number. The area is clipped to the
// image to keep pixelColor() within its bounds.
int farbpunkte(const QImage& bild, const QColor& farbe, const QRect& bereich) {
    int anzahl = 0;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            anzahl += bild.pixelColor(x, y) == farbe ? 1 : 0;
    return anzahl;
}

// The smallest rectangle holding every pixel in which the two images differ.
QRect unterschied(const QImage& a, const QImage& b) {
    // Stays empty when the images are equal. Both must have the same size, since the loops take
    // their bounds from a alone.
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

// Print pages that exist right now, and how many of them are on the screen.
struct Seitenblick {
    int seiten = 0;
    int sichtbar = 0;
};
// allWidgets() also lists hidden widgets, so a page that was built and not deleted is found even
// if it never appeared.
Seitenblick seitenansehen() {
    Seitenblick blick;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<druck*>(w)) {
            ++blick.seiten;
            blick.sichtbar += w->isVisible() ? 1 : 0;
        }
    return blick;
}

// Counts every print page shown on the screen while it lives.
class Seitenwache : public QObject {
public:
    // A filter on the application object sees the events of every object in the main thread, so
    // pages created deep inside the print code are noticed without a pointer to them.
    Seitenwache() { qApp->installEventFilter(this); }
    ~Seitenwache() override { qApp->removeEventFilter(this); }
    int gezeigt = 0;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        // Counting Show events catches a page that appeared only briefly, which a look at the
        // widgets afterwards would miss. The event is passed on, so watching changes nothing.
        if (ereignis->type() == QEvent::Show && qobject_cast<druck*>(ziel))
            ++gezeigt;
        return QObject::eventFilter(ziel, ereignis);
    }
};

} // namespace

class TestDruck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after each test and each data row, also after a failed one, so the 200 ms deadline of
    // the hanging case cannot leak into the next. A busy cursor left behind is reported here as
    // well.
    void cleanup() {
        Druckuebergabe::setzefrist(std::chrono::seconds(60));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void pageAsLaidOut();
    void labelsAsLaidOut_data();
    void labelsAsLaidOut();
    void webAddressFromSetting();
    void fillingGivesEveryLabelThePrintColour();
    void rowPaintedInItsPlace_data();
    void rowPaintedInItsPlace();
    void renderedPageShowsFooterInPrintColourOnly();
    void pageKeepsProportionsInTarget_data();
    void pageKeepsProportionsInTarget();
    void printingGivesOnePdfPage();
    void printingFailureShowsBox_data();
    void printingFailureShowsBox();
    void printSystemTakesTheFileOrRefusesIt_data();
    void printSystemTakesTheFileOrRefusesIt();
    void handOverKeepsTheWindowAnswering();
    void closingTheWindowEndsTheHandOver();
};

// A failure here keeps the other tests from running at all, so nothing is printed on a machine
// where a default printer is still visible.
void TestDruck::initTestCase() {
    // The test environment points the print system to nothing: the default printer is none.
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
}

void TestDruck::pageAsLaidOut() {
    druck seite;
    // 10305 x 7035 twips, fixed; no title bar, no task-bar entry.
    QCOMPARE(seite.size(), QSize(687, 469));
    // Equal minimum and maximum are what makes the size fixed.
    QCOMPARE(seite.minimumSize(), seite.maximumSize());
    QCOMPARE(seite.windowType(), Qt::Tool);
    QVERIFY(seite.windowFlags() & Qt::FramelessWindowHint);
    // Twelve rows plus title, web address and footer.
    QCOMPARE(seite.findChildren<QLabel*>().size(), 15);
}

// Expected geometry in pixels at 15 twips each: 840, 240, 8175 x 615 becomes 56, 16, 545 x 41.
// Font sizes go from points to pixels at 96 dpi: 24 * 96 / 72 = 32, 21.75 gives 29 and 12 gives
// 16.
void TestDruck::labelsAsLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort"); // twips / 15
    QTest::addColumn<QString>("familie");
    QTest::addColumn<int>("pixel"); // points * 96 / 72
    QTest::addColumn<bool>("kursiv");
    QTest::addColumn<bool>("zentriert");
    QTest::addColumn<QColor>("farbe");

    const QColor dunkelblau(0, 0, 128);
    const QColor lila(128, 128, 255);
    // 840, 240, 8175 x 615; Arial 24 bold italic.
    QTest::newRow("drucklbl1") << u"drucklbl1"_s << QRect(56, 16, 545, 41) << u"Arial"_s << 32 << true << true
                               << dunkelblau;
    // Left 480 and 5460; tops 1200 to 4800 in steps of 720; 4695 wide, 615 high for the first
    // row of a column and 495 for the others; Courier New 21.75 bold.
    const int oben[6] = {80, 128, 176, 224, 272, 320};
    for (int r = 1; r <= 12; ++r) {
        const QString name = u"Lbltipp"_s + QString::number(r);
        // Rows fill the left column first. Row 8 goes to the right one at x = 364, and (8 - 1) % 6
        // = 1 puts it at y = 128, beside row 2.
        const int links = r <= 6 ? 32 : 364;
        const int hoehe = (r == 1 || r == 7) ? 41 : 33;
        QTest::newRow(qPrintable(name)) << name << QRect(links, oben[(r - 1) % 6], 313, hoehe)
                                        << u"Courier New"_s << 29 << false << false << lila;
    }
    // 1680, 5520, 6975 x 615; Arial 24 bold italic.
    QTest::newRow("drucklbl2") << u"drucklbl2"_s << QRect(112, 368, 465, 41) << u"Arial"_s << 32 << true
                               << true << dunkelblau;
    // 600, 6360, 9375 x 255; Arial 12 bold.
    QTest::newRow("Lblermitteltam") << u"Lblermitteltam"_s << QRect(40, 424, 625, 17) << u"Arial"_s << 16
                                    << false << false << dunkelblau;
}

void TestDruck::labelsAsLaidOut() {
    QFETCH(QString, name);
    QFETCH(QRect, ort);
    QFETCH(QString, familie);
    QFETCH(int, pixel);
    QFETCH(bool, kursiv);
    QFETCH(bool, zentriert);
    QFETCH(QColor, farbe);

    // Left unfilled on purpose: fuellen() would replace the design colours expected here with the
    // print colour.
    druck seite;
    auto* l = seite.findChild<QLabel*>(name);
    QVERIFY(l);
    QCOMPARE(l->geometry(), ort);
    QCOMPARE(l->font().family(), familie);
    QCOMPARE(l->font().pixelSize(), pixel);
    QVERIFY(l->font().bold());
    QCOMPARE(l->font().italic(), kursiv);
    QCOMPARE(bool(l->alignment() & Qt::AlignHCenter), zentriert);
    // A label that filled its background would cover the star chart behind it.
    QVERIFY(!l->autoFillBackground());
    QCOMPARE(l->palette().color(QPalette::WindowText), farbe);
}

// Without the setting the page still shows some address, and in neither case a scheme. The first
// page is built before the setting is written, so it shows the default.
void TestDruck::webAddressFromSetting() {
    druck vorher;
    QCOMPARE(vorher.drucklbl1->text(), u"Die persönlichen Tippreihen"_s);
    QCOMPARE(vorher.Lblermitteltam->text(), u"Ermittelt am:"_s);
    QVERIFY(!vorher.drucklbl2->text().isEmpty());
    QVERIFY(!vorher.drucklbl2->text().contains(u"://"_s));

    QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope, u"Fortolan"_s, u"Fortolan"_s);
    einstellungen.setValue(u"Produkt/Webadresse"_s, u"https://lotto.example.org"_s);
    // Writes the value out before the next page is built, so that another QSettings object can
    // read it.
    einstellungen.sync();
    druck seite;
    // Removed before the comparison, because a failing QCOMPARE leaves the function at once and
    // the setting would stay for later tests. It also shows that the page keeps the address it was
    // built with.
    einstellungen.remove(u"Produkt"_s);
    einstellungen.sync();
    QCOMPARE(seite.drucklbl2->text(), u"lotto.example.org"_s);
}

void TestDruck::fillingGivesEveryLabelThePrintColour() {
    druck seite;
    seite.fuellen(zwoelfreihen(), u"Anna"_s);
    const ziehung::Tippreihen reihen = zwoelfreihen();
    for (int r = 0; r < 12; ++r) {
        QCOMPARE(seite.Lbltipp[r]->text(), reihen[r]);
        QCOMPARE(seite.Lbltipp[r]->palette().color(QPalette::WindowText), druckfarbe);
    }
    QCOMPARE(seite.Lblermitteltam->text(), u"Tippreihen aus dem Spiel: Anna"_s);
    QCOMPARE(seite.drucklbl1->text(), u"Die persönlichen Tippreihen"_s);
    // Goes over the labels found in the widget tree instead of a list of names, so a label added
    // later without the print colour fails here.
    for (QLabel* l : seite.findChildren<QLabel*>())
        QCOMPARE(l->palette().color(QPalette::WindowText), druckfarbe);
    QVERIFY(!seite.isVisible());
}

void TestDruck::rowPaintedInItsPlace_data() {
    QTest::addColumn<int>("reihe");
    QTest::addColumn<QRect>("ort");
    // Rows 1 to 6 in the left column, 7 to 12 in the right one; 720 twips apart.
    const int oben[6] = {80, 128, 176, 224, 272, 320};
    for (int r = 1; r <= 12; ++r) {
        const int links = r <= 6 ? 32 : 364;
        const int hoehe = (r == 1 || r == 7) ? 41 : 33;
        QTest::addRow("row %d", r) << r << QRect(links, oben[(r - 1) % 6], 313, hoehe);
    }
}

// Paints two pages that differ in a single row; the pixels that differ are then exactly what this
// row adds, whatever the background looks like.
void TestDruck::rowPaintedInItsPlace() {
    QFETCH(int, reihe);
    QFETCH(QRect, ort);

    druck leer;
    // The footer name is the same on both pages, otherwise the footer would show up in the
    // difference too.
    leer.fuellen({}, u"Anna"_s);
    druck eine;
    ziehung::Tippreihen reihen;
    reihen[reihe - 1] = u"44,45,46,47,48,49,"_s;
    eine.fuellen(reihen, u"Anna"_s);

    const QImage ohne = seitenbild(leer);
    const QImage mit = seitenbild(eine);
    const QRect gemalt = unterschied(ohne, mit);
    QVERIFY(!gemalt.isEmpty());
    // Checked against the label's own rectangle, so text spilling into a neighbouring row or
    // column fails, and the message names the area painted.
    QVERIFY2(ort.contains(gemalt), qPrintable(u"painted at %1,%2 %3x%4"_s.arg(gemalt.x())
                                                  .arg(gemalt.y())
                                                  .arg(gemalt.width())
                                                  .arg(gemalt.height())));
    // The whole 18 characters, not a cut-off start.
    QVERIFY(gemalt.width() > 250);
    QVERIFY(farbpunkte(mit, druckfarbe, ort) > 100);
}

void TestDruck::renderedPageShowsFooterInPrintColourOnly() {
    druck seite;
    seite.fuellen(zwoelfreihen(), u"Anna"_s);
    const QImage bild = seitenbild(seite);
    QVERIFY(!seite.isVisible());

    QCOMPARE(seite.Lblermitteltam->text(), u"Tippreihen aus dem Spiel: Anna"_s);
    // Footer, title, web address and each row show in the print colour.
    QVERIFY(farbpunkte(bild, druckfarbe, QRect(40, 424, 625, 17)) > 50);
    QVERIFY(farbpunkte(bild, druckfarbe, QRect(56, 16, 545, 41)) > 100);
    QVERIFY(farbpunkte(bild, druckfarbe, QRect(112, 368, 465, 41)) > 100);
    // The design colours never reach the page.
    QCOMPARE(farbpunkte(bild, QColor(0, 0, 128), bild.rect()), 0);
    // Title, web address, rows and footer change colour together; a single pixel in a design
    // colour means that a label was missed.
    QCOMPARE(farbpunkte(bild, QColor(128, 128, 255), bild.rect()), 0);
    // The star chart behind: dark blue, not the black the image was filled with.
    const QColor ecke = bild.pixelColor(3, 465);
    QVERIFY(ecke.blue() > ecke.red() && ecke.blue() > 30 && ecke.lightness() < 100);

    // The footer's words are painted where the footer is.
    druck ohnefuss;
    // The same page with an empty footer: the difference between the two images is the footer text
    // alone. That it lies within the label and is wider than 150 pixels shows the words there and
    // not cut short.
    ohnefuss.fuellen(zwoelfreihen(), u"Anna"_s);
    ohnefuss.Lblermitteltam->clear();
    const QRect fuss = unterschied(bild, seitenbild(ohnefuss));
    QVERIFY(QRect(40, 424, 625, 17).contains(fuss));
    QVERIFY(fuss.width() > 150);
}

// The smaller of the two ratios sets the scale, and the space left over is split evenly. For 1374
// x 1138 the ratios are 2 and 2.43, so the page becomes 1374 x 938 and the remaining 200 pixels
// leave 100 above and 100 below.
void TestDruck::pageKeepsProportionsInTarget_data() {
    QTest::addColumn<QSize>("ziel");
    QTest::addColumn<QRect>("seite");
    QTest::newRow("same size") << QSize(687, 469) << QRect(0, 0, 687, 469);
    QTest::newRow("twice, taller target") << QSize(1374, 1138) << QRect(0, 100, 1374, 938);
    QTest::newRow("once, wider target") << QSize(887, 469) << QRect(100, 0, 687, 469);
    QTest::newRow("three times") << QSize(2061, 1407) << QRect(0, 0, 2061, 1407);
}

void TestDruck::pageKeepsProportionsInTarget() {
    QFETCH(QSize, ziel);
    QFETCH(QRect, seite);
    druck d;
    d.fuellen(zwoelfreihen(), u"Anna"_s);
    // Pure green appears nowhere on the page: what stays green lies outside it.
    const QImage bild = seitenbild(d, ziel, QColor(0, 255, 0));
    QRect bemalt;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != QColor(0, 255, 0))
                bemalt |= QRect(x, y, 1, 1);
    // Compares the bounding box of everything painted, so a page one pixel too large, too small or
    // shifted fails.
    QCOMPARE(bemalt, seite);
}

void TestDruck::printingGivesOnePdfPage() {
    Skriptmeldung meldungen;
    Ersatzlp lp;
    Seitenwache wache;

    // The result says that the hand-over began, not that lp has finished; its end is waited for
    // below.
    QCOMPARE(druckseite::tippreihendrucken(zwoelfreihen(), u"Anna"_s, nullptr),
             druckseite::Druckstart::uebergeben);
    // The page was never on the screen and is gone once it is in the file.
    QCOMPARE(wache.gezeigt, 0);
    // Looked at before events run again: the page must be gone by the time the call returns.
    QCOMPARE(seitenansehen().seiten, 0);
    QTRY_VERIFY(!druckseite::laufenderdruck(nullptr));
    QVERIFY(meldungen.gezeigt.isEmpty());

    QCOMPARE(lp.auftraege().size(), 1);
    const QByteArray inhalt = lp.datei(0);
    QVERIFY(inhalt.startsWith("%PDF"));
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot break the
    // text search.
    const QString text = QString::fromLatin1(inhalt);
    // The look-ahead keeps /Type /Pages, the node that holds the page tree, from being counted as
    // a page.
    QCOMPARE(text.count(QRegularExpression(u"/Type\\s*/Page(?![s\\w])"_s)), 1);
    // Text goes to the printer as text; the only picture is the star chart at its own size.
    QVERIFY(text.contains(u"/BaseFont"_s));
    const QRegularExpression breite(u"/Width\\s+(\\d+)"_s);
    // 687 is the page width in pixels. A wider picture would mean that the page, or the chart, had
    // been turned into an image at printer resolution.
    for (const QRegularExpressionMatch& bild : breite.globalMatch(text))
        QVERIFY2(bild.captured(1).toInt() <= 687, qPrintable(bild.captured(0)));
}

void TestDruck::printingFailureShowsBox_data() {
    QTest::addColumn<bool>("voll");
    QTest::newRow("no default printer") << false;
    QTest::newRow("no room for the page's file") << true;
}

// The same box has to appear for failures at two different points. With a full disk the page's
// file cannot be written and the call itself returns fehlgeschlagen; with lp answering 1 the call
// returns uebergeben and the failure comes later, while events run.
void TestDruck::printingFailureShowsBox() {
    QFETCH(bool, voll);
    if (voll && !Kleinplatte::bereit())
        QSKIP("no private mount namespace here");
    Skriptmeldung meldungen;
    Seitenwache wache;
    // The print system knows no default destination.
    Ersatzlp lp;
    lp.antworten(1);
    // The folder of temporary files full.
    std::optional<Kleinplatte> platte;
    const QByteArray tmp = qgetenv("TMPDIR");
    if (voll) {
        platte.emplace(testheim() + u"/voll"_s, 64 * 1024);
        QVERIFY(platte->eingehaengt());
        QVERIFY(platte->fuellen());
        qputenv("TMPDIR", QFile::encodeName(platte->ordner()));
    }
    // Listed after filling, so whatever fills the disk is part of the list and the final
    // comparison reacts to leftovers of the print alone.
    const QStringList vorher = voll ? QDir(platte->ordner()).entryList(QDir::Files) : QStringList();

    const auto start = druckseite::tippreihendrucken(zwoelfreihen(), u"Anna"_s, nullptr);
    // Restored before the first check, since a failing one returns at once and later tests would
    // go on using the full disk.
    qputenv("TMPDIR", tmp);
    QCOMPARE(start, voll ? druckseite::Druckstart::fehlgeschlagen : druckseite::Druckstart::uebergeben);
    QTRY_COMPARE(meldungen.gezeigt.size(), 1);
    QVERIFY(!druckseite::laufenderdruck(nullptr));
    const Meldung::Anfrage& box = meldungen.gezeigt.first();
    QCOMPARE(box.text, u"Der ausgewählte Drucker konnte nicht gefunden werden.\r"
                       u"Der Druck erfolgt immer auf den Standarddrucker.\r"
                       u"Bitte prüfen Sie, ob der Drucker am Rechner angeschlossen ist,\r"
                       u"bzw. er als Netzwerkdrucker online ist.\r"
                       u"Möchten Sie die Seite stattdessen als PDF speichern?"_s);
    QCOMPARE(box.symbol, Meldung::Symbol::fehler);
    QCOMPARE(box.knoepfe, Meldung::Knoepfe::janein);
    QCOMPARE(box.titel, u"Drucker nicht verfügbar"_s);
    // A page that could not be written goes to no print system.
    QCOMPARE(lp.auftraege().size(), voll ? 0 : 1);
    QCOMPARE(wache.gezeigt, 0);
    QCOMPARE(seitenansehen().seiten, 0);
    // Nor is the part of it that was written left behind.
    if (voll)
        QCOMPARE(QDir(platte->ordner()).entryList(QDir::Files), vorher);
}

void TestDruck::printSystemTakesTheFileOrRefusesIt_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<bool>("gedruckt");
    QTest::newRow("lp takes the job") << u"angenommen"_s << true;
    QTest::newRow("lp refuses the job") << u"abgelehnt"_s << false;
    QTest::newRow("no lp on the machine") << u"ohne lp"_s << false;
    QTest::newRow("lp does not end by the deadline") << u"haengt"_s << false;
}

// Takes a job through four outcomes of lp. The call returns uebergeben in each of them, so a
// missing, refusing or hanging lp becomes known through the box and the beendet signal.
void TestDruck::printSystemTakesTheFileOrRefusesIt() {
    QFETCH(QString, fall);
    QFETCH(bool, gedruckt);
    Skriptmeldung meldungen;
    std::optional<Ersatzlp> lp;
    const QByteArray pfad = qgetenv("PATH");
    if (fall == u"ohne lp"_s)
        qputenv("PATH", QFile::encodeName(testheim() + u"/leer"_s));
    else
        lp.emplace();
    if (fall == u"abgelehnt"_s)
        lp->antworten(1);
    if (fall == u"haengt"_s) {
        lp->anhalten();
        // Far below the 60 seconds that cleanup() sets, because QTRY_VERIFY below gives up after 5
        // seconds by default.
        Druckuebergabe::setzefrist(std::chrono::milliseconds(200));
    }
    ziehung::Tippreihen reihen;
    reihen.fill(u" 3,17,22,30,41,49,"_s);
    QList<bool> beendet;
    const auto start = druckseite::tippreihendrucken(reihen, u"Anna"_s, nullptr);
    QCOMPARE(start, druckseite::Druckstart::uebergeben);
    // May already be null when the hand-over ended within the call; the signal is then not
    // checked. Otherwise the connection is in time, as no events run between the start and this
    // point.
    Druckvorgang* vorgang = druckseite::laufenderdruck(nullptr);
    if (vorgang)
        connect(vorgang, &Druckvorgang::beendet, this, [&](bool ok) { beendet.append(ok); });
    QTRY_VERIFY(!druckseite::laufenderdruck(nullptr));
    qputenv("PATH", pfad);

    QCOMPARE(meldungen.gezeigt.size(), gedruckt ? 0 : 1);
    if (!gedruckt)
        QCOMPARE(meldungen.gezeigt.first().titel, u"Drucker nicht verfügbar"_s);
    if (vorgang)
        QCOMPARE(beendet, QList<bool>{gedruckt});
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(seitenansehen().seiten, 0);
    if (!lp)
        return;
    // One job for the default destination, of one page, titled; its file is gone afterwards.
    const QList<QStringList> auftraege = lp->auftraege();
    QCOMPARE(auftraege.size(), 1);
    const QStringList& argumente = auftraege.first();
    // No destination is named, which leaves the choice to the print system's default. The "--"
    // ends the options, so the file name after it cannot be taken for one.
    QCOMPARE(argumente.mid(0, 3), (QStringList{u"-t"_s, u"Fortolan"_s, u"--"_s}));
    QCOMPARE(argumente.size(), 4);
    // The file is gone, yet datei(0) below still returns its content: the substitute lp has kept
    // what it was given.
    QVERIFY(!QFile::exists(argumente.last()));
    const QString text = QString::fromLatin1(lp->datei(0));
    QVERIFY(text.startsWith(u"%PDF"_s));
    QCOMPARE(text.count(QRegularExpression(u"/Type\\s*/Page(?![s\\w])"_s)), 1);
    lp->freigeben();
}

void TestDruck::handOverKeepsTheWindowAnswering() {
    Skriptmeldung meldungen;
    Ersatzlp lp;
    // Held before the print starts, so the hand-over is certain to be still running during the
    // checks that follow.
    lp.anhalten();
    QWidget fenster;
    fenster.show();

    QCOMPARE(druckseite::tippreihendrucken(zwoelfreihen(), u"Anna"_s, &fenster),
             druckseite::Druckstart::uebergeben);
    // lp holds the job; meanwhile events are handled and the cursor says it is busy.
    QTRY_COMPARE(lp.auftraege().size(), 1);
    bool behandelt = false;
    // A timer with 0 ms fires on the next turn of the event loop; it would stay unfired if the
    // hand-over blocked the window.
    QTimer::singleShot(0, &fenster, [&] { behandelt = true; });
    QTRY_VERIFY(behandelt);
    // The running print is looked up by its window, the same pointer that was given to
    // tippreihendrucken().
    QVERIFY(druckseite::laufenderdruck(&fenster));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // A second request meanwhile does nothing: no second page, no second job.
    QCOMPARE(druckseite::tippreihendrucken(zwoelfreihen(), u"Anna"_s, &fenster),
             druckseite::Druckstart::besetzt);
    // The page is not needed while lp works on the file, so none exists even though the job is
    // still open.
    QCOMPARE(seitenansehen().seiten, 0);

    lp.freigeben();
    QTRY_VERIFY(!druckseite::laufenderdruck(&fenster));
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(meldungen.gezeigt.isEmpty());
    QCOMPARE(lp.auftraege().size(), 1);
}

void TestDruck::closingTheWindowEndsTheHandOver() {
    Skriptmeldung meldungen;
    Ersatzlp lp;
    lp.anhalten();
    // A failure answer would normally bring up the box. Setting it here makes the empty message
    // list at the end mean something: closing the window must suppress the box.
    lp.antworten(1);
    QWidget fenster;
    fenster.show();
    QCOMPARE(druckseite::tippreihendrucken(zwoelfreihen(), u"Anna"_s, &fenster),
             druckseite::Druckstart::uebergeben);
    QTRY_COMPARE(lp.auftraege().size(), 1);
    const QString datei = lp.auftraege().first().last();
    const qint64 prozess = lp.prozess(0);
    // Needed before kill(): process number 0 would address the whole process group of the test.
    QVERIFY(prozess > 0);
    // Signal 0 delivers nothing and only asks whether the process exists, which proves that lp was
    // running before the window closed.
    QCOMPARE(::kill(pid_t(prozess), 0), 0);

    // The checks after this use QVERIFY without waiting, so the whole clean-up has to be done by
    // the time close() returns. The window object itself lives on, so its address can still be
    // used for the lookup.
    fenster.close();

    // Ended at once: lp is gone, no box over a window that is gone, the cursor back, the file removed.
    QVERIFY(!druckseite::laufenderdruck(&fenster));
    // A process that has ended but has not been waited for still answers signal 0, so lp must have
    // been both stopped and reaped.
    QVERIFY(::kill(pid_t(prozess), 0) != 0);
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!QFile::exists(datei));
    QVERIFY(meldungen.gezeigt.isEmpty());
}

FORTOLAN_PLATTEN_WIDGETTEST_MAIN(TestDruck)
#include "tst_druck.moc"
