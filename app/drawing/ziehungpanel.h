#pragma once

#include "drawing/kugeln.h"

#include <QLabel>
#include <QObject>
#include <array>
#include <functional>

class QFrame;
class Umbruchlabel;
class Klickbild;
namespace persdaten {
class Daten;
}

// The drawing panel: the introduction, the button whose caption carries the run's
// state, the frame with the status line, the two bars and the six balls, the
// messages that a game has rows already, and the run itself.
class Ziehungpanel : public QObject {
    Q_OBJECT
public:
    Ziehungpanel(QWidget& fenster, persdaten::Daten& daten);

    // What the panel needs of the window around it.
    // The text of the game list (whose folder is emptied on entering).
    std::function<QString()> spieltext;
    // The hand-over: the path moves on to "Die Zwölf".
    std::function<void()> weiter;
    // Whether End was clicked; the run then closes the window.
    std::function<bool()> endeklick;
    // Closes the main window.
    std::function<void()> fensterschliessen;
    // Whether the drawing panel is the one the user sees now (not collapsed, no about panel).
    std::function<bool()> panelzusehen;
    // The twelve rows of a finished run, for the tip display's labels.
    std::function<void(const std::array<QString, 12>&)> tippreihenfertig;
    // Shows a hint in the hint window.
    std::function<void(qint16 nummer)> hinweis;

    void ziehungframe(bool boolwert);
    // The six labels that say a game has rows already, and the introduction text.
    void hinweiseverbergen();
    // Entering the panel by the Ziehung item, after the path has moved.
    void betreten();
    // The data of the current game were stored: the button and the text say what the
    // panel offers now (rows already there, or a run), as "zurück" may show them.
    void vorbereiten();
    // A click on the button, by its caption.
    void weiterklick();
    // A run is under way (its handler is on the stack).
    bool laeuft() const { return m_laeuft; }

    static const QString beschriftungbeginnen;
    static const QString beschriftungabbrechen;
    static const QString beschriftungfortolan;
    // The button offers to cancel: a run is under way.
    bool abbrechenangeboten() const;
    static const QString einfuehrung;
    static const QString abschluss;

    QFrame* Frmziehung = nullptr;
    QLabel* statusinf = nullptr;
    QLabel* statusobermittel = nullptr;
    QLabel* statusinfgross = nullptr;
    QLabel* statusobergross = nullptr;
    QLabel* statusinfproz = nullptr;
    std::array<QLabel*, 6> kugeln{};
    Umbruchlabel* ziehlblallg = nullptr;
    std::array<QLabel*, 6> Lblziehungfertig{};
    Klickbild* Lblweiterzutipps = nullptr;

private:
    void bauen(QWidget& fenster);
    void lauf();
    // The common end of a run: End, cancel or completion.
    void ende();
    void abbruchaufraeumen();
    // Caption and text for the current game: its rows, or a run.
    void anbieten();
    // The run leaves at once because the introduction is shown again.
    void verlassen();
    void uebergabe();
    void kugelnzeigen();
    void phasenbalken(double twips);
    void gesamtanzeige(float gesamtstand, bool mituntergrenze);
    // Handles pending events and tells whether the run is to stop.
    bool ereignisse();

    QWidget& m_fenster;
    persdaten::Daten& m_daten;
    ziehung::Kugeln m_kugeln;
    bool m_laeuft = false;
    // The game the run under way (or the last one) was started for.
    QString m_laufspiel;
    // "Ziehung beginnen" was clicked while a run left behind was still unwinding.
    bool m_nochmal = false;
};
