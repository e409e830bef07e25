#pragma once

#include "basis/uhr.h"
#include "drawing/auslosung.h"
#include "drawing/kugeln.h"
#include "store/einstellungen.h"
#include "store/spielliste.h"

#include <QDate>
#include <QString>
#include <array>

// The drawing run in its three parts: the four paced phases, the walk over all rows
// (the Auslosung) and the finish that stores the rows. Each part returns its outcome;
// what the run shows goes to a Laufanzeige, so the run knows no panel.
namespace ziehung {

// How a run stands after events were handled.
enum class Laufstand {
    laeuft,
    abgebrochen, // "Ziehung abbrechen", Ende or Esc
    verlassen,   // the introduction is shown again: the run leaves without clean-up
};

// What the run shows, and the one place it learns how it stands.
class Laufanzeige {
public:
    virtual ~Laufanzeige() = default;
    virtual void phasentext(const QString& text) = 0;
    virtual void phasenbalken(double twips) = 0;
    virtual void gesamtanzeige(float gesamtstand, Untergrenze untergrenze) = 0;
    virtual void kugelnzeigen(const Kugeln& kugeln) = 0;
    // How the run stands now, without handling events.
    virtual Laufstand laufstand() const = 0;
    // Handles pending events, then tells how the run stands.
    virtual Laufstand ereignisse() = 0;
};

enum class Ausgang { fertig, abgebrochen, verlassen };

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

// The four paced phases; gesamtstand grows as they go.
Ausgang phasenlaufen(const Laufauftrag& auftrag, Laufanzeige& anzeige, Kugeln& kugeln, Uhr& uhr,
                     float& gesamtstand);

// The Auslosung with its announcements and bars; the recorded rows go into reihen.
Ausgang auslosen(const Laufauftrag& auftrag, Laufanzeige& anzeige, Kugeln& kugeln, float& gesamtstand,
                 Tippreihen& reihen);

enum class Abschluss {
    geschrieben,         // tip file and creation date stored
    ungueltig,           // the game is gone, or its data were stored anew: nothing written
    einstellungenfehlen, // the settings file cannot be read: nothing written
    dateifehler,         // the tip file could not be written; nothing else was
    datumfehler,         // the tip file is written, the creation date did not reach the disk
};

// Writes the rows of a finished walk (as Tipptexts) and the creation date, but only while
// the game still exists with the record the run started from. The date is the clock's day once
// the rows are written: a run that passes midnight made them on the new day.
Abschluss abschliessen(const Laufauftrag& auftrag, const std::array<QString, 12>& tipptexte,
                       einstellungen::Speicher& speicher, Uhr& uhr);

} // namespace ziehung
