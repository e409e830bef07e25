// The pictures at a device pixel ratio other than 1 (QT_SCALE_FACTOR, a HiDPI screen): each is
// painted at that ratio, pixel for pixel as a rendering at that ratio, never a picture of
// ratio 1 made larger. Built once for each ratio; FORTOLAN_SKALA is the ratio.

#include "basis/bilder.h"
#include "basis/sternkarte.h"
#include "basis/svgmalen.h"
#include "fensterfixture.h"
#include "pruefen/frmvergleich.h"
#include "store/frmneuspiel.h"
#include "window/geb.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

const qreal faktor = FORTOLAN_SKALA;

// The main window's client area: 18.44 x 12.51 cm at 96 pixels per inch.
const QSize fenstergroesse(697, 473);
// Where the introduction lies on it: beneath the cover, 3.53, 2.22, 11.46 x 8.33 cm.
const QRect einfuehrungsfeld(133, 84, 434, 315);

QImage vergleichbar(QImage bild) {
    bild = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(1.0);
    return bild;
}

// The device pixels of a grab that a logical rectangle of a window covers: Qt lays its
// corner on the nearest device pixel.
QRect geraetefeld(const QRect& feld, qreal verhaeltnis = faktor) {
    return QRect(QPoint(qRound(feld.x() * verhaeltnis), qRound(feld.y() * verhaeltnis)),
                 feld.size() * verhaeltnis);
}

QImage teil(const QImage& bild, const QRect& feld) {
    return vergleichbar(bild.copy(geraetefeld(feld, bild.devicePixelRatio())));
}

// The star chart of that size rendered at the ratio.
QImage karte(QSize groesse, qreal verhaeltnis = faktor) {
    QImage bild(groesse * verhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    QPainter p(&bild);
    sternkarte::malen(p, groesse);
    p.end();
    return bild;
}

// An SVG picture rendered at the ratio on a transparent picture of its own, laid into the
// top-left corner of a transparent box.
QImage svgbild(const QString& name, QSize groesse, QSize kasten, bool strecken, qreal verhaeltnis = faktor) {
    const auto leer = [verhaeltnis](QSize g) {
        QImage bild(g * verhaeltnis, QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(verhaeltnis);
        bild.fill(Qt::transparent);
        return bild;
    };
    QImage figur = leer(groesse);
    QPainter p(&figur);
    svgmalen::malen(p, u":/bilder/"_s + name + u".svg"_s, groesse, strecken);
    p.end();
    QImage bild = leer(kasten);
    p.begin(&bild);
    p.drawImage(0, 0, figur);
    p.end();
    return bild;
}

// What a picture of ratio 1 made larger would look like, both ways Qt enlarges one.
QList<QImage> vergroessert(const QImage& bild, QSize groesse) {
    return {vergleichbar(bild.scaled(groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation)),
            vergleichbar(bild.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))};
}

int abweichungen(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int anders = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            anders += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return anders;
}

// A picture over what lies beneath it, as the window composes them.
QImage darueber(QImage unten, const QImage& bild) {
    unten = vergleichbar(unten);
    QPainter p(&unten);
    p.drawImage(0, 0, vergleichbar(bild));
    p.end();
    return unten;
}

// The window as the screen shows it, at the ratio.
QImage aufnahme(QWidget& w) {
    const QImage bild = w.grab().toImage();
    if (bild.devicePixelRatio() != faktor || bild.size() != w.size() * faktor)
        qFatal("grab of %s not at the ratio", qPrintable(w.objectName()));
    return bild;
}

} // namespace

class TestSkalen : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void screenHasTheRatio();
    void windowChart();
    void introduction();
    void cover();
    void itemPictures_data();
    void itemPictures();
    void dialogBackgroundsAndLettering_data();
    void dialogBackgroundsAndLettering();
    void handCursor();
    void picturesFollowTheScreen();
};

void TestSkalen::screenHasTheRatio() {
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), faktor);
    Fensterfixture f;
    QVERIFY(f.laden());
    QCOMPARE(f.fenster->devicePixelRatioF(), faktor);
}

