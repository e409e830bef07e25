#pragma once

#include "pruefen/vergleich.h"

#include <QWidget>
#include <array>

// How often each number 1..49 was drawn in the period, painted in the look of the hit chart:
// one bar a number with its figure above it and the number below.
class Zahlendiagramm : public QWidget {
    Q_OBJECT
public:
    explicit Zahlendiagramm(QWidget* eltern = nullptr);

    void setzen(const std::array<pruefung::Zahlhaeufigkeit, 50>& haeufigkeit);

    int anzahl(int zahl) const;
    // The bar of a number 1..49; empty when it was never drawn.
    QRectF balken(int zahl) const;
    // Its figure, and where it stands: just above the bar.
    QString zahltext(int zahl) const;
    QRectF zahlort(int zahl) const;
    // Upright when as narrow as the bar, else turned to read from bottom to top.
    bool zahlaufrecht(int zahl) const;
    // Where the number 1..49 stands below its bar: the odd ones on the first line, the even ones
    // on the second, each as wide as two bars, so that two-digit numbers never run together.
    QRectF nummerort(int zahl) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QRectF flaeche() const;
    std::array<pruefung::Zahlhaeufigkeit, 50> m_haeufigkeit{};
};
