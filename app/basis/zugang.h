#pragma once

#include "basis/uhr.h"

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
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

// A picture or label that only decorates (a ball, a bar): it is left out of what a screen reader
// reads, and its changes tell nothing.
void zierde(QWidget* w);

// A list that is a panel's content (the rows of "Die Zwölf"): Tab reaches it first in its panel,
// and the labels in it are read only through the list.
void alsliste(QWidget* w);
bool istliste(const QWidget* w);

// The texts of the window's shown labels in reading order (top to bottom, left to right), left
// out those in vorher, decoration and those read through a list: what a panel just opened shows.
QList<const QWidget*> textlabels(const QWidget& fenster);
QString neuetexte(const QWidget& fenster, const QList<const QWidget*>& vorher);

// The overall progress of the drawing, a label with a caption of its own: read as a progress
// bar named name with its value in per cent (set through a Melder).
void fortschritt(QWidget* w, const QString& name);

// A label whose changing text a screen reader speaks as it changes (a status line).
void ansage(QWidget* w);

// While one lives, no change goes to a screen reader: for decoration changed in one go (the balls,
// the phase bar), for labels whose list tells their change itself, and for a panel built hidden.
// Each event a screen reader hears costs it questions to the program, and in a flood it drops even
// what it should say. Only for what it never reads or has not met yet: it keeps what it was told.
class Stille {
public:
    Stille();
    ~Stille();
    Stille(const Stille&) = delete;
    Stille& operator=(const Stille&) = delete;

private:
    QAccessible::UpdateHandler m_vorher;
};

// The clock of a paced animation whose waits answer a screen reader's questions as they come, and
// nothing else: no click, key or timer of the program is handled. A screen reader asks some hundred
// questions about one change of the keyboard; answered only at the next step of a drawing, they
// would keep it seconds behind.
class Antwortuhr final : public Uhr {
public:
    explicit Antwortuhr(Uhr& uhr) : m_uhr(uhr) {}
    ~Antwortuhr() override;
    Antwortuhr(const Antwortuhr&) = delete;
    Antwortuhr& operator=(const Antwortuhr&) = delete;

    double sekunden() override { return m_uhr.sekunden(); }
    QDate heute() override { return m_uhr.heute(); }
    QTime uhrzeit() override { return m_uhr.uhrzeit(); }
    // Sleeps as the clock does, in slices, answering between them; short ones while questions come.
    void pause(double sekunden) override;

private:
    // Counts the questions answered.
    class Zaehler : public QObject {
    public:
        int anzahl = 0;
        bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    };

    // Answers what has been asked meanwhile; true if there was a question.
    bool beantworten();

    Uhr& m_uhr;
    QPointer<QObject> m_antworter;
    Zaehler m_zaehler;
    double m_zuletztgefragt = -1e9;
};

// Tells a screen reader what changes as it changes. Each change goes to the accessibility bus and
// out through gemeldet: Qt passes a change on only while a screen reader listens, so without one
// (as on the offscreen platform) nothing else would see it. The main window owns one and hands
// it to the panels that announce.
class Melder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Sets the value of a progress bar (fortschritt()). The change is told at most once a second
    // (by the clock), and at once when sofort (a phase begins, the run ends): a screen reader
    // flooded with values answers no key.
    void fortschrittsetzen(QWidget* w, int prozent, bool sofort = false);
    // Tells that the text of w changed (a label whose change would not say so).
    void textgeaendert(QWidget* w);
    // Says text once, as a notification of the window bei shows: a panel opened, a text that
    // appeared. Qt 6.4 sends no announcement; a screen reader speaks a notification as it shows.
    void ansagen(QWidget* bei, const QString& text);

signals:
    // A change as it is told; the event lasts as long as the call.
    void gemeldet(QAccessibleEvent* ereignis);

private:
    void melden(QAccessibleEvent& ereignis);

    // The notifications still alive: a screen reader reads a text after the event, so the last
    // two stay.
    QList<QPointer<QObject>> m_ansagen;
};

} // namespace zugang
