#pragma once

#include <QLabel>

// A label or picture that reacts to clicks: a click counts on release inside,
// it takes no focus and shows the pointing hand.
class Klickbild : public QLabel {
    Q_OBJECT
public:
    explicit Klickbild(QWidget* eltern);

signals:
    void geklickt();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};
