#include "klickbild.h"

#include "bilder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Klickbild::Klickbild(QWidget* eltern, Art art) : QLabel(eltern), m_art(art) {
    const bool bedienbar = art == Art::verweis || art == Art::knopf;
    // Tab reaches it; a mouse click does not take the focus from a box that has it.
    setFocusPolicy(bedienbar ? Qt::TabFocus : Qt::NoFocus);
    setCursor(bilder::handcursor());
}

bool Klickbild::hinterdialog(const QWidget* w) {
    const QWidget* dialog = QApplication::activeModalWidget();
    return dialog && dialog != w->window();
}

void Klickbild::druecken() {
    // A press may come from the event loop after a dialog opened: the window takes no click then.
    if (isEnabled() && isVisible() && !hinterdialog(this))
        emit geklickt();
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

void Klickbild::keyPressEvent(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    if (focusPolicy() != Qt::NoFocus &&
        (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Space)) {
        ereignis->accept();
        // A held key presses once, as a held mouse button clicks once.
        if (!ereignis->isAutoRepeat())
            druecken();
        return;
    }
    QLabel::keyPressEvent(ereignis);
}

void Klickbild::paintEvent(QPaintEvent* ereignis) {
    QLabel::paintEvent(ereignis);
    // Shown once the keyboard is used, as the style shows it on the boxes; a mouse user sees none.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    // Inside the border of a selected menu item, so both can be seen.
    QPainter maler(this);
    QPen stift(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    maler.setPen(stift);
    maler.drawRect(rect().adjusted(2, 2, -3, -3));
}

void Klickbild::focusInEvent(QFocusEvent* ereignis) {
    QLabel::focusInEvent(ereignis);
    update();
}

void Klickbild::focusOutEvent(QFocusEvent* ereignis) {
    QLabel::focusOutEvent(ereignis);
    update();
}
