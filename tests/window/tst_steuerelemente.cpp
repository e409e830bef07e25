/*
 * Checks the main window's controls against a table of expected values, and the procedures that
 * show and hide its panels. One data function lists each control's place, font, colours and fill;
 * its test builds a fresh window per row, looks the control up by name and compares only what the
 * row gives. The other data function lists, per panel, the controls that must appear; its test
 * calls the panel's procedure with true and then false, and compares the visible controls with
 * those before. Expected places are in centimetres or twips and meet the widgets' pixels on a
 * scale of 96 pixels per inch.
 */
#include "fensterfixture.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// A place in centimetres, as the layout gives it; -1 where no size is given.
struct Ort {
    // Only breite and hoehe may be left open: the test skips them when negative, but always
    // compares links and oben, so those two need real values.
    double links, oben, breite, hoehe;
};

// Pixels per centimetre, about 37.8. It serves both ways: multiplied in to check a place, divided
// out to report one.
constexpr double pxprocm = 96.0 / 2.54;

// A place inside a frame, given in twips (1/1440 inch), in centimetres.
Ort twips(double links, double oben, double breite, double hoehe) {
    // Negative values pass through unscaled, so -1 keeps its meaning as "not given". At 96 pixels
    // per inch one pixel is 15 twips: 1560 twips become 2.75 cm, which is 104 pixels.
    const auto cm = [](double t) { return t < 0 ? t : t * 2.54 / 1440.0; };
    return {cm(links), cm(oben), cm(breite), cm(hoehe)};
}

// Within a pixel of where the centimetres put it.
bool nahe(int px, double cm) {
    // The tolerance absorbs the table's two decimals and the rounding to whole pixels. For 3.53 cm
    // the exact value is 133.4, so 133 and 134 pass while 132 and 135 fail.
    return qAbs(px - cm * pxprocm) <= 1.0;
}

// Turns the measured pixels back into centimetres, so that a failure message can be held directly
// against the table row: a width of 433 pixels reads as 11.46.
QString ortstext(const QRect& r) {
    return u"%1, %2, %3 x %4 cm"_s.arg(r.x() / pxprocm, 0, 'f', 2)
        .arg(r.y() / pxprocm, 0, 'f', 2)
        .arg(r.width() / pxprocm, 0, 'f', 2)
        .arg(r.height() / pxprocm, 0, 'f', 2);
}

} // namespace

// The macro specialises a template in the global namespace, so it has to stand outside the
// anonymous one, and before the first addColumn or QFETCH that uses Ort.
Q_DECLARE_METATYPE(Ort)

// Every control of the main window where the layout puts it, in its font and colour.
class TestSteuerelemente : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each data row, not once per test function, so the test data is
    // emptied again before every new Fensterfixture.
    void init() { testdatenleeren(); }

    // Qt Test pairs a test with its data by the suffix _data, so both slots of a pair have to be
    // renamed together.
    void placeFontAndColour_data();
    void placeFontAndColour();
    void frameProceduresNameExistingControls_data();
    void frameProceduresNameExistingControls();
};

