/*
 * Paints one bar for each number 1..49 from the counts last handed to setzen. The places all
 * derive from flaeche, the widget's area less its margins: balken stands on its bottom edge,
 * zahlort sits on the bar's top and nummerort hangs below. They are worked out anew at each call,
 * so a resize needs no bookkeeping, and paintEvent draws exactly where these methods say.
 */
#include "zahlendiagramm.h"

#include "basis/schrift.h"
#include "basis/stil.h"

#include <QPainter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double randlinks = 6;
constexpr double randrechts = 6;
constexpr double randoben = 18;
// Two lines of numbers below the bars.
constexpr double zeilenhoehe = 10;
constexpr double randunten = 2 * zeilenhoehe + 1;
constexpr double zahlraum = 20;

QFont zahlschrift() {
    return arial(6.5);
}

} // namespace

Zahlendiagramm::Zahlendiagramm(QWidget* eltern) : QWidget(eltern) {
    setObjectName(u"zahlendiagramm"_s);
}

void Zahlendiagramm::setzen(const std::array<pruefung::Zahlhaeufigkeit, 50>& haeufigkeit) {
    m_haeufigkeit = haeufigkeit;
    update();
}

// Outside 1..49 the count is 0, so index 0 of the array is never read.
int Zahlendiagramm::anzahl(int zahl) const {
    return zahl >= 1 && zahl <= 49 ? m_haeufigkeit[std::size_t(zahl)].anzahl : 0;
}

// zahlraum is kept free above the tallest bar, whose figure would otherwise run into the heading.
QRectF Zahlendiagramm::flaeche() const {
    return QRectF(rect()).adjusted(randlinks, randoben + zahlraum, -randrechts, -randunten);
}

QRectF Zahlendiagramm::balken(int zahl) const {
    const QRectF f = flaeche();
    // Starting at 1 avoids a division by zero when nothing was drawn; the bars then have no
    // height.
    int groesste = 1;
    for (int z = 1; z <= 49; ++z)
        groesste = std::max(groesste, anzahl(z));
    const double breite = f.width() / 49.0;
    // A plain scale: the numbers are drawn about equally often, and their differences are the point.
    const double h = f.height() * anzahl(zahl) / groesste;
    // With an area 490 wide each number has 10: the bar of 3 starts 21 from the left edge and is 8
    // wide.
    return QRectF(f.left() + breite * (zahl - 1) + 1, f.bottom() - h, breite - 2, h);
}

QString Zahlendiagramm::zahltext(int zahl) const {
    return QString::number(anzahl(zahl));
}

QRectF Zahlendiagramm::zahlort(int zahl) const {
    const QRectF b = balken(zahl);
    return QRectF(b.left(), b.top() - zahlraum, b.width(), zahlraum - 1);
}

// Measures in the font paintEvent draws the figure with; the two must stay the same.
bool Zahlendiagramm::zahlaufrecht(int zahl) const {
    return QFontMetricsF(zahlschrift()).horizontalAdvance(zahltext(zahl)) <= zahlort(zahl).width();
}

QRectF Zahlendiagramm::nummerort(int zahl) const {
    const QRectF f = flaeche();
    const double breite = f.width() / 49.0;
    const double mitte = f.left() + breite * (zahl - 0.5);
    const double oben = f.bottom() + 1 + (zahl % 2 == 0 ? zeilenhoehe : 0);
    // A pixel apart from the next on its line.
    return QRectF(mitte - breite + 0.5, oben, 2 * breite - 1, zeilenhoehe);
}

void Zahlendiagramm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 0, 0, 210));
    const QRectF f = flaeche();
    p.setPen(stil::lila);
    p.setFont(arial(7.5));
    p.drawText(QRectF(2, 1, width() - 4, randoben - 4), Qt::AlignLeft | Qt::AlignVCenter,
               u"Wie oft jede Zahl gezogen wurde"_s);
    p.drawLine(f.bottomLeft(), f.bottomRight());
    for (int z = 1; z <= 49; ++z) {
        // The number in its bar's colour, which tells the two lines apart.
        const QColor farbe = z % 2 ? stil::lila : stil::hellblau;
        p.fillRect(balken(z), farbe);
        p.setPen(farbe);
        p.setFont(arial(6));
        p.drawText(nummerort(z), Qt::AlignCenter, QString::number(z));
        const QRectF ort = zahlort(z);
        // Both ways out of this block must restore, or the turn would carry over to the next bars.
        p.save();
        p.setFont(zahlschrift());
        p.setPen(QColor(255, 255, 255));
        if (zahlaufrecht(z)) {
            p.drawText(ort, Qt::AlignHCenter | Qt::AlignBottom, zahltext(z));
            p.restore();
            continue;
        }
        // After the turn x runs up the screen, so width and height swap and AlignLeft starts the
        // text at the bar.
        p.translate(ort.center());
        p.rotate(-90);
        p.drawText(QRectF(-ort.height() / 2, -ort.width() / 2 - 2, ort.height(), ort.width() + 4),
                   Qt::AlignLeft | Qt::AlignVCenter, zahltext(z));
        p.restore();
    }
}
