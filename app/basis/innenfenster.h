#pragma once

#include <QtCore/qnamespace.h>

class QWidget;

// Where the window system lets no program place its windows (Wayland), the desktop puts every new
// window where it likes. The hint window and the new-game dialog belong on the main window's
// top-left corner and have no title bar to drag them by; there they are laid inside the main
// window instead, at that place: windows of their own in look and keyboard, drawn as part of the
// main window.
namespace innenfenster {

// Whether the windows that belong on the main window lie inside it: on Wayland.
bool noetig();

// Makes fenster, a child of the main window not shown yet, a window laid inside it. Shown, it lies
// above everything else of the main window. A modal one keeps every click from the rest of the
// main window while it is shown and Tab to its own controls, as a modal window does. Hidden, it
// gives the keyboard back to the control of the main window that had it before fokusgeben().
void einbetten(QWidget& fenster, bool modal);

// The window laid inside the main window that holds w (w itself counts); null when there is none.
const QWidget* umgebend(const QWidget* w);
// Whether w lies in a modal window inside the main window, which keeps Tab to its own controls.
bool eigenertab(const QWidget* w);

// Gives ziel the keyboard. Inside a window laid in the main window it keeps the control of the
// main window that had the keyboard, to give it back.
void fokusgeben(QWidget* ziel, Qt::FocusReason grund = Qt::OtherFocusReason);

} // namespace innenfenster
