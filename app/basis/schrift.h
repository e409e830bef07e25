#pragma once

#include <QFont>
#include <QString>

// A font at a point size on the window's 96-per-inch scale.
QFont schrift(const QString& familie, double punkt, bool fett = false, bool unterstrichen = false,
              bool kursiv = false);
inline QFont arial(double punkt, bool fett = false, bool unterstrichen = false, bool kursiv = false) {
    return schrift(QStringLiteral("Arial"), punkt, fett, unterstrichen, kursiv);
}
