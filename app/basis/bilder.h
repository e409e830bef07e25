#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures: drawn as SVG in the resources or painted here.
namespace bilder {

// An SVG picture of the resources at this size; kept in proportion and centred,
// or stretched to the box.
QPixmap svgbild(const QString& name, QSize groesse, bool strecken = false);

// The dark blue star chart, the same pattern for the same size every time.
QPixmap sternkarte(QSize groesse);
// The main window's background: the star chart with the introduction in its centre.
QPixmap hintergrund();
// The cover: a black ellipse on the star chart, laid over the introduction.
QPixmap deckel();

QCursor handcursor();
QIcon programmsymbol();

} // namespace bilder
