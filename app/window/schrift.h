#pragma once

#include <QFont>
#include <QString>

class QWidget;
class QRect;
class Klickbild;

// A font at a point size on the window's 96-per-inch scale.
QFont schrift(const QString& familie, double punkt, bool fett = false, bool unterstrichen = false);
inline QFont arial(double punkt, bool fett = false, bool unterstrichen = false) {
    return schrift(QStringLiteral("Arial"), punkt, fett, unterstrichen);
}

// A link label: Arial 9.75 pt bold underlined in the program's text colour, with the pointing hand.
Klickbild* verweis(QWidget* eltern, const QString& name, const QString& text, const QRect& ort);