void TestSteuerelemente::placeFontAndColour_data() {
    // The order and types of these columns must match the << chain in zeile, and their names must
    // match the QFETCH calls; Qt Test checks both only at run time. punkt, fett, unterstrichen and
    // kursiv count only when familie is not empty.
    QTest::addColumn<QString>("name");
    QTest::addColumn<Ort>("ort");
    QTest::addColumn<QString>("familie"); // empty: no font given
    QTest::addColumn<double>("punkt");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<bool>("unterstrichen");
    QTest::addColumn<QColor>("farbe"); // invalid: no colour given
    QTest::addColumn<bool>("kursiv");
    QTest::addColumn<QColor>("grund"); // invalid: not given; transparent: fills no background

    const QColor grau(155, 172, 191);
    const QColor lila(128, 128, 255);
    // Default-constructed and therefore invalid, which tells the test to skip the colour
    // comparison.
    const QColor keine;
    const QColor blau(0, 0, 192);
    // Lighter where RGB 128, 128, 255 on the blue bar and RGB 0, 0, 192 on black could hardly be
    // read (3.7:1 and 1.8:1): RGB 192, 192, 255 and RGB 96, 96, 255 reach 6.9:1 and 4.6:1.
    const QColor hellaufblau(192, 192, 255);
    const QColor hellblau(96, 96, 255);
    // A valid colour with alpha 0, so it differs both from keine, which is invalid, and from
    // schwarz, which has the same RGB but is opaque.
    const QColor durchsichtig(Qt::transparent);
    const QColor schwarz(0, 0, 0);
    // Adds one row, using the control's object name as the row's tag too, so a single control can
    // be run by its name. The defaults leave italics off and the background unchecked. Names go
    // through fromUtf8 because some contain umlauts, such as lblbasiszurück.
    const auto zeile = [&](const char* name, Ort ort, const char* familie, double punkt, bool fett,
                           bool unterstrichen, QColor farbe, bool kursiv = false, QColor grund = QColor()) {
        QTest::newRow(name) << QString::fromUtf8(name) << ort << QString::fromUtf8(familie) << punkt << fett
                            << unterstrichen << farbe << kursiv << grund;
    };

    // The main window.
    zeile("startpicdeckel", {3.53, 2.22, 11.46, 8.33}, "", 0, false, false, keine);
    // The menu path: pictures, then captions in Verdana 9.75 bold.
    zeile("lblstart_klick", {0.85, 6.77, 1.88, 1.88}, "", 0, false, false, keine);
    // With an empty family the 0 and the two false values are mere fillers: for these rows only
    // the place is compared.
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
    // The height of -1 leaves this list's height unchecked; its place, width and font still count.
    zeile("Lstteilnehmer", {0.64, 2.75, 5.32, -1}, "Arial", 9.75, false, false, keine);
    zeile("optlbldatenhinzu", {0.64, 3.60, 2.35, 0.45}, "Arial", 9.75, true, true, lila);
    zeile("optlbldatenweg", {3.60, 3.60, 2.35, 0.45}, "Arial", 9.75, true, true, lila);
    zeile("lblgruss", {0.21, 4.45, 6.38, 1.72}, "Arial", 11.25, true, false, lila);
    zeile("optlblweiter", {6.99, 9.31, 4.68, 0.45}, "Arial", 9.75, true, true, lila);
    // The personal data panel: check boxes and star-sign labels Arial 9.75, links bold underlined.
    zeile("Challes", {7.83, 2.33, 2.99, 0.42}, "Arial", 9.75, false, false, lila);
    zeile("Chvorname", {6.14, 2.75, 1.93, 0.42}, "Arial", 9.75, false, false, lila);
    // No family but a colour: the font is skipped, while the WindowText colour is still compared.
    // The other Txt and Com rows of this panel work the same way.
    zeile("Txtvorname", {8.26, 2.75, 2.99, 0.50}, "", 0, false, false, lila);
    zeile("Chnachname", {5.08, 3.60, 2.30, 0.42}, "Arial", 9.75, false, false, lila);
    zeile("Txtnachname", {7.41, 3.60, 3.20, 0.50}, "", 0, false, false, lila);
    zeile("Chhaarfarbe", {11.01, 3.81, 2.14, 0.42}, "Arial", 9.75, false, false, lila);
    zeile("Chgeburtsort", {4.23, 4.45, 2.18, 0.42}, "Arial", 9.75, false, false, lila);
    zeile("Txtgeburtsort", {6.56, 4.45, 3.20, 0.50}, "", 0, false, false, lila);
    zeile("Comhaarfarbe", {11.01, 4.45, 1.51, 0.56}, "", 0, false, false, lila);
    zeile("Comhaarart", {12.70, 4.45, 1.51, 0.56}, "", 0, false, false, lila);
    zeile("Chaugenfarbe", {3.60, 5.29, 2.30, 0.42}, "Arial", 9.75, false, false, lila);
    zeile("Comaugenfarbe", {5.93, 5.29, 1.51, 0.56}, "", 0, false, false, lila);
    zeile("Comaug2", {7.41, 5.29, 1.51, 0.56}, "", 0, false, false, lila);
    zeile("Comaug3", {8.89, 5.29, 1.51, 0.56}, "", 0, false, false, lila);
    zeile("Chgeschlecht", {10.58, 5.29, 2.28, 0.56}, "Arial", 9.75, false, false, lila);
    zeile("comgeschlecht", {12.91, 5.29, 1.80, 0.56}, "", 0, false, false, lila);
    zeile("Chgeburtstag", {4.23, 6.14, 2.22, 0.42}, "Arial", 9.75, false, false, lila);
    zeile("Txtgeburtstag", {6.56, 6.14, 1.80, 0.50}, "", 0, false, false, lila);
    zeile("Chhoroskop", {8.89, 6.14, 5.00, 0.42}, "Arial", 9.75, false, false, lila);
    zeile("Lblsterntierkreis", {4.02, 6.77, 1.93, 0.45}, "Arial", 9.75, false, false, lila);
    zeile("lblsternchin", {6.14, 6.77, 1.72, 0.45}, "Arial", 9.75, false, false, lila);
    zeile("lblsternplanet", {8.26, 6.77, 1.93, 0.45}, "Arial", 9.75, false, false, lila);
    zeile("lblsternhaus", {10.37, 6.77, 1.93, 0.45}, "Arial", 9.75, false, false, lila);
    zeile("lblsternelement", {12.49, 6.77, 1.93, 0.45}, "Arial", 9.75, false, false, lila);
    // These five fields share their left edges with the five labels above (4.02, 6.14, 8.26, 10.37
    // and 12.49), so moving a column means changing two rows.
    zeile("Txthoroeuro", {4.02, 7.20, 1.93, 0.50}, "", 0, false, false, lila);
    zeile("Txthorochin", {6.14, 7.20, 1.93, 0.50}, "", 0, false, false, lila);
    zeile("Txthoroplanet", {8.26, 7.20, 1.93, 0.50}, "", 0, false, false, lila);
    zeile("Txthorohaus", {10.37, 7.20, 1.93, 0.50}, "", 0, false, false, lila);
    zeile("Txthoroelement", {12.49, 7.20, 1.93, 0.50}, "", 0, false, false, lila);
    zeile("Txtbasiszahl", {4.87, 8.04, 8.49, 0.58}, "", 0, false, false, lila);
    zeile("lblbasiszahl", {5.08, 8.68, 4.05, 0.45}, "Arial", 9.75, true, true, lila);
    zeile("lblbasiszurück", {11.01, 8.68, 2.35, 0.45}, "Arial", 9.75, true, true, lila);
    zeile("persdatenlblweiter", {7.62, 9.74, 3.62, 0.45}, "Arial", 9.75, true, true, lila);
    // The drawing panel; the frame's controls in twips from the frame.
    zeile("Lblweiterzutipps", {7.41, 9.74, 3.84, 0.53}, "Arial", 9.75, true, true, lila);
    // kursiv is spelled out here only to reach the last parameter. With schwarz given, the frame
    // must fill its own background in black.
    zeile("Frmziehung", {5.08, 3.6, 8.31, 5.66}, "", 0, false, false, keine, false, schwarz);
    zeile("statusinf", twips(0, 0, 4695, 240), "", 0, false, false, lila, false, durchsichtig);
    // 100 twips are 6.67 pixels, so a height of either 6 or 7 passes.
    zeile("statusobermittel", twips(0, 240, 4665, 100), "", 0, false, false, keine, false, blau);
    zeile("statusinfgroß", twips(1560, 2880, 2415, 255), "", 0, false, false, lila, false, durchsichtig);
    // The width stays open and is not compared; left edge, top and height are, at 39, 190 and 17
    // pixels.
    zeile("statusobergroß", twips(585, 2850, -1, 255), "", 0, false, false, hellaufblau, false, blau);
    // Neither size, font nor colour is given, so this row checks only that the control exists and
    // sits at 272, 0 within a pixel.
    zeile("statusinfproz", twips(4080, 0, -1, -1), "", 0, false, false, keine);
    zeile("ziehlblallg", {5.5, 3.81, 7.22, 5.11}, "Arial", 11.25, false, false, lila, false, durchsichtig);
    // The six lines share left edge and width and follow each other about 24 pixels apart. The
    // digit in the name is not the order on screen: 5 and 6, at 6.35 and 6.99, come before 4, at
    // 7.62.
    zeile("Lblziehungfertig1", {3.81, 4.45, 10.82, 0.5}, "Arial", 12, false, false, lila, false,
          durchsichtig);
    zeile("Lblziehungfertig2", {3.81, 5.08, 10.82, 0.5}, "Arial", 12, false, false, lila, false,
          durchsichtig);
    zeile("Lblziehungfertig3", {3.81, 5.72, 10.82, 0.5}, "Arial", 12, false, false, lila, false,
          durchsichtig);
    zeile("Lblziehungfertig5", {3.81, 6.35, 10.82, 0.5}, "Arial", 12, true, false, lila, false, durchsichtig);
    zeile("Lblziehungfertig6", {3.81, 6.99, 10.82, 0.5}, "Arial", 12, false, false, lila, false,
          durchsichtig);
    zeile("Lblziehungfertig4", {3.81, 7.62, 10.82, 0.5}, "Arial", 12, true, false, lila, false, durchsichtig);
    // "Die Zwölf": rows 1 to 6 on the left, 7 to 12 on the right, 360 twips apart.
    zeile("Frmtipps", {4.23, 4.45, 10.16, 3.76}, "", 0, false, false, keine, false, schwarz);
    // In pixels the rows are 24 apart and 17 high. The left column is 201 wide and the right one
    // starts at 204, so the two do not overlap.
    zeile("Lbltipp1", twips(0, 0, 3015, 255), "Courier New", 12, true, false, lila, false, durchsichtig);
    zeile("Lbltipp2", twips(0, 360, 3015, 255), "Courier New", 12, true, false, lila, false, durchsichtig);
    zeile("Lbltipp3", twips(0, 720, 3015, 255), "Courier New", 12, true, false, lila, false, durchsichtig);
    zeile("Lbltipp4", twips(0, 1080, 3015, 255), "Courier New", 12, true, false, lila, false, durchsichtig);
    zeile("Lbltipp5", twips(0, 1440, 3015, 255), "Courier New", 12, true, false, lila, false, durchsichtig);
    zeile("Lbltipp6", twips(0, 1800, 3015, 255), "Courier New", 12, true, false, lila, false, durchsichtig);
    zeile("Lbltipp7", twips(3060, 0, 2775, 255), "Courier New", 12, true, false, lila, false, durchsichtig);
    zeile("Lbltipp8", twips(3060, 360, 2775, 255), "Courier New", 12, true, false, lila, false, durchsichtig);
    zeile("Lbltipp9", twips(3060, 720, 2775, 255), "Courier New", 12, true, false, lila, false, durchsichtig);
    zeile("Lbltipp10", twips(3060, 1080, 2775, 255), "Courier New", 12, true, false, lila, false,
          durchsichtig);
    zeile("Lbltipp11", twips(3060, 1440, 2775, 255), "Courier New", 12, true, false, lila, false,
          durchsichtig);
    zeile("Lbltipp12", twips(3060, 1800, 2775, 255), "Courier New", 12, true, false, lila, false,
          durchsichtig);
    // The one row that expects italics.
    zeile("tippslabel", {6.35, 3.39, 5.53, 0.87}, "Arial", 18, true, false, lila, true, durchsichtig);
    zeile("tippsdruck", {6.77, 8.89, 5.53, 0.53}, "Arial", 9.75, true, true, lila, false, durchsichtig);
    // Below the print link and above the heading, inside the panel's ellipse.
    zeile("tippspdf", {7.62, 9.53, 3.83, 0.53}, "Arial", 9.75, true, true, lila, false, durchsichtig);
    zeile("tippsvergleich", {7.24, 2.75, 4.60, 0.53}, "Arial", 9.75, true, true, lila, false, durchsichtig);
    // The about panel: the frame in the system's button-text colour, its contents from the frame.
    zeile("frmimpressum", {5.50, 3.39, 7.22, 6.16}, "", 0, false, false, keine, false,
          QGuiApplication::palette().color(QPalette::ButtonText));
    zeile("lblimpresszurück", {8.68, 9.74, 1.08, 0.53}, "Arial", 9.75, true, true, lila, false, durchsichtig);
    zeile("Label7", {1.06, 0.00, 4.05, 0.45}, "Arial", 9.75, false, false, lila, false, durchsichtig);
    zeile("Lblversion", {5.08, 0.00, 0.87, 0.45}, "Arial", 9.75, true, false, lila, false, durchsichtig);
    zeile("Label6", {0.64, 0.64, 5.74, 0.53}, "Arial", 9.75, true, true, hellblau, false, durchsichtig);
    zeile("begrüßlbl7", {1.48, 1.06, 4.89, 0.45}, "Arial", 9, false, false, lila, false, durchsichtig);
    zeile("Label2", {1.27, 4.87, 4.68, 0.87}, "Arial", 9.75, false, false, lila, false, durchsichtig);
    zeile("Label3", {2.33, 5.71, 2.14, 0.53}, "Arial", 9.75, true, true, hellblau, false, durchsichtig);
}

