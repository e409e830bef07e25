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
constexpr double randunten = 16;
constexpr double zahlraum = 20;

} // namespace

Zahlendiagramm::Zahlendiagramm(QWidget* eltern) : QWidget(eltern) {
    setObjectName(u"zahlendiagramm"_s);
}

void Zahlendiagramm::setzen(const std::array<pruefung::Zahlhaeufigkeit, 50>& haeufigkeit) {
    m_haeufigkeit = haeufigkeit;
    update();
}

int Zahlendiagramm::anzahl(int zahl) const {
    return zahl >= 1 && zahl <= 49 ? m_haeufigkeit[std::size_t(zahl)].anzahl : 0;
}

QRectF Zahlendiagramm::flaeche() const {
    return QRectF(rect()).adjusted(randlinks, randoben + zahlraum, -randrechts, -randunten);
}

QRectF Zahlendiagramm::balken(int zahl) const {
    const QRectF f = flaeche();
    int groesste = 1;
    for (int z = 1; z <= 49; ++z)
        groesste = std::max(groesste, anzahl(z));
    const double breite = f.width() / 49.0;
    // A plain scale: the numbers are drawn about equally often, and their differences are the point.
    const double h = f.height() * anzahl(zahl) / groesste;
    return QRectF(f.left() + breite * (zahl - 1) + 1, f.bottom() - h, breite - 2, h);
}

QString Zahlendiagramm::zahltext(int zahl) const {
    return QString::number(anzahl(zahl));
}

QRectF Zahlendiagramm::zahlort(int zahl) const {
    const QRectF b = balken(zahl);
    return QRectF(b.left(), b.top() - zahlraum, b.width(), zahlraum - 1);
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
    const double breite = f.width() / 49.0;
    for (int z = 1; z <= 49; ++z) {
        p.fillRect(balken(z), z % 2 ? stil::lila : stil::hellblau);
        p.setPen(stil::lila);
        p.setFont(arial(6));
        p.drawText(QRectF(f.left() + breite * (z - 1), f.bottom() + 1, breite, randunten - 1),
                   Qt::AlignCenter, QString::number(z));
        const QRectF ort = zahlort(z);
        p.save();
        p.setFont(arial(6.5));
        p.setPen(QColor(255, 255, 255));
        p.translate(ort.center());
        p.rotate(-90);
        p.drawText(QRectF(-ort.height() / 2, -ort.width() / 2 - 2, ort.height(), ort.width() + 4),
                   Qt::AlignLeft | Qt::AlignVCenter, zahltext(z));
        p.restore();
    }
}
