/*
 * Builds fonts from point sizes, and link labels that use them.
 */
#include "schrift.h"

#include "window/einheiten.h"
#include "window/klickbild.h"
#include "window/start.h"

QFont schrift(const QString& familie, double punkt, bool fett, bool unterstrichen) {
    QFont f(familie);
    // A size in pixels keeps the text from following the screen's logical DPI, as a point size
    // would.
    f.setPixelSize(einheiten::schriftpx(punkt));
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    return f;
}

Klickbild* verweis(QWidget* eltern, const QString& name, const QString& text, const QRect& ort) {
    auto* l = new Klickbild(eltern);
    l->setObjectName(name);
    l->setText(text);
    l->setGeometry(ort);
    l->setFont(arial(9.75, true, true));
    start::textfarbe(l, start::lila);
    return l;
}
