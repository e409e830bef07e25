/*
 * Builds the picture items, their captions and the five bars as children of the window, and
 * carries out navigation plans on them. A click or an advance link asks navigation for a plan,
 * whose steps show or hide items and run the line leg by leg, painting directly because the event
 * loop waits. What concerns panels or the cover goes out as signals between these steps. The
 * methods share m_klicknum, m_linstat and the bar positions; the selected look is kept in the
 * widgets.
 */
#include "menuepfad.h"

#include "basis/bilder.h"
#include "basis/einheiten.h"
#include "basis/klickbild.h"
#include "basis/schrift.h"
#include "basis/stil.h"
#include "basis/zugang.h"

#include <QPainter>
#include <QRegion>

using namespace Qt::StringLiterals;

namespace {

struct Punktbeschreibung {
    QString bildname;
    QString titelname;
    QString text;
    QString beschreibung; // what a press does, for a screen reader
    QString svg;
    QRect bild;
    QRect titel;
    bool strecken;
    QColor farbe;
};

// The order carries meaning: entries 0 to 5 become the items with those Punkt numbers, entry 6 the
// about item.
QList<Punktbeschreibung> punktliste() {
    using einheiten::cmrect;
    return {
        {u"lblstart_klick"_s, u"lblstartalt"_s, u"Start"_s, u"Beginnt den Weg zu Ihren Tippreihen"_s,
         u"stier"_s, cmrect(0.85, 6.77, 1.88, 1.88), cmrect(1.06, 7.83, 1.51, 0.56), false, stil::hellblau},
        {u"lblopt_klick"_s, u"Lblopt_klickalt"_s, u"Spiel"_s, u"Öffnet die Auswahl der Spiele"_s, u"waage"_s,
         cmrect(2.41, 1.91, 1.88, 1.88), cmrect(2.83, 3.17, 1.08, 0.56), false, stil::hellblau},
        {u"lblpersdaten_klick"_s, u"Lblpersdaten_klickalt"_s, u"Daten"_s,
         u"Öffnet Ihre persönlichen Angaben"_s, u"loewe"_s, cmrect(8.04, 0.21, 1.88, 1.88),
         cmrect(8.36, 1.48, 1.30, 0.56), false, stil::hellblau},
        {u"lblziehung_klick"_s, u"lblziehung_klickalt"_s, u"Ziehung"_s, u"Öffnet die Ziehung"_s,
         u"wassermann"_s, cmrect(14.61, 1.91, 1.88, 2.25), cmrect(14.61, 3.60, 1.72, 0.56), false,
         stil::hellblau},
        {u"lbltipps_klick"_s, u"Lbltipps_klickalt"_s, u"Die Zwölf"_s, u"Zeigt Ihre zwölf Tippreihen"_s,
         u"haende"_s, cmrect(15.24, 5.93, 2.65, 2.51), cmrect(15.45, 7.83, 2.35, 0.56), true, stil::hellblau},
        {u"lblende"_s, u"Lblendealt"_s, u"Ende"_s, u"Schließt das Programm"_s, u"jungfrau"_s,
         cmrect(15.66, 9.31, 1.64, 2.99), cmrect(15.88, 11.64, 1.51, 0.56), false, stil::hellblau},
        {u"lblimpress"_s, u"lblimpressalt"_s, u"über Fortolan"_s,
         u"Zeigt Version und Hersteller von Fortolan"_s, u"schriftzug"_s, cmrect(0.21, 11.01, 4.05, 1.51),
         cmrect(0.42, 11.85, 3.62, 0.56), false, stil::lila},
    };
}

Menuepfad::Menuepunkt baue(QWidget& fenster, const Punktbeschreibung& b) {
    Menuepfad::Menuepunkt p;
    // Picture and caption are one button, named by the caption; the caption itself is no control.
    p.bild = new Klickbild(&fenster, Klickbild::Art::knopf);
    p.bild->setObjectName(b.bildname);
    p.bild->setAccessibleName(b.text);
    p.bild->setAccessibleDescription(b.beschreibung);
    p.bild->setGeometry(b.bild);
    // Made when the item is first shown, at the ratio of its screen. The figure keeps clear of
    // the caption, which lies over the lower part of the box.
    bilder::beimzeigen(p.bild, [b](qreal verhaeltnis) {
        QPixmap bild = bilder::leer(b.bild.size(), verhaeltnis);
        // Height left for the figure above the caption. For Start the box begins at 6.77 cm and
        // the caption at 7.83 cm, so the figure gets about 1.06 of 1.88 cm; a caption that starts
        // outside the box leaves the full height.
        const int frei = b.titel.top() > b.bild.top() && b.titel.top() < b.bild.bottom()
                             ? b.titel.top() - b.bild.top()
                             : b.bild.height();
        QPainter maler(&bild);
        maler.drawPixmap(0, 0, bilder::svgbild(b.svg, QSize(b.bild.width(), frei), b.strecken, verhaeltnis));
        maler.end();
        return bild;
    });
    p.bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The border of the selected look.
    stil::textfarbe(p.bild, b.farbe);

    p.titel = new Klickbild(&fenster, Klickbild::Art::teil);
    p.titel->setObjectName(b.titelname);
    p.titel->setGeometry(b.titel);
    p.titel->setText(b.text);
    p.titel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    p.titel->setFont(schrift(u"Verdana"_s, 9.75, true));
    stil::textfarbe(p.titel, b.farbe);
    // The caption only passes its click on to the picture.
    QObject::connect(p.titel, &Klickbild::geklickt, p.bild, &Klickbild::geklickt);
    return p;
}

} // namespace

