#pragma once

#include <QWidget>

class QLabel;
class Klickbild;

// The hint window: a title, the signature "von Ihrem" + logo + "-Team", a text and
// the link that dismisses it. A window of its own beside the main window, so the
// main window stays usable and the program lives on while it is open.
class geb : public QWidget {
    Q_OBJECT
public:
    // Without a main window, a window of its own. With one, a window laid inside it on its top-left
    // corner (for a window system that places every window itself); the main window stays usable.
    explicit geb(QWidget* hauptfenster = nullptr);

public slots:
    // Shows hint hinweisnum over the other windows and takes the keyboard on "Hinweis
    // ausblenden", so a screen reader reads it at once. A number without a hint of its own
    // leaves the title, the signature and the text as they are.
    void zeigen(qint16 hinweisnum);

signals:
    // "Hinweis ausblenden" or closing: the window is unloaded; the next hint loads a new one.
    void entladen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    // Esc dismisses the hint as "Hinweis ausblenden" does.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // Fills the title, the signature and the text by hinweisnum.
    void hinweistext(qint16 hinweisnum);

    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    Klickbild* lblimpress = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbl3 = nullptr;
    Klickbild* persdatenlblweiter = nullptr;
};
