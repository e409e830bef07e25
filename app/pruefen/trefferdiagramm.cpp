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
// Above each bar its figure, turned upright so it stays as narrow as the bar.
constexpr double zahlraum = 20;
constexpr double randrechts = 6;

QFont zahlschrift() {
    return arial(6.5);
}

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
    return QRectF(rect()).adjusted(randlinks, randoben + zahlraum, -randrechts, -randunten);
}

qint64 Trefferdiagramm::skalenende() const {
    // The draws of the period: no bar can be higher, and the scale stays as it is while only
    // the rows or the last digit change (it no longer jumps at the next power of ten).
    qint64 ende = std::max<qint64>(10, m_ziehungen);
    for (int r = 1; r <= 12; ++r)
        for (int t = ersteanzahl; t <= 6; ++t)
            ende = std::max<qint64>(ende, anzahl(r, t));
    return ende;
}

QString Trefferdiagramm::zahltext(int reihe, int treffer) const {
    if (reihe < 1 || reihe > 12 || !m_bilanz[std::size_t(reihe - 1)].gewertet)
        return {};
    return QString::number(anzahl(reihe, treffer));
}

QRectF Trefferdiagramm::zahlort(int reihe, int treffer) const {
    const QRectF b = balken(reihe, treffer);
    return QRectF(b.left(), b.top() - zahlraum, b.width(), zahlraum - 1);
}

bool Trefferdiagramm::zahlaufrecht(int reihe, int treffer) const {
    return QFontMetricsF(zahlschrift()).horizontalAdvance(zahltext(reihe, treffer)) <=
           zahlort(reihe, treffer).width();
}

double Trefferdiagramm::hoehe(qint64 wert) const {
    if (wert <= 0)
        return 0;
    // log(1 + n): one draw is a short bar, never none.
    return flaeche().height() * std::log10(1.0 + double(wert)) / std::log10(1.0 + double(skalenende()));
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

    // The scale: lines at 1, 10, 100 … and at the number of draws on top.
    const qint64 ende = skalenende();
    QList<qint64> linien;
    for (qint64 wert = 1; wert * 3 < ende; wert *= 10)
        linien.append(wert);
    linien.append(ende);
    for (const qint64 wert : linien) {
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
            const QString text = zahltext(r, t);
            if (text.isEmpty())
                continue;
            const QRectF ort = zahlort(r, t);
            p.save();
            p.setFont(zahlschrift());
            p.setPen(farbe(t));
            if (zahlaufrecht(r, t)) {
                p.drawText(ort, Qt::AlignHCenter | Qt::AlignBottom, text);
                p.restore();
                continue;
            }
            // Bottom to top, from just above the bar.
            p.translate(ort.center());
            p.rotate(-90);
            p.drawText(QRectF(-ort.height() / 2, -ort.width() / 2, ort.height(), ort.width()),
                       Qt::AlignLeft | Qt::AlignVCenter, text);
            p.restore();
        }
        p.setFont(klein);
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