// The bars are created after the items, so Qt stacks them on top and the line passes over pictures
// and captions.
Menuepfad::Menuepfad(QWidget& fenster) : QObject(&fenster), m_fenster(fenster) {
    const auto liste = punktliste();
    for (int n = 0; n < 6; ++n)
        m_punkte[static_cast<std::size_t>(n)] = baue(fenster, liste[n]);
    m_ueber = baue(fenster, liste[6]);

    const QString namen[]{u"lin1"_s, u"Lin2"_s, u"Lin3"_s, u"lin4"_s, u"lin5"_s};
    for (std::size_t k = 0; k < m_lin.size(); ++k) {
        auto* l = new QLabel(&fenster);
        l->setObjectName(namen[k]);
        l->setAutoFillBackground(true);
        // Hidden explicitly, or showing the window would show the bars with it.
        l->hide();
        m_lin[k] = l;
    }

    for (qint16 n = startpunkt; n <= ende; ++n)
        connect(punkt(n).bild, &Klickbild::geklickt, this, [this, n] { klick(n); });
    connect(m_ueber.bild, &Klickbild::geklickt, this, &Menuepfad::ueberklick);
}

void Menuepfad::segmentezeigen() {
    QRegion geaendert;
    for (std::size_t k = 0; k < m_lin.size(); ++k) {
        const Liniensegment& s = m_segmente[k];
        QLabel* l = m_lin[k];
        const QRect ziel = einheiten::cmrect(s.left, s.top, s.breite, s.hoehe);
        // Small steps of the line can land on the same whole pixels; such a bar needs no repaint.
        if (l->geometry() == ziel && l->isVisibleTo(&m_fenster) == s.sichtbar)
            continue;
        // The old place is taken before the label moves, or the bar's former pixels would be
        // missing from the repaint.
        if (l->isVisibleTo(&m_fenster))
            geaendert += l->geometry();
        l->setGeometry(ziel);
        l->setVisible(s.sichtbar);
        if (s.sichtbar)
            geaendert += ziel;
    }
    // The handler keeps the event loop waiting, so what moved is painted now.
    if (!geaendert.isEmpty() && m_fenster.isVisible())
        m_fenster.repaint(geaendert);
}

// The two signals must stay a pair around the run: the main window locks input on the first and
// releases it on the second.
Linienbilanz Menuepfad::linie(const Linienbein& bein) {
    emit beinbeginnt(bein);
    // The animation handles no events; a screen reader's questions are answered meanwhile.
    zugang::Antwortuhr uhr(Uhr::instanz());
    const Linienbilanz bilanz = linienlauf(m_segmente, bein, uhr, [this](Linienphase) { segmentezeigen(); });
    emit beinbeendet();
    return bilanz;
}

// Takes -1 for the about item and 0 to 5 for the path; the index is not checked.
const Menuepfad::Menuepunkt& Menuepfad::punkt(int nummer) const {
    return nummer == ueber ? m_ueber : m_punkte[static_cast<std::size_t>(nummer)];
}

QWidget* Menuepfad::knopf(int nummer) const {
    return punkt(nummer).bild;
}

void Menuepfad::uebergang(Uebergang u) {
    // Items shown or hidden since the handler began must be seen before the line runs.
    if (m_fenster.isVisible())
        m_fenster.repaint();
    for (const Linienbein& bein : beine(u))
        linie(bein);
}

