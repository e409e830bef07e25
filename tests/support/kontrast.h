#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

// Relative luminance and contrast ratio as WCAG 2 defines them, for tests of what can be read.
inline double leuchtdichte(const QColor& c) {
    const auto kanal = [](int wert) {
        const double s = wert / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

inline double kontrast(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
