#include "fensterfixture.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// A place in centimetres, as the layout gives it; -1 where no size is given.
struct Ort {
    double links, oben, breite, hoehe;
};

constexpr double pxprocm = 96.0 / 2.54;

// Within a pixel of where the centimetres put it.
bool nahe(int px, double cm) {
    return qAbs(px - cm * pxprocm) <= 1.0;
}

QString ortstext(const QRect& r) {
    return u"%1, %2, %3 x %4 cm"_s.arg(r.x() / pxprocm, 0, 'f', 2)
        .arg(r.y() / pxprocm, 0, 'f', 2)
        .arg(r.width() / pxprocm, 0, 'f', 2)
        .arg(r.height() / pxprocm, 0, 'f', 2);
}

} // namespace

Q_DECLARE_METATYPE(Ort)

// Every control of the main window where the layout puts it, in its font and colour.
class TestSteuerelemente : public QObject {
    Q_OBJECT
private slots:
    void init() { testdatenleeren(); }

    void placeFontAndColour_data();
    void placeFontAndColour();
    void frameProceduresNameExistingControls_data();
    void frameProceduresNameExistingControls();
};

void TestSteuerelemente::placeFontAndColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Ort>("ort");
    QTest::addColumn<QString>("familie"); // empty: no font given
    QTest::addColumn<double>("punkt");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<bool>("unterstrichen");
    QTest::addColumn<QColor>("farbe"); // invalid: no colour given

    const QColor grau(155, 172, 191);
    const QColor lila(128, 128, 255);
    const QColor keine;
    const auto zeile = [&](const char* name, Ort ort, const char* familie, double punkt, bool fett,
                           bool unterstrichen, QColor farbe) {
        QTest::newRow(name) << QString::fromUtf8(name) << ort << QString::fromUtf8(familie) << punkt << fett
                            << unterstrichen << farbe;
    };

    // The main window.
    zeile("startpicdeckel", {3.53, 2.22, 11.46, 8.33}, "", 0, false, false, keine);
    // The menu path: pictures, then captions in Verdana 9.75 bold.
    zeile("lblstart_klick", {0.85, 6.77, 1.88, 1.88}, "", 0, false, false, keine);
    zeile("lblopt_klick", {2.41, 1.91, 1.88, 1.88}, "", 0, false, false, keine);
    zeile("lblpersdaten_klick", {8.04, 0.21, 1.88, 1.88}, "", 0, false, false, keine);
    zeile("lblziehung_klick", {14.61, 1.91, 1.88, 2.25}, "", 0, false, false, keine);
    zeile("lbltipps_klick", {15.24, 5.93, 2.65, 2.51}, "", 0, false, false, keine);
    zeile("lblende", {15.66, 9.31, 1.64, 2.99}, "", 0, false, false, keine);
    zeile("lblstartalt", {1.06, 7.83, 1.51, 0.56}, "Verdana", 9.75, true, false, grau);
    zeile("Lblopt_klickalt", {2.83, 3.17, 1.08, 0.56}, "Verdana", 9.75, true, false, grau);
    zeile("Lblpersdaten_klickalt", {8.36, 1.48, 1.30, 0.56}, "Verdana", 9.75, true, false, grau);
    zeile("lblziehung_klickalt", {14.61, 3.60, 1.72, 0.56}, "Verdana", 9.75, true, false, grau);
    zeile("Lbltipps_klickalt", {15.45, 7.83, 2.35, 0.56}, "Verdana", 9.75, true, false, grau);
    zeile("Lblendealt", {15.88, 11.64, 1.51, 0.56}, "Verdana", 9.75, true, false, grau);
    // The about item.
    zeile("lblimpress", {0.21, 11.01, 4.05, 1.51}, "", 0, false, false, keine);
    zeile("lblimpressalt", {0.42, 11.85, 3.62, 0.56}, "Verdana", 9.75, true, false, lila);
    // The game panel; places inside the frame count from the frame.
    zeile("Frmoption", {5.71, 3.10, 6.77, 6.30}, "", 0, false, false, keine);
    zeile("optlbl00", {0.21, 0.21, 6.59, 1.72}, "Arial", 9.75, false, false, lila);
    zeile("optlbl0", {1.06, 2.12, 4.47, 0.45}, "Arial", 9.75, true, false, lila);
    zeile("Lstteilnehmer", {0.64, 2.75, 5.32, -1}, "Arial", 9.75, false, false, keine);
    zeile("optlbldatenhinzu", {0.64, 3.60, 2.35, 0.45}, "Arial", 9.75, true, true, lila);
    zeile("optlbldatenweg", {3.60, 3.60, 2.35, 0.45}, "Arial", 9.75, true, true, lila);
    zeile("lblgruss", {0.21, 4.45, 6.38, 1.72}, "Arial", 11.25, true, false, lila);
    zeile("optlblweiter", {6.99, 9.31, 4.68, 0.45}, "Arial", 9.75, true, true, lila);
}

void TestSteuerelemente::placeFontAndColour() {
    QFETCH(QString, name);
    QFETCH(Ort, ort);
    QFETCH(QString, familie);
    QFETCH(double, punkt);
    QFETCH(bool, fett);
    QFETCH(bool, unterstrichen);
    QFETCH(QColor, farbe);

    Fensterfixture f;
    QVERIFY(f.laden());
    QWidget* w = f.fenster->steuerelement(name);
    QVERIFY(w);
    const QRect r = w->geometry();
    QVERIFY2(nahe(r.x(), ort.links) && nahe(r.y(), ort.oben) && nahe(r.width(), ort.breite) &&
                 (ort.hoehe < 0 || nahe(r.height(), ort.hoehe)),
             qPrintable(ortstext(r)));
    if (!familie.isEmpty()) {
        QCOMPARE(w->font().family(), familie);
        // Point sizes on the layout's 96-per-inch scale.
        QCOMPARE(w->font().pixelSize(), qRound(punkt * 96.0 / 72.0));
        QCOMPARE(w->font().bold(), fett);
        QCOMPARE(w->font().underline(), unterstrichen);
        QVERIFY(!w->font().italic());
    }
    if (farbe.isValid())
        QCOMPARE(w->palette().color(QPalette::Active, QPalette::WindowText), farbe);
}

void TestSteuerelemente::frameProceduresNameExistingControls_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::newRow("optionframe") << QStringList{
        u"optlbl0"_s,  u"optlbldatenhinzu"_s, u"optlbldatenweg"_s, u"Lstteilnehmer"_s,
        u"lblgruss"_s, u"optlblweiter"_s,     u"Frmoption"_s};
    QTest::newRow("impressframe") << QStringList{u"lblimpresszurück"_s, u"frmimpressum"_s};
}

void TestSteuerelemente::frameProceduresNameExistingControls() {
    QFETCH(QStringList, namen);
    Fensterfixture f;
    QVERIFY(f.laden());
    for (const QString& name : namen) {
        int anzahl = 0;
        for (QWidget* w : f.fenster->findChildren<QWidget*>(name))
            anzahl += w->window() == f.fenster.get() ? 1 : 0;
        QVERIFY2(anzahl == 1, qPrintable(name));
    }
}

FORTOLAN_TEST_MAIN(TestSteuerelemente)
#include "tst_steuerelemente.moc"
