#pragma once

#include "drawing/kugeln.h"
#include "drawing/ziehungslauf.h"

#include <QLabel>
#include <QObject>
#include <array>

class QFrame;
class Umbruchlabel;
class Klickbild;
namespace einstellungen {
class Speicher;
}
namespace lotto {
struct Zustand;
}
namespace persdaten {
class Daten;
}
namespace zugang {
class Melder;
}

// The drawing panel: the introduction, the button, the frame with the status line, the two
// bars and the six balls, the messages that a game has rows already, and the run it drives.
// How the panel and its run stand is held in one place, m_stand: the button's caption and the
// introduction are set from it, never read back.
class Ziehungpanel : public QObject, private ziehung::Laufanzeige {
    Q_OBJECT
public:
    Ziehungpanel(QWidget& fenster, lotto::Zustand& zustand, einstellungen::Speicher& speicher,
                 persdaten::Daten& daten, zugang::Melder& melder);

    static const QString beschriftungbeginnen;
    static const QString beschriftungabbrechen;
    static const QString beschriftungfortolan;
    static const QString einfuehrung;
    static const QString abschluss;

    // What the button offers.
    enum class Modus { beginnen, abbrechen, fortolan };
    Modus modus() const;
    // A run is under way or has yet to return (its handler is on the stack).
    bool laeuft() const;

    // The parts of the panel that the about panel hides and "zurück" shows again.
    enum class Teil {
        lauf, // the frame of a running drawing and the button
        text, // the introduction or completion text and the button
    };

public slots:
    void ziehungframe(bool boolwert);
    void teilzeigen(Ziehungpanel::Teil teil, bool boolwert);
    // The six labels that say a game has rows already, and the introduction text.
    void hinweiseverbergen();
    // Entering the panel by the Ziehung item, after the path has moved.
    void betreten();
    // The data of the current game were stored: the button and the text say what the
    // panel offers now (rows already there, or a run), as "zurück" may show them.
    void vorbereiten();
    // A click on the button: what it offers.
    void weiterklick();
    // Whether the panel is the one the user sees (the path at Ziehung, no about panel over it).
    void zusehen(bool ja);
    // The window closes: a run under way ends as by End, and the window stays closed.
    void fensterschliesst();

signals:
    // The hand-over: the path moves on to "Die Zwölf".
    void weiter();
    // Shows a hint in the hint window.
    void hinweis(qint16 nummer);
    // The twelve rows of a finished run of the current game, for the tip display's labels.
    void reihenfertig(const std::array<QString, 12>& reihen);
    // End was clicked during the run: the window is to close now.
    void schliessen();

private:
    enum class Stand {
        beginnen,      // "Ziehung beginnen": a run is offered
        fortolan,      // "zu den Fortolan": the game has rows; the hand-over is offered
        laeuft,        // "Ziehung abbrechen": a run under way, in sight
        verdeckt,      // a run under way behind the path or the about panel; its end shows nothing
        endet,         // "Ziehung beginnen": cancelled, or left as the introduction came back; the
                       // run has yet to return
        endetfortolan, // left so for a game that has rows: "zu den Fortolan"
        neustart,      // "Ziehung beginnen" clicked before the run returned: the next one follows it
        geschlossen,   // the window closed during a run: it ends as by End, and none starts again
    };
    // How the panel's parts follow a new stand: shown as it has them (the panel is in sight),
    // hidden, or left as they are with only the caption and the text set.
    enum class Sicht { zeigen, verbergen, lassen };

    void bauen(QWidget& fenster);
    // The one place the stand changes, and with it the caption, the text and what is shown.
    void setzen(Stand stand, Sicht sicht);
    // Runs one after another until no next one is asked for.
    void starten();
    void lauf();
    // The end of a run, once it has returned: what the panel offers and shows then.
    void ende(const ziehung::Laufauftrag& auftrag, ziehung::Abschluss ergebnis);
    // The rows of the current game are there.
    bool reihenda() const;
    // What the current game offers; laufend: while a run has yet to return.
    Stand angebot(bool laufend) const;
    bool unterwegs() const { return m_stand == Stand::laeuft || m_stand == Stand::verdeckt; }
    void uebergabe();
    void abschlussmelden(ziehung::Abschluss ergebnis, const ziehung::Laufauftrag& auftrag);

    // What the run shows (ziehung::Laufanzeige).
    void phasentext(const QString& text) override;
    void phasenbalken(double twips) override;
    void gesamtanzeige(float gesamtstand, ziehung::Untergrenze untergrenze) override;
    void kugelnzeigen(const ziehung::Kugeln& kugeln) override;
    void endstand(float gesamtstand) override;
    bool darfweiter() const override;
    bool ereignisse() override;

    QWidget& m_fenster;
    lotto::Zustand& m_zustand;
    einstellungen::Speicher& m_speicher;
    persdaten::Daten& m_daten;
    zugang::Melder& m_melder;
    ziehung::Ziehungslauf m_lauf;
    Stand m_stand = Stand::beginnen;
    // A phase text was just told: the progress after it is told at once.
    bool m_neuephase = false;
    // When the run last said its status text as a notification (on the clock).
    double m_gesagtum = -1e9;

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
};
