/*
 * Paints a night sky with QPainter, onto a painter handed in or through bild() onto a new image,
 * and separately the introduction's heading and text. The layers go from back to front: gradient
 * ground, grid, random stars, fixed figures. The chart scales with the size passed in, while the
 * introduction has a fixed place. Pen, brush, font and render hints stay changed on the painter
 * afterwards.
 */
#include "sternkarte.h"

#include "basis/einheiten.h"
#include "basis/schrift.h"
#include "basis/zufall.h"

#include <QList>
#include <QPainter>
#include <QRadialGradient>
#include <QTextOption>
#include <cmath>

using namespace Qt::StringLiterals;

namespace sternkarte {

namespace {

const QString ueberschrift = u"Willkommen bei Fortolan"_s;
const QString einfuehrungstext =
    u"Aus Ihren persönlichen Angaben \u2013 Namen, Geburtstag, Sternzeichen, Haar- und Augenfarbe "
    u"\u2013 ermittelt Fortolan zwölf persönliche Tippreihen für das Lotto \u201E6 aus 49\u201C.\n\n"
    u"Legen Sie für jeden Mitspieler ein eigenes Spiel an und verfolgen Sie die Ziehung seiner "
    u"zwölf Reihen.\n\n"
    u"Klicken Sie auf \u201EStart\u201C, um zu beginnen."_s;

void sterne(QPainter& p, QSize groesse, quint64 saat) {
    Zufall zufall(saat);
    const double flaeche = groesse.width() * groesse.height();
    // One star for 450 square units: 900 by 450 gives 405000 / 450 = 900 stars.
    const int anzahl = static_cast<int>(flaeche / 450.0);
    p.setPen(Qt::NoPen);
    for (int n = 0; n < anzahl; ++n) {
        // Four numbers per star, taken in this order: an added, dropped or swapped call changes
        // the chart.
        const double x = zufall.naechste() * groesse.width();
        const double y = zufall.naechste() * groesse.height();
        const double hell = zufall.naechste();
        // The fourth power keeps most stars small: 0.5 gives 0.4 + 0.0625 * 1.6 = 0.5, and no
        // radius exceeds 2.
        const double r = 0.4 + std::pow(zufall.naechste(), 4.0) * 1.6;
        const int a = 90 + static_cast<int>(hell * 165);
        p.setBrush(QColor(215, 225, 255, a));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

// Faint lines of right ascension and declination, as on a printed chart.
void netz(QPainter& p, QSize groesse) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 110, 170, 60), 1.0));
    // The centre lies below the lower edge, so only arcs show: the first ring peaks at 1.35 - 0.61
    // = 0.74 of the height.
    const QPointF mitte(groesse.width() * 0.5, groesse.height() * 1.35);
    for (int k = 1; k <= 9; ++k) {
        const double r = groesse.height() * (0.45 + 0.16 * k);
        p.drawEllipse(mitte, r, r);
    }
    for (int k = -6; k <= 6; ++k) {
        const double w = k * 0.14;
        // The angle counts from straight up; even the outermost line, at 0.84 rad, rises 2.2 *
        // cos(0.84) = 1.47 heights, past the top edge.
        p.drawLine(mitte, mitte + QPointF(std::sin(w), -std::cos(w)) * groesse.height() * 2.2);
    }
}

// Joins the points in list order, then sets the dots over the line ends. A closed figure must
// repeat its first point at the end.
void sternbild(QPainter& p, const QList<QPointF>& punkte) {
    p.setPen(QPen(QColor(120, 140, 200, 110), 1.0));
    for (qsizetype k = 1; k < punkte.size(); ++k)
        p.drawLine(punkte[k - 1], punkte[k]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 240, 255));
    for (const QPointF& pt : punkte)
        p.drawEllipse(pt, 1.8, 1.8);
}

} // namespace

QSize fenstergroesse() {
    return einheiten::cmrect(0, 0, 18.44, 12.51).size();
}

void malen(QPainter& p, QSize groesse) {
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient verlauf(QPointF(groesse.width() * 0.45, groesse.height() * 0.4),
                            std::max(groesse.width(), groesse.height()) * 0.8);
    verlauf.setColorAt(0.0, QColor(22, 40, 98));
    verlauf.setColorAt(1.0, QColor(5, 12, 42));
    // One pixel beyond the size: at a fractional ratio the last device pixel lies partly past it.
    p.fillRect(QRect(0, 0, groesse.width() + 1, groesse.height() + 1), verlauf);
    netz(p, groesse);
    sterne(p, groesse, 0x466F72746F6C616EULL);
    const double b = groesse.width();
    const double h = groesse.height();
    // A few figures, placed by proportion so every size shows them.
    sternbild(p, {{b * 0.07, h * 0.16}, {b * 0.12, h * 0.10}, {b * 0.18, h * 0.13}, {b * 0.22, h * 0.07}});
    sternbild(p, {{b * 0.80, h * 0.86},
                  {b * 0.85, h * 0.80},
                  {b * 0.91, h * 0.83},
                  {b * 0.88, h * 0.92},
                  {b * 0.80, h * 0.86}});
    sternbild(p, {{b * 0.55, h * 0.05}, {b * 0.60, h * 0.12}, {b * 0.66, h * 0.09}, {b * 0.70, h * 0.15}});
}

QRect einfuehrungsfeld() {
    return einheiten::cmrect(3.53, 2.22, 11.46, 8.33);
}

void einfuehrungmalen(QPainter& p) {
    p.setRenderHint(QPainter::TextAntialiasing);
    // Inside the ellipse of the cover, so the cover hides all of it.
    const QRect textfeld = einfuehrungsfeld().adjusted(einheiten::px(2.0), einheiten::px(1.5),
                                                       -einheiten::px(2.0), -einheiten::px(1.2));
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    p.setFont(arial(14, true));
    p.setPen(QColor(190, 202, 220));
    // Measured with the heading's font already set, since this height decides where the text below
    // starts.
    const QRect kopf = p.boundingRect(textfeld, Qt::AlignHCenter | Qt::AlignTop, ueberschrift);
    p.drawText(kopf, Qt::AlignHCenter | Qt::AlignTop, ueberschrift);
    p.setFont(arial(10));
    p.setPen(QColor(155, 172, 191));
    p.drawText(QRectF(textfeld.adjusted(0, kopf.height() + einheiten::px(0.4), 0, 0)), einfuehrungstext,
               option);
}

QImage bild(QSize groesse, qreal verhaeltnis) {
    // The new image holds undefined pixels until malen() fills the ground. The size is rounded:
    // 101 at ratio 1.5 becomes 152 pixels, or 101.33 logical units, hence the extra pixel of that
    // fill.
    QImage karte(groesse * verhaeltnis, QImage::Format_RGB32);
    karte.setDevicePixelRatio(verhaeltnis);
    QPainter p(&karte);
    malen(p, groesse);
    return karte;
}

} // namespace sternkarte
