#pragma once

#include "basis/uhr.h"
#include "basis/zufall.h"
#include "drawing/auslosung.h"
#include "drawing/kugeln.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"

#include <QString>
#include <array>

// The drawing run: the four paced phases, the walk over all rows (the Auslosung) and the
// finish that stores the rows. What the run shows, and whether it may go on, it learns from a
// Laufanzeige, so the run knows no panel.
namespace ziehung {

// What the run shows, and the one place it learns whether it may go on.
class Laufanzeige {
public:
    virtual ~Laufanzeige() = default;
    virtual void phasentext(const QString& text) = 0;
    virtual void phasenbalken(double twips) = 0;
    virtual void gesamtanzeige(float gesamtstand, Untergrenze untergrenze) = 0;
    virtual void kugelnzeigen(const Kugeln& kugeln) = 0;
    // The walk is done: the overall progress it ended with.
    virtual void endstand(float gesamtstand) = 0;
    // Whether the run may go on, without handling events.
    virtual bool darfweiter() const = 0;
    // Handles pending events, then tells whether the run may go on.
    virtual bool ereignisse() = 0;
};

// What a run starts with and keeps, whatever happens meanwhile: another game may be made
// current, the data may be stored anew.
struct Laufauftrag {
    QString spiel;
    QString datenpfad;
    Ordnungsnummern nummern{};
    bool sternbilder = false;
    // The star-sign texts of the four phases: Tierkreis, Haus, Element, Planeten.
    std::array<QString, 4> sternwerte;
    // The stored record the ordinals were made from; the rows belong to it only.
    spielliste::Satz satz;
};

enum class Abschluss {
    angehalten,          // the display said no more before the walk was done: nothing written
    geschrieben,         // tip file and creation date stored
    ungueltig,           // the game is gone, or its data were stored anew: nothing written
    einstellungenfehlen, // the settings file cannot be read: nothing written
    dateifehler,         // the tip file could not be written; nothing else was
    datumfehler,         // the tip file is written, the creation date did not reach the disk
};

struct Laufergebnis {
    Abschluss abschluss = Abschluss::angehalten;
    // The twelve rows as Tipptexts once the walk is done; empty texts before.
    std::array<QString, 12> tipptexte;
};

// One run after another; the balls carry on from one run to the next, on the program's one
// sequence of random numbers.
class Ziehungslauf {
public:
    explicit Ziehungslauf(Zufall& zufall) : m_kugeln(zufall) {}

    // A whole run, from its first phase to the stored rows. It stops, writing nothing, as soon
    // as the display says it may not go on. The rows are written, and the creation date stored,
    // only while the game still exists with the record the run started from; the date is the
    // clock's day once the rows are written: a run that passes midnight made them on the new day.
    Laufergebnis laufen(const Laufauftrag& auftrag, Laufanzeige& anzeige, einstellungen::Speicher& speicher,
                        Uhr& uhr);

private:
    // The four paced phases; gesamtstand grows as they go. False: stopped.
    bool phasenlaufen(const Laufauftrag& auftrag, Laufanzeige& anzeige, Uhr& uhr, float& gesamtstand);
    // The Auslosung with its announcements and bars; the recorded rows go into reihen.
    bool auslosen(const Laufauftrag& auftrag, Laufanzeige& anzeige, float& gesamtstand, Tippreihen& reihen);
    static Abschluss abschliessen(const Laufauftrag& auftrag, const std::array<QString, 12>& tipptexte,
                                  einstellungen::Speicher& speicher, Uhr& uhr);

    Kugeln m_kugeln;
};

} // namespace ziehung
