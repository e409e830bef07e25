#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// While the line of the menu path runs, the window handles no event; the clicks and keys made
// meanwhile wait and would then land on whatever lies under the pointer or has the keyboard once
// the line has stopped. The lock throws away the mouse and key input the window system delivers to
// the program's windows: while a leg runs, and once the event loop comes round after it, when
// everything that waited meanwhile is let through once more. An Esc among it for the window still
// counts: it is told once that is done. A button pressed meanwhile clicks nothing when it is let go
// later, as the window never saw the press. What the program itself sends to a control is no input
// of the window system and passes.
class Eingabesperre : public QObject {
    Q_OBJECT
public:
    // Esc counts for fenster (and the drop-down lists it opens).
    explicit Eingabesperre(QWidget& fenster);
    ~Eingabesperre() override;
    Eingabesperre(const Eingabesperre&) = delete;
    Eingabesperre& operator=(const Eingabesperre&) = delete;

public slots:
    // A leg begins.
    void sperren();
    // The leg has ended; what waited meanwhile is thrown away when the event loop comes round.
    void freigeben();

signals:
    // An Esc for the window came while the lock held; told once it is lifted.
    void esc();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void customEvent(QEvent* ereignis) override;

private:
    // Input is thrown away now.
    bool gesperrt() const;
    void nachlaufen();
    void filterpruefen();
    // Whether the window system's input for this window is thrown away.
    bool fensterfilter(QWindow* ziel, QEvent* ereignis);
    bool istfenster(const QWindow* ziel) const;

    QWidget& m_fenster;
    bool m_gefiltert = false;
    bool m_beinlaeuft = false;
    bool m_nachlaufunterwegs = false;
    // How many runs of what waited are under way, one within the other.
    int m_nachlauftiefe = 0;
    // The dialog that waited for its answer when the run began: one that opens during it is seen
    // by the user and takes input.
    QPointer<QWidget> m_dialog;
    bool m_esc = false;
};
