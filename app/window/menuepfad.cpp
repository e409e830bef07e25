#include "menuepfad.h"

#include "lotto.h"
#include "store/spielpanel.h"
#include "window/bilder.h"
#include "window/einheiten.h"
#include "window/klickbild.h"
#include "window/schrift.h"
#include "window/start.h"

#include <QPainter>
#include <QRegion>

using namespace Qt::StringLiterals;

namespace {

struct Punktbeschreibung {
    QString bildname;
    QString titelname;
    QString text;
    QString svg;
    QRect bild;
    QRect titel;
    bool strecken;
    QColor farbe;
};

QList<Punktbeschreibung> punktliste() {
    using einheiten::cmrect;
    return {
        {u"lblstart_klick"_s, u"lblstartalt"_s, u"Start"_s, u"stier"_s, cmrect(0.85, 6.77, 1.88, 1.88),
         cmrect(1.06, 7.83, 1.51, 0.56), false, start::hellblau},
        {u"lblopt_klick"_s, u"Lblopt_klickalt"_s, u"Spiel"_s, u"waage"_s, cmrect(2.41, 1.91, 1.88, 1.88),
         cmrect(2.83, 3.17, 1.08, 0.56), false, start::hellblau},
        {u"lblpersdaten_klick"_s, u"Lblpersdaten_klickalt"_s, u"Daten"_s, u"loewe"_s,
         cmrect(8.04, 0.21, 1.88, 1.88), cmrect(8.36, 1.48, 1.30, 0.56), false, start::hellblau},
        {u"lblziehung_klick"_s, u"lblziehung_klickalt"_s, u"Ziehung"_s, u"wassermann"_s,
         cmrect(14.61, 1.91, 1.88, 2.25), cmrect(14.61, 3.60, 1.72, 0.56), false, start::hellblau},
        {u"lbltipps_klick"_s, u"Lbltipps_klickalt"_s, u"Die Zwölf"_s, u"haende"_s,
         cmrect(15.24, 5.93, 2.65, 2.51), cmrect(15.45, 7.83, 2.35, 0.56), true, start::hellblau},
        {u"lblende"_s, u"Lblendealt"_s, u"Ende"_s, u"jungfrau"_s, cmrect(15.66, 9.31, 1.64, 2.99),
         cmrect(15.88, 11.64, 1.51, 0.56), false, start::hellblau},
        {u"lblimpress"_s, u"lblimpressalt"_s, u"über Fortolan"_s, u"schriftzug"_s,
         cmrect(0.21, 11.01, 4.05, 1.51), cmrect(0.42, 11.85, 3.62, 0.56), false, start::lila},
    };
}

Menuepfad::Menuepunkt baue(start& fenster, const Punktbeschreibung& b) {
    Menuepfad::Menuepunkt p;
    p.bild = new Klickbild(&fenster);
    p.bild->setObjectName(b.bildname);
    p.bild->setGeometry(b.bild);
    // The figure keeps clear of the caption, which lies over the lower part of the box.
    QPixmap bild(b.bild.size());
    bild.fill(Qt::transparent);
    const int frei = b.titel.top() > b.bild.top() && b.titel.top() < b.bild.bottom()
                         ? b.titel.top() - b.bild.top()
                         : b.bild.height();
    QPainter maler(&bild);
    maler.drawPixmap(0, 0, bilder::svgbild(b.svg, QSize(b.bild.width(), frei), b.strecken));
    maler.end();
    p.bild->setPixmap(bild);
    p.bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The border of the selected look.
    start::textfarbe(p.bild, b.farbe);

    p.titel = new Klickbild(&fenster);
    p.titel->setObjectName(b.titelname);
    p.titel->setGeometry(b.titel);
    p.titel->setText(b.text);
    p.titel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    p.titel->setFont(schrift(u"Verdana"_s, 9.75, true));
    start::textfarbe(p.titel, b.farbe);
    // The caption only passes its click on to the picture.
    QObject::connect(p.titel, &Klickbild::geklickt, p.bild, &Klickbild::geklickt);
    return p;
}

} // namespace

Menuepfad::Menuepfad(start& fenster) : m_fenster(fenster) {
    const auto liste = punktliste();
    for (int n = 0; n < 6; ++n)
        m_punkte[static_cast<std::size_t>(n)] = baue(fenster, liste[n]);
    m_ueber = baue(fenster, liste[6]);

    const QString namen[]{u"lin1"_s, u"Lin2"_s, u"Lin3"_s, u"lin4"_s, u"lin5"_s};
    for (std::size_t k = 0; k < m_lin.size(); ++k) {
        auto* l = new QLabel(&fenster);
        l->setObjectName(namen[k]);
        l->setAutoFillBackground(true);
        l->hide();
        m_lin[k] = l;
    }

    QObject::connect(punkt(startpunkt).bild, &Klickbild::geklickt, [this] { startklick(); });
    QObject::connect(punkt(spiel).bild, &Klickbild::geklickt, [this] { spielklick(); });
    QObject::connect(punkt(daten).bild, &Klickbild::geklickt, [this] { datenklick(); });
    QObject::connect(punkt(ziehung).bild, &Klickbild::geklickt, [this] { ziehungklick(); });
    QObject::connect(punkt(zwoelf).bild, &Klickbild::geklickt, [this] { zwoelfklick(); });
    QObject::connect(punkt(ende).bild, &Klickbild::geklickt, [this] { m_fenster.endeklicken(); });
}

