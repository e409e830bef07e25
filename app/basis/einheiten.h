#pragma once

#include <QRect>
#include <cmath>

// The window is laid out in centimetres, frames and the print page in twips;
// both map to logical pixels at 96 per inch.
namespace einheiten {

constexpr double pixelprocm = 96.0 / 2.54;

inline int px(double cm) {
    return static_cast<int>(std::lround(cm * pixelprocm));
}

inline int twippx(double twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Edges are rounded, not sizes, so neighbouring boxes meet without gaps.
inline QRect cmrect(double links, double oben, double breite, double hoehe) {
    const int l = px(links);
    const int o = px(oben);
    return QRect(l, o, px(links + breite) - l, px(oben + hoehe) - o);
}

inline QRect twiprect(double links, double oben, double breite, double hoehe) {
    const int l = twippx(links);
    const int o = twippx(oben);
    return QRect(l, o, twippx(links + breite) - l, twippx(oben + hoehe) - o);
}

// Point sizes follow the same 96-per-inch scale as the layout.
inline int schriftpx(double punkt) {
    return static_cast<int>(std::lround(punkt * 96.0 / 72.0));
}

} // namespace einheiten
