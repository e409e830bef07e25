#include "trefferdiagramm.h"

#include "basis/schrift.h"
#include "basis/stil.h"

#include <QPainter>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int ersteanzahl = 3;
constexpr int balkenzahl = 4;
// Room for the scale on the left, the row numbers below and the legend above.
constexpr double randlinks = 34;
constexpr double randunten = 16;
constexpr double randoben = 18;
constexpr double randrechts = 6;

} // namespace

Trefferdiagramm::Trefferdiagramm(QWidget* eltern) : QWidget(eltern) {
    setObjectName(u"ziehungsdiagramm"_s);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Trefferdiagramm::setzen(const std::array<pruefung::Reihenbilanz, 12>& bilanz, qsizetype ziehungen) {
    m_bilanz = bilanz;
    m_ziehungen = ziehungen;
    update();
}

int Trefferdiagramm::anzahl(int reihe, int treffer) const {
    if (reihe < 1 || reihe > 12 || treffer < 0 || treffer > 6)
        return 0;
    return m_bilanz[std::size_t(reihe - 1)].nachtreffer[std::size_t(treffer)];
}

QColor Trefferdiagramm::farbe(int treffer) {
    switch (treffer) {
    case 3:
        return stil::lila;
    case 4:
        return stil::hellblau;
    case 5:
        return QColor(255, 220, 120);
    default:
        return QColor(255, 255, 255);
    }
}

QRectF Trefferdiagramm::flaeche() const {
    return QRectF(rect()).adjusted(randlinks, randoben, -randrechts, -randunten);
}

int Trefferdiagramm::skalenende() const {
    int groesste = 1;
    for (int r = 1; r <= 12; ++r)
        for (int t = ersteanzahl; t <= 6; ++t)
            groesste = std::max(groesste, anzahl(r, t));
    // The next power of ten, so the top line is a round number.
    int ende = 10;
    while (ende < groesste)
        ende *= 10;
    return ende;
}

double Trefferdiagramm::hoehe(int wert) const {
    if (wert <= 0)
        return 0;
    // log(1 + n): one draw is a short bar, never none.
    return flaeche().height() * std::log10(1.0 + wert) / std::log10(1.0 + skalenende());
}

QRectF Trefferdiagramm::balken(int reihe, int treffer) const {
    const QRectF f = flaeche();
    const double gruppe = f.width() / 12.0;
    const double breite = gruppe * 0.8 / balkenzahl;
    const double links = f.left() + gruppe * (reihe - 1) + gruppe * 0.1 + breite * (treffer - ersteanzahl);
    const double h = hoehe(anzahl(reihe, treffer));
    return QRectF(links, f.bottom() - h, breite, h);
}

void Trefferdiagramm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The dark ground of the panels, a little of the star chart shining through.
    p.fillRect(rect(), QColor(0, 0, 0, 210));
    const QRectF f = flaeche();
    QFont klein = arial(7.5);
    p.setFont(klein);

    // The scale: lines at 1, 10, 100 …
    const int ende = skalenende();
    for (int wert = 1; wert <= ende; wert *= 10) {
        const double y = f.bottom() - hoehe(wert);
        p.setPen(QPen(QColor(40, 60, 120), 1, Qt::DotLine));
        p.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
        p.setPen(stil::lila);
        p.drawText(QRectF(0, y - 7, randlinks - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(wert));
    }
    p.setPen(stil::lila);
    p.drawLine(f.bottomLeft(), f.bottomRight());
    p.drawLine(f.bottomLeft(), f.topLeft());

    for (int r = 1; r <= 12; ++r) {
        for (int t = ersteanzahl; t <= 6; ++t) {
            const QRectF b = balken(r, t);
            if (!b.isEmpty())
                p.fillRect(b, farbe(t));
        }
        const double gruppe = f.width() / 12.0;
        p.setPen(stil::lila);
        p.drawText(QRectF(f.left() + gruppe * (r - 1), f.bottom() + 1, gruppe, randunten - 1),
                   Qt::AlignCenter, QString::number(r));
    }

    // The legend, above the bars on the right.
    double x = f.right();
    for (int t = 6; t >= ersteanzahl; --t) {
        const QString text = u"%1 Treffer"_s.arg(t);
        const double breite = p.fontMetrics().horizontalAdvance(text);
        x -= breite;
        p.setPen(stil::lila);
        p.drawText(QRectF(x, 1, breite, randoben - 4), Qt::AlignLeft | Qt::AlignVCenter, text);
        x -= 12;
        p.fillRect(QRectF(x, 5, 9, 8), farbe(t));
        x -= 10;
    }
    p.setPen(stil::lila);
    p.drawText(QRectF(2, 1, x - 2, randoben - 4), Qt::AlignLeft | Qt::AlignVCenter, u"Ziehungen je Reihe"_s);
}
