#pragma once

#include <QPoint>

class QWidget;

namespace fensterplatz {

// Shows a top-level window with its top-left corner at ort (screen coordinates) and sees to it
// that Qt knows that place once the window is on the screen.
//
// Qt raises a Qt::Tool window before it maps it. The window system answers the raise with a
// real ConfigureNotify, whose position Qt does not trust: it asks the server for the place
// while handling the event, which is after the map. A window manager such as openbox may by
// then have put the window into a new frame that still lies at 0,0; the answer is 0,0, and as
// the window ends up where it asked to be, the manager sends no correction. Qt then lays drop-
// down lists and every window placed by the main window's place at the screen's corner. So at
// the window's first exposure its place is checked, and when Qt has another one, the place is
// asked for once more: the manager's answer to that request names the real place.
void zeigen(QWidget& fenster, const QPoint& ort);

} // namespace fensterplatz
