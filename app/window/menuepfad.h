#pragma once

#include "window/linienlauf.h"
#include "window/navigation.h"

#include <QtGlobal>
#include <array>
#include <functional>

class QLabel;
class QWidget;
class Klickbild;

// The path of picture items along the window's edge, the five-bar line that
// runs between them, and the clicks that reveal and collapse it. It knows no
// panel: what an item's click does to the panels comes through verbindungen.
class Menuepfad {
public:
    using Punkt = navigation::Punkt;
    static constexpr Punkt startpunkt = navigation::startpunkt;
    static constexpr Punkt spiel = navigation::spiel;
    static constexpr Punkt daten = navigation::daten;
    static constexpr Punkt ziehung = navigation::ziehung;
    static constexpr Punkt zwoelf = navigation::zwoelf;
    static constexpr Punkt ende = navigation::ende;
    // The about item, which is no part of the path.
    static constexpr int ueber = -1;

    struct Menuepunkt {
        Klickbild* bild = nullptr;
        Klickbild* titel = nullptr;
    };

    // What the path asks of the window around it.
    struct Verbindungen {
        // Shows or hides the panel of an item (1 Spiel .. 4 Die Zwölf).
        std::function<void(qint16 punkt, bool boolwert)> panel;
        // Hides the drawing's free labels in the centre, as every menu click does.
        std::function<void()> hinweiseverbergen;
        // Shows the cover over the introduction (Start).
        std::function<void()> deckelzeigen;
        // The item's own part of its click, after the path has moved (Spiel .. Die Zwölf).
        std::function<void(qint16 punkt)> geoeffnet;
        // Ende has run the rest of the path.
        std::function<void()> beendet;
    };

    explicit Menuepfad(QWidget& fenster);

    // The item clicked last, 0 Start to 5 Ende.
    qint16 klicknum = 0;
    // How far the path is revealed: 11 only Start (never opened), 0 passing, 1..4 up to Die Zwölf.
    qint16 linstat = 0;

    Verbindungen verbindungen;

    const Menuepunkt& punkt(int nummer) const;
    QLabel* segment(int k) const { return m_lin[static_cast<std::size_t>(k)]; }
    const Liniensegmente& segmente() const { return m_segmente; }

    Linienbilanz linie(const Linienbein& bein);
    void original();

    // A click on an item's picture or caption.
    void klick(qint16 nummer);
    // An advance link on the panel of punkt reveals the next item.
    void weiter(qint16 nummer);

    // Normal or selected look; -1 is the about item.
    void aussehen(int nummer, bool ausgewaehlt);
    bool ausgewaehlt(int nummer) const;
    void zeigen(int nummer, bool mittitel);

    // Told of every leg before it runs; for tests and the benchmark.
    std::function<void(const Linienbein&)> beinprotokoll;

private:
    void ausfuehren(const navigation::Plan& plan);
    void uebergang(Uebergang u);
    void segmentezeigen();

    QWidget& m_fenster;
    std::array<Menuepunkt, 6> m_punkte;
    Menuepunkt m_ueber;
    std::array<QLabel*, 5> m_lin{};
    Liniensegmente m_segmente{};
};
