#pragma once

#include <QSize>
#include <QString>

class QPainter;

// Painting one of the program's SVG pictures: at run time, and once when Fortolan is
// built for the pictures without text that the main window shows at start. Those come
// from the resources as raw premultiplied 32-bit pixels row by row.
namespace svgmalen {

// Paints the SVG file over (0, 0, groesse), antialiased; kept in proportion and centred,
// or stretched to the box. False when the file is no SVG picture.
bool malen(QPainter& p, const QString& datei, QSize groesse, bool strecken);

// The name of a picture painted at build time, for its name, size and fit.
QString ressourcenname(const QString& name, QSize groesse, bool strecken);

} // namespace svgmalen