void Menuepfad::segmentezeigen() {
    QRegion geaendert;
    for (std::size_t k = 0; k < m_lin.size(); ++k) {
        const Liniensegment& s = m_segmente[k];
        QLabel* l = m_lin[k];
        const QRect ziel = einheiten::cmrect(s.left, s.top, s.breite, s.hoehe);
        if (l->geometry() == ziel && l->isVisibleTo(&m_fenster) == s.sichtbar)
            continue;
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

Linienbilanz Menuepfad::linie(const Linienbein& bein) {
    if (beinprotokoll)
        beinprotokoll(bein);
    return linienlauf(m_segmente, bein, Uhr::instanz(), [this](Linienphase) { segmentezeigen(); });
}

void Menuepfad::uebergang(Uebergang u) {
    // Items shown or hidden since the handler began must be seen before the line runs.
    if (m_fenster.isVisible())
        m_fenster.repaint();
    for (const Linienbein& bein : beine(u))
        linie(bein);
}

void Menuepfad::aussehen(int nummer, bool ausgewaehlt) {
    const Menuepunkt& p = nummer < 0 ? m_ueber : punkt(nummer);
    p.bild->setFrameStyle(ausgewaehlt ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    QFont schrift = p.titel->font();
    schrift.setItalic(ausgewaehlt);
    p.titel->setFont(schrift);
}

bool Menuepfad::ausgewaehlt(int nummer) const {
    return punkt(nummer).bild->frameShape() != QFrame::NoFrame;
}

void Menuepfad::zeigen(int nummer, bool mittitel) {
    punkt(nummer).bild->show();
    if (mittitel)
        punkt(nummer).titel->show();
}

void Menuepfad::zusammenklappen(int nummer) {
    aussehen(nummer, false);
    punkt(nummer).bild->hide();
    punkt(nummer).titel->hide();
    static constexpr Uebergang zurueck[]{Uebergang::spielzurueck, Uebergang::spielzurueck,
                                         Uebergang::datenzurueck, Uebergang::ziehungzurueck,
                                         Uebergang::zwoelfzurueck};
    switch (nummer) {
    case zwoelf:
        m_fenster.tippsframe(false);
        break;
    case ziehung:
        m_fenster.ziehungframe(false);
        break;
    case daten:
        m_fenster.persdatenframe(false);
        break;
    case spiel:
        m_fenster.optionframe(false);
        break;
    }
    uebergang(zurueck[nummer]);
    --linstat;
}

void Menuepfad::original() {
    m_fenster.ziehungshinweiseverbergen();

    if (klicknum == ende) {
        if (linstat == 11)
            linstat = 0;
        if (linstat == 0) {
            zeigen(startpunkt, true);
            punkt(startpunkt).bild->setFrameStyle(QFrame::NoFrame);
            uebergang(Uebergang::startspiel);
            linstat = 1;
            zeigen(spiel, false);
        }
        if (linstat == 1) {
            uebergang(Uebergang::spieldaten);
            linstat = 2;
            zeigen(daten, false);
        }
        if (linstat == 2) {
            uebergang(Uebergang::datenziehung);
            linstat = 3;
            zeigen(ziehung, false);
        }
        if (linstat == 3) {
            uebergang(Uebergang::ziehungzwoelf);
            linstat = 4;
            zeigen(zwoelf, false);
        }
        if (linstat == 4)
            uebergang(Uebergang::zwoelfende);
        return;
    }

    // Collapse every item behind the clicked one, the furthest first.
    if (klicknum >= startpunkt && klicknum <= ziehung) {
        for (int stufe = zwoelf; stufe > klicknum; --stufe) {
            if (linstat == stufe)
                zusammenklappen(stufe);
        }
    }
    if (klicknum == startpunkt && (linstat == 11 || linstat == 0))
        aussehen(startpunkt, false);
}

void Menuepfad::startklick() {
    klicknum = startpunkt;
    m_fenster.startpicdeckel->show();
    original();
    uebergang(Uebergang::startspiel);
    linstat = 1;
    zeigen(spiel, true);
}

void Menuepfad::spielklick() {
    klicknum = spiel;
    original();
    aussehen(spiel, true);
    m_fenster.optionframe(true);
    m_fenster.spielpanel().optionlauf();
}

void Menuepfad::datenklick() {
    klicknum = daten;
    original();
    aussehen(daten, true);
    m_fenster.persdatenframe(true);
}

void Menuepfad::ziehungklick() {
    if (ausgewaehlt(ziehung))
        return;
    klicknum = ziehung;
    original();
    aussehen(ziehung, true);
}

void Menuepfad::zwoelfklick() {
    klicknum = zwoelf;
    original();
    aussehen(zwoelf, true);
    m_fenster.tippsframe(true);
}

void Menuepfad::spielbeginnen() {
    const QString gewaehlt = m_fenster.spielpanel().ausgewaehltesspiel();
    if (gewaehlt.isEmpty())
        return;
    m_fenster.optionframe(false);
    lotto::spielname = gewaehlt;
    aussehen(spiel, false);
    uebergang(Uebergang::spieldaten);
    linstat = 2;
    zeigen(daten, true);
}
