#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QComboBox;
class QStyle;
class QLabel;
class QWidget;
class Klickbild;

// The program's colours and the small helpers that give controls their look.
namespace stil {

// Captions of the menu path, the line segments, and everything on the print page.
inline const QColor hellblau{155, 172, 191};
// The program's text colour.
inline const QColor lila{128, 128, 255};
// Links to outside targets. Lighter than the RGB 0, 0, 192 of old: on black that could hardly be
// read (1.8:1), this reaches 4.6:1.
inline const QColor verweisblau{96, 96, 255};
// Background of a disabled field of the personal data panel.
inline const QColor dunkelgrau{64, 64, 64};

// The style's own light palette, from which a control whose look is drawn from several colours
// (a check box, a field's frame) starts: so it looks the same under a dark desktop theme.
QPalette grundpalette(const QWidget* w);

// Text colour of a label, check box or text box; a disabled control is drawn dimmed.
void textfarbe(QWidget* w, const QColor& farbe);
// Background colour of a control that fills its background.
void hintergrundfarbe(QWidget* w, const QColor& farbe);

// A label with a transparent background in the program's text colour, wrapping at word boundaries.
QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, const QRect& ort,
                     const QFont& schrift, Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignTop);
// The open list of a combo box is a window of its own: it gets the panel's colours, a
// border and a highlighted current item, or it would be black on black.
void offeneliste(QComboBox* liste);

// Selected text in a field on black as the game list shows it: black on the text colour (6.4:1;
// the platform's white on blue reaches 3.7:1).
void auswahlfarben(QWidget* w);

// The style of the controls that take the keyboard: as the application's, but the focus mark is
// a thin dotted frame in the text colour, as the links have it, never the platform's highlight:
// around a check box's caption once the keyboard is used, and on the edge of a text box or
// drop-down list while it has the keyboard (in its ground between the dots).
QStyle* fokusstil();
// For a control whose own border is already a frame in the text colour: while it has the
// keyboard, a dotted frame in that colour stands around it, outside its border.
void fokusrahmen(QWidget* w);

// A link label: Arial 9.75 pt bold underlined in the program's text colour, with the pointing hand.
Klickbild* verweis(QWidget* eltern, const QString& name, const QString& text, const QRect& ort);

} // namespace stil
