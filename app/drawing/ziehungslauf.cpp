/*
 * Takes one drawing from the star sign phases through the walk to twelve stored rows. The three
 * stages run in a fixed order, and a stage that is told to stop ends the run before anything is
 * written. The running total is handed by reference from stage to stage, while the display both
 * shows the progress and answers whether the run may go on.
 */
#include "ziehungslauf.h"

#include "drawing/phasen.h"
#include "personal/datum.h"
#include "store/datenordner.h"
#include "tippreihen/tippdatei.h"

using namespace Qt::StringLiterals;

namespace ziehung {

Laufergebnis Ziehungslauf::laufen(const Laufauftrag& auftrag, Laufanzeige& anzeige,
                                  einstellungen::Speicher& speicher, Uhr& uhr) {
    // The balls outlive a run, so those a cancelled one left showing are hidden first.
    m_kugeln.verstecken();
    anzeige.kugelnzeigen(m_kugeln);
    Laufergebnis ergebnis;
    float gesamtstand = 0;
    if (!phasenlaufen(auftrag, anzeige, uhr, gesamtstand))
        return ergebnis;
    gesamtstand += 1;
    anzeige.phasenbalken(0);
    Tippreihen reihen;
    if (!auslosen(auftrag, anzeige, gesamtstand, reihen))
        return ergebnis;

    m_kugeln.verstecken();
    anzeige.kugelnzeigen(m_kugeln);
    // Told before storing, so the final value is out even when the rows then cannot be written.
    anzeige.endstand(gesamtstand);
    for (std::size_t r = 0; r < ergebnis.tipptexte.size(); ++r)
        ergebnis.tipptexte[r] = tipptext(reihen[r]);
    // Rows that cannot be stored for settings that cannot be read are told, however long ago that was.
    speicher.erneutmelden();
    // The texts are filled in whatever the outcome; the caller must look at abschluss before using
    // them as stored rows.
    ergebnis.abschluss = abschliessen(auftrag, ergebnis.tipptexte, speicher, uhr);
    return ergebnis;
}

bool Ziehungslauf::phasenlaufen(const Laufauftrag& auftrag, Laufanzeige& anzeige, Uhr& uhr,
                                float& gesamtstand) {
    float takt = 0;
    for (const Phase phase : phasenfolge) {
        const Phasenangabe& angabe = phasenangabe(phase);
        // The phase's numeric value is the index here, so the enum must keep the order in which
        // the caller fills sternwerte.
        anzeige.phasentext(phasentext(phase, auftrag.sternwerte[static_cast<std::size_t>(phase)]));
        anzeige.phasenbalken(0);
        // Element and Planeten keep the pace chosen for Haus.
        if (phase == Phase::tierkreis || phase == Phase::haus)
            takt = zeittakt(phase, auftrag.sternbilder);
        m_kugeln.beginn(phase);
        anzeige.kugelnzeigen(m_kugeln);
        const Phasenende ende = phaselaufen(
            phase, takt, gesamtstand, uhr, [&] { return anzeige.darfweiter(); },
            [&](int k) {
                const bool balken = m_kugeln.schritt(phase, k);
                anzeige.kugelnzeigen(m_kugeln);
                // In the Tierkreis phase the bar moves only on steps for which schritt returns
                // true; in the other phases it moves on each step.
                if (balken || phase != Phase::tierkreis)
                    anzeige.phasenbalken(ziehung::phasenbalken(k, angabe.schritte));
                anzeige.gesamtanzeige(gesamtstand, Untergrenze::mit);
                return anzeige.ereignisse();
            });
        if (ende != Phasenende::fertig)
            return false;
    }
    return true;
}

bool Ziehungslauf::auslosen(const Laufauftrag& auftrag, Laufanzeige& anzeige, float& gesamtstand,
                            Tippreihen& reihen) {
    // The walk stops on the flag, set when the display says the run may not go on.
    bool halt = false;
    // Each look overwrites halt, so the display must keep refusing once it has refused, or a later
    // look would revive a cancelled run.
    const auto pruefen = [&] { halt = !anzeige.ereignisse(); };
    anzeige.phasentext(anfangsansage(auftrag.nummern));
    pruefen();
    Auslosungsrueckrufe rueckrufe;
    rueckrufe.ereignisse = pruefen;
    rueckrufe.blitz = [&] {
        m_kugeln.blitz();
        anzeige.kugelnzeigen(m_kugeln);
    };
    rueckrufe.erfasst = [&](int r, int n) {
        const QString text = ansage(r, n, auftrag.nummern);
        if (!text.isEmpty())
            anzeige.phasentext(text);
        anzeige.phasenbalken(auslosungsbalken(n + 1));
        anzeige.gesamtanzeige(gesamtstand, Untergrenze::ohne);
        pruefen();
    };
    // A cancel during the first look skips the walk altogether; reihen counts only when true is
    // returned.
    if (!halt)
        auslosung(auftrag.nummern, halt, gesamtstand, reihen, rueckrufe);
    return !halt;
}

Abschluss Ziehungslauf::abschliessen(const Laufauftrag& auftrag, const std::array<QString, 12>& tipptexte,
                                     einstellungen::Speicher& speicher, Uhr& uhr) {
    const auto ordner = datenordner::spielordner(auftrag.datenpfad, auftrag.spiel);
    // Read before the tip file is touched: unreadable settings leave the existing rows as they
    // are.
    const auto eintraege = speicher.abschnitt(spielliste::abschnitt);
    if (!eintraege)
        return Abschluss::einstellungenfehlen;
    // Rows for a game deleted meanwhile, or whose data were stored anew, are no rows of it.
    const spielliste::Satz jetzt = spielliste::satz(*eintraege, auftrag.spiel);
    if (!ordner || !spielliste::spiele(*eintraege).contains(auftrag.spiel) ||
        !spielliste::gleichedaten(jetzt, auftrag.satz))
        return Abschluss::ungueltig;
    if (!tippdateischreiben(auftrag.datenpfad, *ordner, tipptexte, uhr))
        return Abschluss::dateifehler;
    // The date follows the file, so datumfehler means that the rows are stored and only their day
    // is not. The other way round, a failed file would leave a new date beside old rows.
    if (spielliste::feldspeichern(speicher, auftrag.spiel, u"erstelldat"_s, datum::kurzform(uhr.heute())) !=
        einstellungen::Speicher::Schreiben::gespeichert)
        return Abschluss::datumfehler;
    return Abschluss::geschrieben;
}

} // namespace ziehung
