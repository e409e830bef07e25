#pragma once

#include "window/linienlauf.h"
#include "window/navigation.h"

#include <QObject>
#include <QtGlobal>
#include <array>

class QLabel;
class QWidget;
class Klickbild;

// The path of picture items along the window's edge, the five-bar line that
// runs between them, and the clicks that reveal and collapse it. It knows no
// panel: what an item's click does to the panels it tells by its signals, which
// the main window connects.
class Menuepfad : public QObject {
    Q_OBJECT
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

    explicit Menuepfad(QWidget& fenster);

    // The item clicked last, 0 Start to 5 Ende.
    qint16 klicknum() const { return m_klicknum; }
    // How far the path is revealed: 11 only Start (never opened), 0 passing, 1..4 up to Die Zwölf.
    qint16 linstat() const { return m_linstat; }

    // The control an item is for the keyboard (its picture, which its caption is part of); -1 is
    // the about item. The window puts its panels beneath the path and orders Tab by it.
    QWidget* knopf(int nummer) const;
    const Liniensegmente& segmente() const { return m_segmente; }

    Linienbilanz linie(const Linienbein& bein);

    // Normal or selected look; -1 is the about item.
    void aussehen(int nummer, bool ausgewaehlt);
    bool ausgewaehlt(int nummer) const;
    void zeigen(int nummer, bool mittitel);
    // Hides the item's picture and caption.
    void verbergen(int nummer);

public slots:
    // Where the program starts: Start, Ende and the about item shown, the path never opened.
    void grundstellung();
    void original();
    // A click on an item's picture or caption.
    void klick(qint16 nummer);
    // An advance link on the panel of punkt reveals the next item.
    void weiter(qint16 nummer);
    // Ende's closing run: the rest of the path, then beendet.
    void schliesslauf();

signals:
    // Shows or hides the panel of an item (1 Spiel .. 4 Die Zwölf).
    void panel(qint16 punkt, bool boolwert);
    // Hides the drawing's free labels in the centre, as every menu click does.
    void hinweiseverbergen();
    // Shows the cover over the introduction (Start).
    void deckelzeigen();
    // The item's own part of its click, after the path has moved (Spiel .. Die Zwölf).
    void geoeffnet(qint16 punkt);
    // Ende was clicked; nothing has moved yet (schliesslauf runs the rest).
    void endegeklickt();
    // Ende has run the rest of the path.
    void beendet();
    // The about item was clicked.
    void ueberklick();
    // A leg of the line is about to run.
    void beinbeginnt(const Linienbein& bein);
    // The leg has run; nothing was handled meanwhile.
    void beinbeendet();
    // The path has moved (or collapsed): linstat is where it stands now.
    void linstatgeaendert(qint16 linstat);

private:
    const Menuepunkt& punkt(int nummer) const;
    void ausfuehren(const navigation::Plan& plan);
    void uebergang(Uebergang u);
    void segmentezeigen();

    QWidget& m_fenster;
    qint16 m_klicknum = 0;
    qint16 m_linstat = 0;
    std::array<Menuepunkt, 6> m_punkte;
    Menuepunkt m_ueber;
    std::array<QLabel*, 5> m_lin{};
    Liniensegmente m_segmente{};
};
