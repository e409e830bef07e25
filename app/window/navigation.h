#pragma once

#include "window/linienlauf.h"

#include <QList>
#include <QtGlobal>

// Which legs run when an item of the menu path is clicked or an advance link
// moves the path on, and where klicknum and linstat stand afterwards. Pure
// decisions; the menu path carries them out on the window.
namespace navigation {

// Item numbers, as klicknum counts them.
enum Punkt : qint16 { startpunkt = 0, spiel = 1, daten = 2, ziehung = 3, zwoelf = 4, ende = 5 };

// linstat before the path was first opened.
inline constexpr qint16 nieoffen = 11;

struct Schritt {
    enum class Art {
        zuklappen,   // the item loses its look and hides with its panel, then its return legs run
        aufdecken,   // the legs run, then the item is shown (picture, and caption when mittitel)
        startzeigen, // the Start item is shown with its normal look (closing run from the start)
        startnormal, // the Start item gets its normal look
    };
    Art art;
    qint16 punkt = -1; // the item collapsed or revealed; -1 for the last leg to Ende
    Uebergang uebergang = Uebergang::startspiel;
    bool mittitel = false;
    qint16 linstatnach = 0;

    bool operator==(const Schritt&) const = default;
};

struct Plan {
    bool ignoriert = false; // the click changes nothing (a selected Ziehung)
    qint16 klicknum = 0;
    qint16 linstat = 0;
    QList<Schritt> schritte;
};

// The procedure original: collapses behind the clicked item, or with klicknum 5
// runs the rest of the path forwards.
Plan original(qint16 klicknum, qint16 linstat);

// A click on an item (picture or caption), klicknum being the item clicked before.
// ziehungausgewaehlt: the Ziehung item has its selected look.
Plan punktklick(qint16 punkt, qint16 linstat, qint16 klicknum, bool ziehungausgewaehlt);

// An advance link on the panel of punkt ("Spiel beginnen" 1, "weiter zur Ziehung" 2,
// "zu den Fortolan" 3) reveals the next item; klicknum stays.
Plan weiter(qint16 punkt, qint16 linstat, qint16 klicknum);

} // namespace navigation