void TestSkalen::windowChart() {
    Fensterfixture f;
    QVERIFY(f.laden());
    const QImage bild = aufnahme(*f.fenster);
    // A strip along the top where nothing lies on the chart, and one along the right edge
    // down to the last device pixel: each pixel as rendered at the ratio.
    const QImage erwartet = karte(fenstergroesse);
    for (const QRect& streifen : {QRect(10, 4, 670, 40), QRect(680, 4, 12, 240)})
        QCOMPARE(abweichungen(teil(bild, streifen), teil(erwartet, streifen)), 0);
    // The chart of ratio 1 made larger is not that.
    const QImage einfach = sternkarte::bild(fenstergroesse);
    for (const QImage& weich : vergroessert(einfach, fenstergroesse * faktor))
        QVERIFY(abweichungen(teil(bild, QRect(10, 4, 670, 40)),
                             weich.copy(geraetefeld(QRect(10, 4, 670, 40)))) > 1000);
}

void TestSkalen::introduction() {
    Fensterfixture f;
    QVERIFY(f.laden());
    const QImage bild = teil(aufnahme(*f.fenster), einfuehrungsfeld);
    const QImage unten = teil(karte(fenstergroesse), einfuehrungsfeld);

    // Where the introduction's letters lie at ratio 1, with a margin of two pixels.
    const QImage einfach = vergleichbar(bilder::einfuehrung(1.0).toImage());
    const QImage einfachunten = vergleichbar(sternkarte::bild(fenstergroesse).copy(einfuehrungsfeld));
    QCOMPARE(einfach.size(), einfuehrungsfeld.size());
    QImage schrift(einfach.size(), QImage::Format_Mono);
    schrift.fill(0);
    int buchstaben = 0;
    for (int y = 0; y < einfach.height(); ++y) {
        for (int x = 0; x < einfach.width(); ++x) {
            if (einfach.pixel(x, y) == einfachunten.pixel(x, y))
                continue;
            ++buchstaben;
            for (int j = std::max(0, y - 2); j <= std::min(einfach.height() - 1, y + 2); ++j)
                for (int i = std::max(0, x - 2); i <= std::min(einfach.width() - 1, x + 2); ++i)
                    schrift.setPixel(i, j, 1);
        }
    }
    QVERIFY(buchstaben > 1000);

    // Around the letters the chart at the ratio, lined up with the chart around the field;
    // the letters there, as many device pixels as the ratio gives them.
    int frei = 0, freianders = 0, geschrieben = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QPoint logisch(std::min(einfach.width() - 1, int(x / faktor)),
                                 std::min(einfach.height() - 1, int(y / faktor)));
            const bool anders = bild.pixel(x, y) != unten.pixel(x, y);
            if (schrift.pixelIndex(logisch) == 0) {
                ++frei;
                freianders += anders ? 1 : 0;
            } else {
                geschrieben += anders ? 1 : 0;
            }
        }
    }
    QVERIFY(frei > bild.width() * bild.height() / 2);
    QCOMPARE(freianders, 0);
    QVERIFY2(geschrieben > buchstaben * faktor * faktor / 2, qPrintable(QString::number(geschrieben)));
    // Not the introduction of ratio 1 made larger.
    for (const QImage& weich : vergroessert(einfach, bild.size()))
        QVERIFY(abweichungen(bild, weich) > buchstaben);
}

void TestSkalen::cover() {
    Fensterfixture f;
    QVERIFY(f.laden());
    f.klick("lblstart_klick");
    auto* deckel = f.element<QLabel>("startpicdeckel");
    QVERIFY(deckel->isVisible());
    QCOMPARE(deckel->pixmap().devicePixelRatio(), faktor);
    const QRect ort = deckel->geometry();
    QCOMPARE(ort, einfuehrungsfeld);
    const QImage bild = teil(aufnahme(*f.fenster), ort);
    const QImage unten = teil(karte(fenstergroesse), ort);
    // A black ellipse on the chart: in its corners the chart beneath it, pixel for pixel at
    // the ratio, so its edges do not show (on the screen the Spiel item lies over its
    // top-left corner).
    const QImage bild0 = vergleichbar(deckel->pixmap().toImage());
    QCOMPARE(bild0.size(), bild.size());
    const QSize ecke = QSize(24, 24) * faktor;
    const QPoint ecken[]{QPoint(0, 0), QPoint(bild.width() - ecke.width(), 0),
                         QPoint(0, bild.height() - ecke.height()),
                         QPoint(bild.width() - ecke.width(), bild.height() - ecke.height())};
    for (const QPoint& punkt : ecken) {
        const QRect feld(punkt, ecke);
        QCOMPARE(abweichungen(bild0.copy(feld), unten.copy(feld)), 0);
        if (punkt != QPoint(0, 0))
            QCOMPARE(abweichungen(bild.copy(feld), unten.copy(feld)), 0);
    }
    QCOMPARE(QColor(bild.pixel(bild.rect().center())), QColor(Qt::black));
}

