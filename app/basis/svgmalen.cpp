/*
 * Renders an SVG file into a box and builds the resource name of a prepainted picture from name,
 * size and fit.
 */
#include "svgmalen.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace svgmalen {

bool malen(QPainter& p, const QString& datei, QSize groesse, bool strecken) {
    QSvgRenderer svg(datei);
    p.setRenderHint(QPainter::Antialiasing);
    if (!strecken)
        svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&p, QRectF(QPointF(0, 0), groesse));
    return svg.isValid();
}

QString ressourcenname(const QString& name, QSize groesse, bool strecken) {
    // "mast" at 40 by 30 gives "mast-40x30.argb", or "mast-40x30-gestreckt.argb" when stretched.
    return u"%1-%2x%3%4.argb"_s.arg(name)
        .arg(groesse.width())
        .arg(groesse.height())
        .arg(strecken ? u"-gestreckt"_s : QString());
}

} // namespace svgmalen