void TestSteuerelemente::placeFontAndColour() {
    QFETCH(QString, name);
    QFETCH(Ort, ort);
    QFETCH(QString, familie);
    QFETCH(double, punkt);
    QFETCH(bool, fett);
    QFETCH(bool, unterstrichen);
    QFETCH(QColor, farbe);
    QFETCH(bool, kursiv);
    QFETCH(QColor, grund);

    // Every row loads its own window, so no row sees what another left behind. A failing QVERIFY
    // returns from the function, which keeps the lines below from using a window or control that
    // is not there.
    Fensterfixture f;
    QVERIFY(f.laden());
    QWidget* w = f.fenster->steuerelement(name);
    QVERIFY(w);
    // geometry() counts from the parent widget, which is why controls inside a frame are listed
    // with places from that frame. Giving a control another parent changes the expected values
    // even if it stays put on screen.
    const QRect r = w->geometry();
    QVERIFY2(nahe(r.x(), ort.links) && nahe(r.y(), ort.oben) &&
                 (ort.breite < 0 || nahe(r.width(), ort.breite)) &&
                 (ort.hoehe < 0 || nahe(r.height(), ort.hoehe)),
             qPrintable(ortstext(r)));
    if (!familie.isEmpty()) {
        // family() returns the family that was asked for, not the one the system substituted, so
        // the row can pass on a machine without Verdana or Arial.
        QCOMPARE(w->font().family(), familie);
        // Point sizes on the layout's 96-per-inch scale.
        QCOMPARE(w->font().pixelSize(), qRound(punkt * 96.0 / 72.0));
        QCOMPARE(w->font().bold(), fett);
        QCOMPARE(w->font().underline(), unterstrichen);
        QCOMPARE(w->font().italic(), kursiv);
    }
    // The Active group is named explicitly, so the result does not depend on whether the window
    // has the focus or the control is enabled.
    if (farbe.isValid())
        QCOMPARE(w->palette().color(QPalette::Active, QPalette::WindowText), farbe);
    // This case has to come first: the transparent colour is also valid and would otherwise land
    // in the branch that demands a filled background.
    if (grund == QColor(Qt::transparent)) {
        QVERIFY(!w->autoFillBackground());
    } else if (grund.isValid()) {
        // The Window colour alone proves little, since a plain child widget paints it only when
        // autoFillBackground is on; hence both checks.
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->palette().color(QPalette::Active, QPalette::Window), grund);
    }
}

