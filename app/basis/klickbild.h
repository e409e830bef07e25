#pragma once

#include <QLabel>

// A label or picture that reacts to clicks: a click counts on release inside,
// it takes no focus and shows the pointing hand. A double-click is one click:
// the release that ends it fires nothing.
class Klickbild : public QLabel {
    Q_OBJECT
public:
    explicit Klickbild(QWidget* eltern);

signals:
    void geklickt();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    bool m_doppelklick = false;
};
