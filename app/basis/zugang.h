#pragma once

#include <QString>

class QAccessibleEvent;
class QWidget;

// What a screen reader reads of the program's windows through the desktop's
// accessibility bus: clickable pictures and links as buttons and links with a press
// action, the overall progress of the drawing as a progress bar, and no decoration.
namespace zugang {

// Installs the program's accessible interfaces; once is enough, a second call does nothing.
void einrichten();

// Names a field as a screen reader reads it. A drop-down list's edit field, which has the
// keyboard while its list has it, is named alike.
void benennen(QWidget* w, const QString& name);

// A picture that only decorates: it is left out of what a screen reader reads.
void zierde(QWidget* w);

// The overall progress of the drawing, a label with a caption of its own: read as a progress
// bar named name with its value in per cent.
void fortschritt(QWidget* w, const QString& name);
// Sets the value and tells a screen reader that it changed.
void fortschrittsetzen(QWidget* w, int prozent);

// A label whose changing text a screen reader speaks as it changes (a status line).
void ansage(QWidget* w);
// Tells a screen reader that the text of w changed (a label whose change would not say so).
void textgeaendert(QWidget* w);

// Every change the program tells a screen reader goes through here. Tests see them through a
// watcher of their own (the platform they run on has no accessibility bus); null removes it.
using Beobachter = void (*)(QAccessibleEvent* ereignis);
void setzebeobachter(Beobachter beobachter);

} // namespace zugang
