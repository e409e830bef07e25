/*
 * Carries a drawing through its paced phases, the walk over the rows and the storing of the
 * result, all working from the same Laufauftrag. The caller's gesamtstand is handed by reference
 * to the phases and to the walk, so the overall bar can go on from one to the other. The first two
 * parts translate the Laufstand they get from the Laufanzeige into an Ausgang; abschliessen shows
 * nothing and reports only through its return value.
 */
#include "lauf.h"

#include "drawing/phasen.h"
#include "personal/datum.h"
#include "store/datenordner.h"
#include "tippreihen/tippdatei.h"

using namespace Qt::StringLiterals;

namespace ziehung {

Ausgang phasenlaufen(const Laufauftrag& auftrag, Laufanzeige& anzeige, Kugeln& kugeln, Uhr& uhr,
                     float& gesamtstand) {
    float takt = 0;
    for (const Phase phase : phasenfolge) {
        const Phasenangabe& angabe = phasenangabe(phase);
        anzeige.phasentext(phasentext(phase, auftrag.sternwerte[static_cast<std::size_t>(phase)]));
        anzeige.phasenbalken(0);
        // Element and Planeten keep the pace chosen for Haus.
        if (phase == Phase::tierkreis || phase == Phase::haus)
            takt = zeittakt(phase, auftrag.sternbilder);
        kugeln.beginn(phase);
        anzeige.kugelnzeigen(kugeln);
        // Leaving and cancelling travel by separate ways. The step returns false only for a
        // cancel; a run left while ereignisse handles events still returns true there, and the
        // first callback is what reports it, without handling events again.
        const Phasenende ende = phaselaufen(
            phase, takt, gesamtstand, uhr, [&] { return anzeige.laufstand() != Laufstand::verlassen; },
            [&](int k) {
                const bool balken = kugeln.schritt(phase, k);
                anzeige.kugelnzeigen(kugeln);
                // Only the Tierkreis phase can skip the bar: it stands still while ball 2 climbs
                // and is drawn again when schritt returns true.
                if (balken || phase != Phase::tierkreis)
                    anzeige.phasenbalken(ziehung::phasenbalken(k, angabe.schritte));
                anzeige.gesamtanzeige(gesamtstand, Untergrenze::mit);
                return anzeige.ereignisse() != Laufstand::abgebrochen;
            });
        if (ende == Phasenende::verlassen)
            return Ausgang::verlassen;
        if (ende == Phasenende::abgebrochen)
            return Ausgang::abgebrochen;
    }
    return Ausgang::fertig;
}

Ausgang auslosen(const Laufauftrag& auftrag, Laufanzeige& anzeige, Kugeln& kugeln, float& gesamtstand,
                 Tippreihen& reihen) {
    // The walk stops on the flag, set when the run is cancelled or left behind.
    bool halt = false;
    Laufstand stand = Laufstand::laeuft;
    // The walk gets only the yes or no in halt, while stand keeps the reason, so that the switch
    // after the walk can tell a cancelled run from one left behind.
    const auto pruefen = [&] {
        stand = anzeige.ereignisse();
        halt = stand != Laufstand::laeuft;
    };
    anzeige.phasentext(anfangsansage(auftrag.nummern));
    // Events are handled once before the walk, so a cancel that is already waiting skips it
    // altogether.
    pruefen();
    Auslosungsrueckrufe rueckrufe;
    rueckrufe.ereignisse = pruefen;
    rueckrufe.blitz = [&] {
        kugeln.blitz();
        anzeige.kugelnzeigen(kugeln);
    };
    rueckrufe.erfasst = [&](int r, int n) {
        const QString text = ansage(r, n, auftrag.nummern);
        // An empty ansage leaves the previous announcement standing; the bars move for each
        // recorded row all the same.
        if (!text.isEmpty())
            anzeige.phasentext(text);
        anzeige.phasenbalken(auslosungsbalken(n + 1));
        anzeige.gesamtanzeige(gesamtstand, Untergrenze::ohne);
        pruefen();
    };
    if (!halt)
        auslosung(auftrag.nummern, halt, gesamtstand, reihen, rueckrufe);
    switch (stand) {
    case Laufstand::abgebrochen:
        return Ausgang::abgebrochen;
    case Laufstand::verlassen:
        return Ausgang::verlassen;
    case Laufstand::laeuft:
        break;
    }
    return Ausgang::fertig;
}

Abschluss abschliessen(const Laufauftrag& auftrag, const std::array<QString, 12>& tipptexte,
                       einstellungen::Speicher& speicher, Uhr& uhr) {
    const auto ordner = datenordner::spielordner(auftrag.datenpfad, auftrag.spiel);
    // Unreadable settings are told apart before the game is judged: without the section, nobody
    // can say whether the game still exists.
    const auto eintraege = speicher.abschnitt(spielliste::abschnitt);
    if (!eintraege)
        return Abschluss::einstellungenfehlen;
    // Rows for a game deleted meanwhile, or whose data were stored anew, are no rows of it.
    const spielliste::Satz jetzt = spielliste::satz(*eintraege, auftrag.spiel);
    // The name alone is not enough: a game deleted and created again under the same name with
    // other data passes contains but fails gleichedaten. The test of ordner also guards its use
    // below.
    if (!ordner || !spielliste::spiele(*eintraege).contains(auftrag.spiel) ||
        !spielliste::gleichedaten(jetzt, auftrag.satz))
        return Abschluss::ungueltig;
    // The rows go first, so a failed tip file leaves the stored creation date as it was.
    if (!tippdateischreiben(auftrag.datenpfad, *ordner, tipptexte, uhr))
        return Abschluss::dateifehler;
    // The tip file is not taken back when this fails; datumfehler tells the caller that the rows
    // are there all the same.
    if (spielliste::feldspeichern(speicher, auftrag.spiel, u"erstelldat"_s, datum::kurzform(uhr.heute())) !=
        einstellungen::Speicher::Schreiben::gespeichert)
        return Abschluss::datumfehler;
    return Abschluss::geschrieben;
}

} // namespace ziehung
