#pragma once

#include <QLabel>

// A label or picture that reacts to clicks: a click counts on release inside, a mouse
// click takes no focus (so a box that has it keeps it) and the pointing hand shows. A
// double-click is one click: the release that ends it fires nothing. From the keyboard it
// is reached with Tab and pressed with Enter or Space, and while the keyboard is used it
// shows that it has the focus with a thin dotted frame in its text colour.
class Klickbild : public QLabel {
    Q_OBJECT
public:
    // What it is for the keyboard and for a screen reader.
    enum class Art {
        verweis, // a text link: role Link, named by its text
        knopf,   // a menu item: role push button, named by its caption
        teil,    // the caption of a menu item: part of its picture's button, not a control of its own
        zier,    // a picture that only decorates
    };

    explicit Klickbild(QWidget* eltern, Art art = Art::verweis);

    Art art() const { return m_art; }
    // What a click does, for a press from the keyboard or a screen reader.
    void druecken();
    // A dialog that waits for its answer lies over w's window, which then takes no click.
    static bool hinterdialog(const QWidget* w);

signals:
    void geklickt();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    Art m_art;
    bool m_doppelklick = false;
};
