#include "basis/bilder.h"
#include "basis/sternkarte.h"
#include "basis/svgmalen.h"
#include "fensterfixture.h"
#include "window/geb.h"

#include <QLabel>
#include <QPainter>
#include <QResource>

using namespace Qt::StringLiterals;

namespace {

// The main window's client area: 18.44 x 12.51 cm at 96 pixels per inch.
const QSize fenstergroesse(697, 473);

QImage rgb(const QImage& bild) {
    return bild.convertToFormat(QImage::Format_RGB32);
}

// The star chart of the window's size as the program painted it at every start.
QImage gemaltekarte() {
    QPixmap karte(fenstergroesse);
    QPainter p(&karte);
    sternkarte::malen(p, fenstergroesse);
    p.end();
    return rgb(karte.toImage());
}

// An SVG picture as the program painted it at every start: on a transparent pixmap.
QImage gemaltessvg(const QString& name, QSize groesse) {
    QPixmap bild(groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    svgmalen::malen(p, u":/bilder/"_s + name + u".svg"_s, groesse, false);
    p.end();
    return bild.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The pictures are made when they are first needed, and look as they did when they were
// made at start.
class TestBilder : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void builtInChartIsThePaintedOne();
    void builtInIntroductionIsThePaintedOne();
    void picturesAreMadeWhenFirstShown();
    void startPicturesAreBuiltInAsPainted_data();
    void startPicturesAreBuiltInAsPainted();
    void iconIsMadeWhenAskedFor();
};

void TestBilder::builtInChartIsThePaintedOne() {
    QCOMPARE(sternkarte::fenstergroesse(), fenstergroesse);
    const QImage eingebaut = bilder::fenstersternkarte();
    QCOMPARE(eingebaut.size(), fenstergroesse);
    QCOMPARE(eingebaut.devicePixelRatio(), 1.0);
    QCOMPARE(rgb(eingebaut), gemaltekarte());
    // Its pixels are used where they lie in the program: nothing is decoded or painted at start.
    const QResource datei(u":/bilder/"_s + sternkarte::ressourcenname);
    QVERIFY(datei.isValid());
    QCOMPARE(eingebaut.constBits(), datei.data());
}

void TestBilder::builtInIntroductionIsThePaintedOne() {
    // Beneath the cover, 3.53, 2.22 cm, 11.46 x 8.33 cm: the chart with the introduction's text,
    // as the window painted it at its first paint.
    const QRect feld(133, 84, 434, 315);
    QCOMPARE(bilder::einfuehrungsfeld(), feld);
    QPixmap gemalt = QPixmap::fromImage(gemaltekarte().copy(feld));
    QPainter p(&gemalt);
    p.translate(-feld.topLeft());
    sternkarte::einfuehrungmalen(p);
    p.end();
    const QImage eingebaut = bilder::einfuehrung().toImage();
    QCOMPARE(eingebaut.devicePixelRatio(), 1.0);
    QCOMPARE(rgb(eingebaut), rgb(gemalt.toImage()));
    QVERIFY(rgb(eingebaut) != gemaltekarte().copy(feld));
    QVERIFY(QResource(u":/bilder/"_s + sternkarte::einfuehrungsname).isValid());
}

void TestBilder::picturesAreMadeWhenFirstShown() {
    Fensterfixture f;
    QVERIFY(f.laden());
    const auto bild = [&](const char* name) { return f.element<QLabel>(name)->pixmap(); };
    for (const char* name : {"lblstart_klick", "lblende", "lblimpress"})
        QVERIFY2(!bild(name).isNull(), name);
    for (const char* name :
         {"lblopt_klick", "lblpersdaten_klick", "lblziehung_klick", "lbltipps_klick", "startpicdeckel"})
        QVERIFY2(bild(name).isNull(), name);

    f.klick("lblstart_klick");
    QVERIFY(!bild("lblopt_klick").isNull());
    QVERIFY(bild("lblpersdaten_klick").isNull());
    // The cover: a black ellipse on the chart beneath it, so its edges do not show.
    const QImage deckel = rgb(bild("startpicdeckel").toImage());
    const QRect ort = f.element("startpicdeckel")->geometry();
    QCOMPARE(deckel.size(), ort.size());
    const QImage karte = gemaltekarte();
    QCOMPARE(deckel.pixel(0, 0), karte.pixel(ort.topLeft()));
    QCOMPARE(deckel.pixel(deckel.width() - 1, deckel.height() - 1), karte.pixel(ort.bottomRight()));
    QCOMPARE(QColor(deckel.pixel(deckel.rect().center())), QColor(Qt::black));
}

void TestBilder::startPicturesAreBuiltInAsPainted_data() {
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QString>("label");
    // Start: 1.88 cm wide, its caption 1.06 cm below its top; Ende: 1.64 cm wide, 2.33 cm;
    // "über Fortolan": 4.05 cm wide, 0.84 cm; the lettering of the hint window and the
    // new-game dialog, 4.05 x 1.51 cm, whose text would need a font of its own at start.
    QTest::newRow("Start") << u"stier"_s << QSize(71, 40) << u"lblstart_klick"_s;
    QTest::newRow("Ende") << u"jungfrau"_s << QSize(62, 88) << u"lblende"_s;
    QTest::newRow("über Fortolan") << u"schriftzug"_s << QSize(153, 32) << u"lblimpress"_s;
    QTest::newRow("lettering of the dialogs") << u"schriftzug"_s << QSize(153, 57) << u"geb"_s;
    QTest::newRow("hand") << u"hand"_s << QSize(32, 32) << QString();
}

void TestBilder::startPicturesAreBuiltInAsPainted() {
    QFETCH(QString, svg);
    QFETCH(QSize, groesse);
    QFETCH(QString, label);
    QVERIFY(bilder::svgeingebaut(svg, groesse));
    QVERIFY(!bilder::svgeingebaut(svg, groesse, true));
    QVERIFY(!bilder::svgeingebaut(svg, groesse + QSize(1, 0)));
    const QImage gemalt = gemaltessvg(svg, groesse);
    const QImage eingebaut = bilder::svgbild(svg, groesse).toImage();
    QCOMPARE(eingebaut.devicePixelRatio(), 1.0);
    QCOMPARE(eingebaut.convertToFormat(QImage::Format_ARGB32_Premultiplied), gemalt);
    // Other sizes are painted as they always were.
    QCOMPARE(bilder::svgbild(svg, groesse * 2).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             gemaltessvg(svg, groesse * 2));

    Fensterfixture f;
    QVERIFY(f.laden());
    if (label == u"geb"_s) {
        f.fenster->hinweiszeigen(6);
        QVERIFY(QTest::qWaitForWindowExposed(f.fenster->hinweisfenster()));
        const auto* logo = steuerelement<QLabel>(*f.fenster->hinweisfenster(), "lblimpress");
        QCOMPARE(logo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), gemalt);
        return;
    }
    if (label.isEmpty()) {
        // The pointing hand over every item, its tip at the hot spot.
        const QCursor zeiger = f.element("lblstart_klick")->cursor();
        QCOMPARE(zeiger.shape(), Qt::BitmapCursor);
        QCOMPARE(zeiger.hotSpot(), QPoint(12, 1));
        QCOMPARE(zeiger.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), gemalt);
        return;
    }
    // The item's picture: the figure above the caption, clear beneath it.
    const QImage bild = f.element<QLabel>(label.toUtf8().constData())
                            ->pixmap()
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(bild.copy(QRect(QPoint(0, 0), groesse)), gemalt);
    const QImage darunter = bild.copy(0, groesse.height(), bild.width(), bild.height() - groesse.height());
    QVERIFY(!darunter.isNull());
    QImage leer(darunter.size(), QImage::Format_ARGB32_Premultiplied);
    leer.fill(Qt::transparent);
    QCOMPARE(darunter, leer);
}

void TestBilder::iconIsMadeWhenAskedFor() {
    const QIcon symbol = bilder::programmsymbol();
    QVERIFY(!symbol.isNull());
    QCOMPARE(symbol.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    for (const int seite : {16, 32, 48, 64, 128})
        QCOMPARE(rgb(symbol.pixmap(QSize(seite, seite)).toImage()),
                 rgb(bilder::svgbild(u"symbol"_s, QSize(seite, seite)).toImage()));
    // Other sizes from the pixmaps of those five, as an icon made of them gives them.
    QCOMPARE(symbol.pixmap(QSize(24, 24)).size(), QSize(24, 24));
    QCOMPARE(symbol.actualSize(QSize(200, 200)), QSize(128, 128));

    // The windows take the application's icon.
    QApplication::setWindowIcon(symbol);
    Fensterfixture f;
    QCOMPARE(f.fenster->windowIcon().cacheKey(), symbol.cacheKey());
}

FORTOLAN_TEST_MAIN(TestBilder)
#include "tst_bilder.moc"
