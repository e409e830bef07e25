#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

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
// bar named name with its value in per cent (set through a Melder).
void fortschritt(QWidget* w, const QString& name);

// A label whose changing text a screen reader speaks as it changes (a status line).
void ansage(QWidget* w);

// Tells a screen reader what changes as it changes. Each change goes to the accessibility bus and
// out through gemeldet: Qt passes a change on only while a screen reader listens, so without one
// (as on the offscreen platform) nothing else would see it. The main window owns one and hands
// it to the panels that announce.
class Melder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Sets the value of a progress bar (fortschritt()) and tells that it changed.
    void fortschrittsetzen(QWidget* w, int prozent);
    // Tells that the text of w changed (a label whose change would not say so).
    void textgeaendert(QWidget* w);

signals:
    // A change as it is told; the event lasts as long as the call.
    void gemeldet(QAccessibleEvent* ereignis);

private:
    void melden(QAccessibleEvent& ereignis);
};

} // namespace zugang
