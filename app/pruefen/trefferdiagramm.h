#pragma once

#include "pruefen/vergleich.h"

#include <QWidget>
#include <array>

// How twelve rows did over many draws, painted: one group of bars a row, one bar for each
// number of hits from 3 to 6, on a logarithmic scale so that rare hits still show.
class Trefferdiagramm : public QWidget {
    Q_OBJECT
public:
    explicit Trefferdiagramm(QWidget* eltern = nullptr);

    // The count over ziehungen draws: the scale reaches that many, so it stays as it is while
    // only the rows or the last digit change.
    void setzen(const std::array<pruefung::Reihenbilanz, 12>& bilanz, qsizetype ziehungen);

    // The draws with this many hits (3..6) of row 1..12, as the bar shows them.
    int anzahl(int reihe, int treffer) const;
    // The bar's rectangle in the widget; empty when it has no height.
    QRectF balken(int reihe, int treffer) const;

    // The figure written above the bar (empty for a line that is no row), and where it stands:
    // a box as wide as the bar, just above it.
    QString zahltext(int reihe, int treffer) const;
    QRectF zahlort(int reihe, int treffer) const;
    // A figure as narrow as the bar stands upright, so that a turned "0" is not read as an "o";
    // wider ones are turned to read from bottom to top.
    bool zahlaufrecht(int reihe, int treffer) const;

    // The colours of the bars for 3, 4, 5 and 6 hits.
    static QColor farbe(int treffer);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QRectF flaeche() const;
    double hoehe(qint64 anzahl) const;
    qint64 skalenende() const;

    std::array<pruefung::Reihenbilanz, 12> m_bilanz{};
    qsizetype m_ziehungen = 0;
};