// The frame is also the stored state that ausgewaehlt reads back, so a selected look without a
// frame would count as not selected.
void Menuepfad::aussehen(int nummer, bool ausgewaehlt) {
    const Menuepunkt& p = punkt(nummer);
    p.bild->setFrameStyle(ausgewaehlt ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    QFont schrift = p.titel->font();
    schrift.setItalic(ausgewaehlt);
    p.titel->setFont(schrift);
}

bool Menuepfad::ausgewaehlt(int nummer) const {
    return punkt(nummer).bild->frameShape() != QFrame::NoFrame;
}

// Without mittitel the caption keeps its present state; it is not hidden.
void Menuepfad::zeigen(int nummer, bool mittitel) {
    punkt(nummer).bild->show();
    if (mittitel)
        punkt(nummer).titel->show();
}

void Menuepfad::verbergen(int nummer) {
    punkt(nummer).bild->hide();
    punkt(nummer).titel->hide();
}

// Runs the steps in the plan's order. m_linstat advances after a step's line has run, so a slot
// called during the step still reads the earlier value. A plan without steps still sets m_linstat
// and emits linstatgeaendert once.
void Menuepfad::ausfuehren(const navigation::Plan& plan) {
    using Art = navigation::Schritt::Art;
    for (const navigation::Schritt& s : plan.schritte) {
        switch (s.art) {
        case Art::zuklappen:
            aussehen(s.punkt, false);
            verbergen(s.punkt);
            emit panel(s.punkt, false);
            uebergang(s.uebergang);
            break;
        case Art::aufdecken:
            uebergang(s.uebergang);
            // The last leg to Ende carries -1 for no item; passed on to zeigen, it would mean the
            // about item.
            if (s.punkt >= 0)
                zeigen(s.punkt, s.mittitel);
            break;
        case Art::startzeigen:
            zeigen(startpunkt, true);
            punkt(startpunkt).bild->setFrameStyle(QFrame::NoFrame);
            break;
        case Art::startnormal:
            aussehen(startpunkt, false);
            break;
        }
        m_linstat = s.linstatnach;
    }
    m_linstat = plan.linstat;
    emit linstatgeaendert(m_linstat);
}

// Hides items 1 to 4 and leaves the visibility of the others and m_klicknum as they are.
void Menuepfad::grundstellung() {
    for (QLabel* l : m_lin)
        stil::hintergrundfarbe(l, stil::hellblau);
    for (int n = startpunkt; n <= ende; ++n) {
        if (n != startpunkt && n != ende)
            verbergen(n);
        stil::textfarbe(punkt(n).titel, stil::hellblau);
    }
    m_linstat = navigation::nieoffen;
    emit linstatgeaendert(m_linstat);
}

void Menuepfad::original() {
    emit hinweiseverbergen();
    ausfuehren(navigation::original(m_klicknum, m_linstat));
}

void Menuepfad::klick(qint16 nummer) {
    // Ende returns before any state changes, so a declined close leaves the path and m_klicknum
    // untouched.
    if (nummer == ende) {
        emit endegeklickt();
        return;
    }
    // The plan needs the item clicked before, so it is made before m_klicknum is overwritten:
    // after Spiel, a click on Daten passes nummer 2 and m_klicknum 1.
    const navigation::Plan plan = navigation::punktklick(nummer, m_linstat, m_klicknum, ausgewaehlt(ziehung));
    if (plan.ignoriert)
        return;
    m_klicknum = nummer;
    if (nummer == startpunkt)
        emit deckelzeigen();
    emit hinweiseverbergen();
    ausfuehren(plan);
    if (nummer == startpunkt)
        return;
    // Set after the plan, whose steps can clear looks, and before geoeffnet, so the item is marked
    // while its panel opens.
    aussehen(nummer, true);
    emit geoeffnet(nummer);
}

// With m_klicknum at 5, original runs the remaining legs forwards instead of collapsing the path.
// The run blocks, so beendet, on which the window closes, comes last.
void Menuepfad::schliesslauf() {
    m_klicknum = ende;
    aussehen(ende, true);
    original();
    emit beendet();
}

void Menuepfad::weiter(qint16 nummer) {
    const navigation::Plan plan = navigation::weiter(nummer, m_linstat, m_klicknum);
    if (plan.ignoriert)
        return;
    // The look goes first, so that the repaint at the start of uebergang already shows the item
    // unselected.
    aussehen(nummer, false);
    ausfuehren(plan);
}
