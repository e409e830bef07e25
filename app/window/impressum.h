#pragma once

#include <QList>
#include <QtGlobal>

// What opening and closing the about panel hide and show, by how far the path is
// revealed (linstat) and which item was clicked last (klicknum).
namespace impressum {

// The panel of the centre that opening hides or closing shows again.
enum class Panel {
    keins,
    spiel,        // the game list
    daten,        // the personal data
    ziehungslauf, // the drawing's frame and its button (a drawing is running)
    ziehungstext, // the drawing's text and its button
    ziehung,      // all that "zurück" may show of the drawing: frame, text and button
    zwoelf,       // the tip rows
};

struct Schritte {
    QList<qint16> punkte; // items of the path, from Start on
    Panel panel = Panel::keins;
    bool deckel = false; // the cover: shown on opening, hidden on closing
};

// At linstat 3 opening hides whatever closing may show of the drawing, whichever item was
// clicked last, so nothing of it stays clickable behind the about panel.
Schritte oeffnen(qint16 linstat, qint16 klicknum);
// laeuft: the drawing's button reads "Ziehung abbrechen".
Schritte schliessen(qint16 linstat, qint16 klicknum, bool laeuft);

} // namespace impressum