void TestSkalen::itemPictures_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QSize>("kasten");
    QTest::addColumn<int>("frei");
    QTest::addColumn<bool>("strecken");
    // The pictures' boxes of the menu path, the figure above the caption's top.
    QTest::newRow("Start") << u"lblstart_klick"_s << u"stier"_s << QSize(71, 71) << 40 << false;
    QTest::newRow("Spiel") << u"lblopt_klick"_s << u"waage"_s << QSize(71, 71) << 48 << false;
    QTest::newRow("Daten") << u"lblpersdaten_klick"_s << u"loewe"_s << QSize(71, 71) << 48 << false;
    QTest::newRow("Ziehung") << u"lblziehung_klick"_s << u"wassermann"_s << QSize(71, 85) << 64 << false;
    QTest::newRow("Die Zwölf") << u"lbltipps_klick"_s << u"haende"_s << QSize(100, 95) << 72 << true;
    QTest::newRow("Ende") << u"lblende"_s << u"jungfrau"_s << QSize(62, 113) << 88 << false;
    QTest::newRow("über Fortolan") << u"lblimpress"_s << u"schriftzug"_s << QSize(153, 57) << 32 << false;
}

void TestSkalen::itemPictures() {
    QFETCH(QString, label);
    QFETCH(QString, svg);
    QFETCH(QSize, kasten);
    QFETCH(int, frei);
    QFETCH(bool, strecken);
    Fensterfixture f;
    QVERIFY(f.laden());
    auto* punkt = f.element<QLabel>(label.toUtf8().constData());
    QCOMPARE(punkt->size(), kasten);
    // The items further along the path as the path reveals them.
    punkt->show();
    const QImage erwartet = svgbild(svg, QSize(kasten.width(), frei), kasten, strecken);
    QCOMPARE(punkt->pixmap().devicePixelRatio(), faktor);
    QCOMPARE(abweichungen(vergleichbar(punkt->pixmap().toImage()), vergleichbar(erwartet)), 0);

    // On the screen: the figure over what lies beneath it, pixel for pixel.
    const QRect figur(punkt->pos(), QSize(kasten.width(), frei));
    const QImage mit = teil(aufnahme(*f.fenster), figur);
    punkt->hide();
    const QImage ohne = teil(aufnahme(*f.fenster), figur);
    punkt->show();
    const QImage figurerwartet = vergleichbar(erwartet).copy(QRect(QPoint(0, 0), mit.size()));
    QCOMPARE(abweichungen(mit, darueber(ohne, figurerwartet)), 0);
    // A picture of ratio 1 made larger would not be that.
    const QImage einfach =
        svgbild(svg, QSize(kasten.width(), frei), QSize(kasten.width(), frei), strecken, 1.0);
    for (const QImage& weich : vergroessert(einfach, mit.size()))
        QVERIFY(abweichungen(mit, darueber(ohne, weich)) > mit.width() * mit.height() / 50);
}

void TestSkalen::dialogBackgroundsAndLettering_data() {
    QTest::addColumn<QString>("fenster");
    QTest::newRow("hint window") << u"geb"_s;
    QTest::newRow("new-game dialog") << u"frmneuspiel"_s;
    QTest::newRow("comparison window") << u"frmvergleich"_s;
}

