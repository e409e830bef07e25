/*
 * Turns a left press and release on a label into the signal geklickt.
 */
#include "klickbild.h"

#include "bilder.h"

#include <QMouseEvent>

Klickbild::Klickbild(QWidget* eltern) : QLabel(eltern) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(bilder::handcursor());
}

void Klickbild::mousePressEvent(QMouseEvent* ereignis) {
    // Accepting the press keeps it from travelling on to the parent widget.
    if (ereignis->button() == Qt::LeftButton)
        ereignis->accept();
    else
        QLabel::mousePressEvent(ereignis);
}

void Klickbild::mouseReleaseEvent(QMouseEvent* ereignis) {
    // Releasing outside the label cancels the click.
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint())) {
        ereignis->accept();
        emit geklickt();
        return;
    }
    QLabel::mouseReleaseEvent(ereignis);
}