void TestSteuerelemente::frameProceduresNameExistingControls_data() {
    QTest::addColumn<QStringList>("namen");
    // The number selects the case in rufen below, so the two must be changed together; a number
    // without a case would call nothing.
    QTest::addColumn<int>("prozedur");
    QTest::newRow("optionframe") << QStringList{u"optlbl0"_s,        u"optlbldatenhinzu"_s,
                                                u"optlbldatenweg"_s, u"Lstteilnehmer"_s,
                                                u"lblgruss"_s,       u"optlblweiter"_s,
                                                u"Frmoption"_s}
                                 << 0;
    // The only list without a frame of its own; the other four also name the frame that holds some
    // of their controls.
    QTest::newRow("persdatenframe") << QStringList{u"Txthoroelement"_s, u"Txtbasiszahl"_s,
                                                   u"Txthorohaus"_s,    u"Txthorochin"_s,
                                                   u"Txthoroeuro"_s,    u"Chhoroskop"_s,
                                                   u"Chgeschlecht"_s,   u"Chgeburtstag"_s,
                                                   u"Txtgeburtstag"_s,  u"comgeschlecht"_s,
                                                   u"Chhaarfarbe"_s,    u"Comhaarfarbe"_s,
                                                   u"Comhaarart"_s,     u"Chaugenfarbe"_s,
                                                   u"Comaugenfarbe"_s,  u"Comaug2"_s,
                                                   u"Comaug3"_s,        u"Txthoroplanet"_s,
                                                   u"Chgeburtsort"_s,   u"Txtgeburtsort"_s,
                                                   u"Chvorname"_s,      u"Txtvorname"_s,
                                                   u"Chnachname"_s,     u"Txtnachname"_s,
                                                   u"Challes"_s,        u"persdatenlblweiter"_s,
                                                   u"lblbasiszahl"_s,   u"lblbasiszurück"_s,
                                                   u"lblsternchin"_s,   u"lblsternhaus"_s,
                                                   u"lblsternplanet"_s, u"Lblsterntierkreis"_s,
                                                   u"lblsternelement"_s}
                                    << 1;
    QTest::newRow("ziehungframe") << QStringList{u"Lblweiterzutipps"_s, u"statusinf"_s,
                                                 u"statusinfgroß"_s,    u"statusinfproz"_s,
                                                 u"statusobergroß"_s,   u"statusobermittel"_s,
                                                 u"Frmziehung"_s}
                                  << 2;
    // The twelve Lbltipp rows are not listed, only their frame Frmtipps.
    QTest::newRow("tippsframe") << QStringList{u"tippslabel"_s, u"tippsdruck"_s, u"tippspdf"_s,
                                               u"tippsvergleich"_s, u"Frmtipps"_s}
                                << 3;
    QTest::newRow("impressframe") << QStringList{u"lblimpresszurück"_s, u"frmimpressum"_s} << 4;
}

