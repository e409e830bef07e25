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
    zwoelf,       // the tip rows
};

struct Schritte {
    QList<qint16> punkte; // items of the path, from Start on
    Panel panel = Panel::keins;
    bool deckel = false; // the cover: shown on opening, hidden on closing
};

Schritte oeffnen(qint16 linstat, qint16 klicknum);
// laeuft: the drawing's button reads "Ziehung abbrechen".
Schritte schliessen(qint16 linstat, qint16 klicknum, bool laeuft);

} // namespace impressum
