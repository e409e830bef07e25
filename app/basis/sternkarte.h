#pragma once

#include <QImage>
#include <QSize>

class QPainter;

// The dark blue star chart. A fixed seed and the size decide every star, so the same
// size gives the same chart on every start; the main window's chart is painted once
// when Fortolan is built and comes from the resources, as raw 32-bit pixels row by row.
namespace sternkarte {

// The main window's size, in logical pixels.
QSize fenstergroesse();

// Paints the chart over (0, 0, groesse) in the painter's logical coordinates.
void malen(QPainter& p, QSize groesse);
// The chart as an image of that size.
QImage bild(QSize groesse);

// The main window's chart in the resources.
inline const QString ressourcenname = QStringLiteral("sternkarte.rgb");

} // namespace sternkarte
