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
    explicit geb(QWidget* eltern = nullptr);

    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    Klickbild* lblimpress = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbl3 = nullptr;
    Klickbild* persdatenlblweiter = nullptr;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
};

// The loaded hint window; null while it is not loaded.
geb* gebfenster();

// Shows a hint: sets hinweisnum, shows the window (loading it on the main window's
// top-left corner when it is not loaded; an open window keeps its place) and fills it.
// Returns at once.
void hinweiszeigen(QWidget& hauptfenster, qint16 nummer);

namespace lotto {

// Fills the title, the signature and the text of the loaded hint window by hinweisnum;
// a number without a hint of its own leaves them as they are.
void hinweistext();

} // namespace lotto
