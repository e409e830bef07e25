#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>

class QLabel;

// The program's pictures: drawn as SVG in the resources or painted here. Each is made for
// the device pixel ratio of where it is shown, so at 1.5 or 2 it is as sharp as the text;
// at ratio 1 those the main window shows at start come painted from the build.
namespace bilder {

// An empty, transparent picture of this logical size at this ratio.
QPixmap leer(QSize groesse, qreal verhaeltnis);

// An SVG picture of the resources at this size and ratio; kept in proportion and centred,
// or stretched to the box.
QPixmap svgbild(const QString& name, QSize groesse, bool strecken = false, qreal verhaeltnis = 1.0);
// This picture at this size was painted at build time (at ratio 1).
bool svgeingebaut(const QString& name, QSize groesse, bool strecken = false);

// The dark blue star chart, the same pattern for the same size every time.
QPixmap sternkarte(QSize groesse, qreal verhaeltnis = 1.0);
// The main window's star chart: built in at ratio 1, painted at any other.
QImage fenstersternkarte(qreal verhaeltnis = 1.0);
// Where the introduction lies on the main window's background: beneath the cover.
QRect einfuehrungsfeld();
// That part of the background: the star chart with the introduction in its centre.
QPixmap einfuehrung(qreal verhaeltnis = 1.0);
// The cover: a black ellipse on the star chart, laid over the introduction.
QPixmap deckel(qreal verhaeltnis = 1.0);

// Gives a label its picture when it is first shown, at the label's ratio, so a picture
// that is never seen is never made; made again should the label come to another ratio.
void beimzeigen(QLabel* label, std::function<QPixmap(qreal)> bild);

// The pointing hand, at the ratio of the primary screen.
QCursor handcursor();
// The program's icon; its pixmaps are made when a window system first asks for them.
QIcon programmsymbol();

} // namespace bilder