void TestSteuerelemente::frameProceduresNameExistingControls() {
    QFETCH(QStringList, namen);
    QFETCH(int, prozedur);
    Fensterfixture f;
    QVERIFY(f.laden());
    const auto rufen = [&](bool boolwert) {
        switch (prozedur) {
        case 0:
            f.fenster->optionframe(boolwert);
            break;
        case 1:
            f.fenster->persdatenframe(boolwert);
            break;
        case 2:
            f.fenster->ziehungframe(boolwert);
            break;
        case 3:
            f.fenster->tippsframe(boolwert);
            break;
        case 4:
            f.fenster->impressframe(boolwert);
            break;
        }
    };
    // The procedure shows exactly its controls, and hides them again.
    const auto sichtbare = [&] {
        // Collects the names of visible, named descendants at any depth; unnamed widgets are left
        // out. The list keeps the order of the child lists and repeats a name that occurs twice,
        // and the comparison at the end is sensitive to both.
        QStringList liste;
        for (QWidget* w : f.fenster->findChildren<QWidget*>()) {
            if (w->isVisible() && !w->objectName().isEmpty() && w->parentWidget()->isVisible())
                liste.append(w->objectName());
        }
        return liste;
    };
    // Must be taken before the first call, or the panel's own controls would already belong to the
    // state to be restored.
    const QStringList vorher = sichtbare();
    // A panel is built when its procedure first shows it.
    rufen(true);
    for (const QString& name : namen) {
        int anzahl = 0;
        // findChildren also reaches into child windows, so only widgets whose top-level window is
        // the main window count. 0 means the name is wrong or the control was not built, 2 that
        // the name is taken twice.
        for (QWidget* w : f.fenster->findChildren<QWidget*>(name))
            anzahl += w->window() == f.fenster.get() ? 1 : 0;
        QVERIFY2(anzahl == 1, qPrintable(name));
    }
    // isVisible() is true only if all ancestors are shown too, so a control inside a frame that
    // stayed hidden fails here.
    for (const QString& name : namen)
        QVERIFY2(f.element(name.toUtf8().constData())->isVisible(), qPrintable(name));
    rufen(false);
    // Compares the whole window, not just namen: a control left showing fails, and so does one
    // that was visible before and did not come back.
    QCOMPARE(sichtbare(), vorher);
}

// Because Q_OBJECT is used in a source file, the generated .moc has to be included after the
// class; without it the meta-object through which Qt Test finds the slots would be undefined.
FORTOLAN_TEST_MAIN(TestSteuerelemente)
#include "tst_steuerelemente.moc"
