#pragma once

#include "window/linienlauf.h"

#include <QtGlobal>
#include <array>
#include <functional>

class QLabel;
class Klickbild;
class start;

// The path of picture items along the window's edge, the five-bar line that
// runs between them, and the clicks that reveal and collapse it.
class Menuepfad {
public:
    // Item numbers, as klicknum counts them.
    enum Punkt { startpunkt = 0, spiel = 1, daten = 2, ziehung = 3, zwoelf = 4, ende = 5 };

    struct Menuepunkt {
        Klickbild* bild = nullptr;
        Klickbild* titel = nullptr;
    };

    explicit Menuepfad(start& fenster);

    // The item clicked last, 0 Start to 5 Ende.
    qint16 klicknum = 0;
    // How far the path is revealed: 11 only Start (never opened), 0 passing, 1..4 up to Die Zwölf.
    qint16 linstat = 0;

    const Menuepunkt& punkt(int nummer) const { return m_punkte[static_cast<std::size_t>(nummer)]; }
    const Menuepunkt& ueberpunkt() const { return m_ueber; }
    QLabel* segment(int k) const { return m_lin[static_cast<std::size_t>(k)]; }
    const Liniensegmente& segmente() const { return m_segmente; }

    Linienbilanz linie(const Linienbein& bein);
    void original();

    void startklick();
    void spielklick();
    void datenklick();
    void ziehungklick();
    void zwoelfklick();
    // "Spiel beginnen": the selected game becomes the current game and Daten is revealed.
    void spielbeginnen();

    void aussehen(int nummer, bool ausgewaehlt);
    bool ausgewaehlt(int nummer) const;
    void zeigen(int nummer, bool mittitel);

    // Told of every leg before it runs; for tests and the benchmark.
    std::function<void(const Linienbein&)> beinprotokoll;

private:
    void uebergang(Uebergang u);
    void zusammenklappen(int nummer);
    void segmentezeigen();

    start& m_fenster;
    std::array<Menuepunkt, 6> m_punkte;
    Menuepunkt m_ueber;
    std::array<QLabel*, 5> m_lin{};
    Liniensegmente m_segmente{};
};
