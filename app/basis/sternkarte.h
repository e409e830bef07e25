#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

// The dark blue star chart. A fixed seed and the size decide every star, so the same
// size gives the same chart on every start, at any device pixel ratio the same stars as
// sharp as the screen shows them; the main window's chart at ratio 1 is painted once
// when Fortolan is built and comes from the resources, as raw 32-bit pixels row by row.
namespace sternkarte {

// The main window's size, in logical pixels.
QSize fenstergroesse();

// Paints the chart over (0, 0, groesse) in the painter's logical coordinates.
void malen(QPainter& p, QSize groesse);
// The chart as an image of that logical size at this device pixel ratio.
QImage bild(QSize groesse, qreal verhaeltnis = 1.0);

// Where the introduction lies on the main window's chart: beneath the cover.
QRect einfuehrungsfeld();
// Paints the introduction's heading and text, in the window's logical coordinates.
void einfuehrungmalen(QPainter& p);

// The main window's chart in the resources, and its part beneath the cover with the
// introduction.
inline const QString ressourcenname = QStringLiteral("sternkarte.rgb");
inline const QString einfuehrungsname = QStringLiteral("einfuehrung.rgb");

} // namespace sternkarte
