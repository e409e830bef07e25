#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>

class QLabel;

// The program's pictures: drawn as SVG in the resources or painted here.
namespace bilder {

// An SVG picture of the resources at this size; kept in proportion and centred,
// or stretched to the box. Those the main window shows at start were painted at build time.
QPixmap svgbild(const QString& name, QSize groesse, bool strecken = false);
// This picture at this size was painted at build time.
bool svgeingebaut(const QString& name, QSize groesse, bool strecken = false);

// The dark blue star chart, the same pattern for the same size every time.
QPixmap sternkarte(QSize groesse);
// The main window's star chart: built in, and painted only by a build without it.
QImage fenstersternkarte();
// Where the introduction lies on the main window's background: beneath the cover.
QRect einfuehrungsfeld();
// That part of the background: the star chart with the introduction in its centre.
QPixmap einfuehrung();
// The cover: a black ellipse on the star chart, laid over the introduction.
QPixmap deckel();

// Gives a label its picture when it is first shown, so a picture that is never seen
// is never made.
void beimzeigen(QLabel* label, std::function<QPixmap()> bild);

QCursor handcursor();
// The program's icon; its pixmaps are made when a window system first asks for them.
QIcon programmsymbol();

} // namespace bilder