void TestSkalen::dialogBackgroundsAndLettering() {
    QFETCH(QString, fenster);
    Fensterfixture f;
    QVERIFY(f.laden());
    std::unique_ptr<QWidget> eigenes;
    QWidget* w = nullptr;
    if (fenster == u"geb"_s) {
        f.fenster->hinweiszeigen(6);
        w = f.fenster->hinweisfenster();
    } else {
        if (fenster == u"frmneuspiel"_s)
            eigenes = std::make_unique<frmneuspiel>(f.fenster.get());
        else
            eigenes = std::make_unique<frmvergleich>(f.fenster.get());
        w = eigenes.get();
        w->show();
    }
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->devicePixelRatioF(), faktor);
    const QImage bild = aufnahme(*w);
    // The background: in its top-right corner, inside the border, the chart at the ratio.
    const QRect ecke(w->width() - 30, 2, 26, 6);
    QCOMPARE(abweichungen(teil(bild, ecke), teil(karte(w->size()), ecke)), 0);

    // The product's name in grey script, 4.05 x 1.51 cm, where there is one.
    auto* schriftzug = w->findChild<QLabel*>(u"lblimpress"_s);
    if (fenster == u"frmvergleich"_s) {
        QVERIFY(!schriftzug);
        return;
    }
    QVERIFY(schriftzug);
    QCOMPARE(schriftzug->size(), QSize(153, 57));
    QCOMPARE(schriftzug->pixmap().devicePixelRatio(), faktor);
    const QImage erwartet = svgbild(u"schriftzug"_s, QSize(153, 57), QSize(153, 57), false);
    QCOMPARE(abweichungen(vergleichbar(schriftzug->pixmap().toImage()), vergleichbar(erwartet)), 0);
}

void TestSkalen::handCursor() {
    Fensterfixture f;
    QVERIFY(f.laden());
    const QCursor zeiger = f.element("lblstart_klick")->cursor();
    QCOMPARE(zeiger.shape(), Qt::BitmapCursor);
    // 32 x 32, its hot spot at the fingertip, in logical pixels.
    QCOMPARE(zeiger.pixmap().devicePixelRatio(), faktor);
    QCOMPARE(zeiger.hotSpot(), QPoint(12, 1));
    const QImage erwartet = svgbild(u"hand"_s, QSize(32, 32), QSize(32, 32), false);
    QCOMPARE(abweichungen(vergleichbar(zeiger.pixmap().toImage()), vergleichbar(erwartet)), 0);
}

void TestSkalen::picturesFollowTheScreen() {
    // A second screen of twice the ratio beside the first.
    const QList<QScreen*> schirme = QGuiApplication::screens();
    QCOMPARE(schirme.size(), 2);
    const qreal doppelt = schirme[1]->devicePixelRatio();
    QCOMPARE(doppelt, 2 * faktor);
    Fensterfixture f;
    QVERIFY(f.laden());
    auto* punkt = f.element<QLabel>("lblstart_klick");
    QCOMPARE(punkt->pixmap().devicePixelRatio(), faktor);

    f.fenster->move(schirme[1]->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(f.fenster->devicePixelRatioF(), doppelt);
    const QImage bild = f.fenster->grab().toImage();
    QCOMPARE(bild.devicePixelRatio(), doppelt);
    // The chart, the introduction and the item's figure made anew at the new ratio.
    const QRect streifen(10, 4, 670, 40);
    QCOMPARE(abweichungen(teil(bild, streifen), teil(karte(fenstergroesse, doppelt), streifen)), 0);
    const QRect ohnetext(einfuehrungsfeld.topLeft() + QPoint(4, 4), QSize(30, 8));
    QCOMPARE(abweichungen(teil(bild, ohnetext), teil(karte(fenstergroesse, doppelt), ohnetext)), 0);
    QCOMPARE(punkt->pixmap().devicePixelRatio(), doppelt);
    QCOMPARE(abweichungen(vergleichbar(punkt->pixmap().toImage()),
                          vergleichbar(svgbild(u"stier"_s, QSize(71, 40), QSize(71, 71), false, doppelt))),
             0);
}

// The ratio is set before the application exists, as a desktop sets it.
int main(int argc, char** argv) {
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(faktor));
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FORTOLAN_SCHIRME);
    return widgettestausfuehren<TestSkalen>(argc, argv);
}

#include "tst_skalen.moc"
