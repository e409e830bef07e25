#pragma once

#include "drawing/kugeln.h"
#include "drawing/lauf.h"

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

// The drawing panel: the introduction, the button whose caption carries the run's
// state, the frame with the status line, the two bars and the six balls, the
// messages that a game has rows already, and the run itself.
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

    // What the button offers, read from its caption, which carries the run's state.
    enum class Modus { beginnen, abbrechen, fortolan };
    Modus modus() const;
    // A run is under way (its handler is on the stack).
    bool laeuft() const { return m_laeuft; }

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
    // A click on the button, by its caption.
    void weiterklick();
    // Whether the panel is the one the user sees (the path at Ziehung, no about panel over it).
    void zusehen(bool ja);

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
    void bauen(QWidget& fenster);
    void lauf();
    // The common end of a run: End, cancel or completion.
    void ende(ziehung::Ausgang ausgang);
    void abbruchaufraeumen();
    // Caption and text for the current game: its rows, or a run.
    void anbieten();
    // The run leaves at once because the introduction is shown again.
    void verlassen();
    void uebergabe();
    void abschlussmelden(ziehung::Abschluss ergebnis, const ziehung::Laufauftrag& auftrag);

    // What the run shows (ziehung::Laufanzeige).
    void phasentext(const QString& text) override;
    void phasenbalken(double twips) override;
    void gesamtanzeige(float gesamtstand, ziehung::Untergrenze untergrenze) override;
    void kugelnzeigen(const ziehung::Kugeln& kugeln) override;
    ziehung::Laufstand laufstand() const override;
    ziehung::Laufstand ereignisse() override;

    QWidget& m_fenster;
    lotto::Zustand& m_zustand;
    einstellungen::Speicher& m_speicher;
    persdaten::Daten& m_daten;
    zugang::Melder& m_melder;
    ziehung::Kugeln m_kugeln;
    bool m_laeuft = false;
    bool m_zusehen = false;
    // The game the run under way (or the last one) was started for.
    QString m_laufspiel;
    // "Ziehung beginnen" was clicked while a run left behind was still unwinding.
    bool m_nochmal = false;
    // A phase text was just told: the progress after it is told at once.
    bool m_neuephase = false;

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
