#pragma once

#include <QPoint>
#include <QRect>

// Where the comparison window goes so that the rows whose hits it marks stay in sight.
namespace vergleichsplatz {

// The window's frame for a screen's free area, the main window's frame and the rows on it (all in
// screen coordinates). In this order, the first that lies on the screen and leaves the rows free:
// beside the main window (right, then left), then over it beside, below or above the rows, each
// moved up or down (or sideways) into the screen. Where none does, the main window may move by
// hauptversatz, as little as any of those places needs and staying on the screen, and the window
// stands there beside the moved rows: on a screen of 1680 × 1050 neither fits beside a main
// window in its middle. When even that leaves no room: of those places moved into the screen the
// one that covers the least of the rows, which the user drags aside; frei says whether the rows
// stay free.
struct Platz {
    QRect rahmen;
    bool frei = false;
    QPoint hauptversatz;
};
Platz waehlen(const QRect& bildschirm, const QRect& haupt, const QRect& reihen, const QSize& groesse);

} // namespace vergleichsplatz
