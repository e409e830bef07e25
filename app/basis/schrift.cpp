/*
 * Sizes fonts in pixels, so 9.75 points give 13 whatever the screen's DPI.
 */
#include "schrift.h"

#include "basis/einheiten.h"

QFont schrift(const QString& familie, double punkt, bool fett, bool unterstrichen, bool kursiv) {
    QFont f(familie);
    f.setPixelSize(einheiten::schriftpx(punkt));
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    f.setItalic(kursiv);
    return f;
}
