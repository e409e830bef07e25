/*
 * Turns mouse events into geklickt() with the help of one flag. Qt delivers a double-click as
 * press, release, double-click, release: the first release emits, the double-click sets
 * m_doppelklick, and the last release clears it silently.
 */
#include "klickbild.h"

#include "bilder.h"

#include <QMouseEvent>

Klickbild::Klickbild(QWidget* eltern) : QLabel(eltern) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(bilder::handcursor());
}

void Klickbild::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        // Drops a flag left standing when the ending release never arrived.
        m_doppelklick = false;
        ereignis->accept();
    } else
        QLabel::mousePressEvent(ereignis);
}

void Klickbild::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        m_doppelklick = true;
        ereignis->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(ereignis);
}

void Klickbild::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton && m_doppelklick) {
        m_doppelklick = false;
        ereignis->accept();
        return;
    }
    // A release dragged outside emits nothing.
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint())) {
        ereignis->accept();
        emit geklickt();
        return;
    }
    QLabel::mouseReleaseEvent(ereignis);
}
