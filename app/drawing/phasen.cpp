/*
 * Holds the wording, step count, pace and increment of the paced phases in one table and runs a
 * phase from it against the clock. phaselaufen adds to the gesamtstand of its caller, which
 * prozentwert and gesamtbalken turn into a percentage and a bar width.
 */
#include "phasen.h"

using namespace Qt::StringLiterals;

namespace ziehung {

namespace {

const std::array<Phasenangabe, 4>& phasentabelle() {
    // The rows stand in the order of Phase, since phasenangabe uses the enum value as index.
    static const std::array<Phasenangabe, 4> tabelle{{
        {u"Zahlen für das Tierkreiszeichen "_s, u" analysieren..."_s, 1000, 0.05f, 0.00001f, 0.3f},
        {u"Analyse für das "_s, u" Haus präzisieren..."_s, 70, 0.2f, 0.00001f, 3.0f},
        {u"Einbeziehung des Element "_s, u" in die Bewertung..."_s, 49, 0.2f, 0.00001f, 4.0f},
        {u"Abgleich der Tippreihen zum Planeten "_s, u" ..."_s, 114, 0.2f, 0.00001f, 3.0f},
    }};
    return tabelle;
}

} // namespace

const Phasenangabe& phasenangabe(Phase phase) {
    return phasentabelle()[static_cast<std::size_t>(phase)];
}

QString phasentext(Phase phase, const QString& sternbildwert) {
    const Phasenangabe& p = phasenangabe(phase);
    return p.textvor + sternbildwert + p.textnach;
}

float zeittakt(Phase phase, bool sternbilder) {
    const Phasenangabe& p = phasenangabe(phase);
    return sternbilder ? p.taktmitsternbildern : p.taktohne;
}

int prozentwert(float gesamtstand) {
    // Single precision throughout, like the value itself.
    const float prozent = gesamtstand / static_cast<float>(gesamtziel) * 100.0f;
    // The cast cuts off and does not round: from 0, the four phases add 300 + 210 + 196 + 342 =
    // 1048, and 1048 / 1233 is 84.996 %, shown as 84.
    return static_cast<int>(prozent);
}

QString prozenttext(float gesamtstand) {
    return u" "_s + QString::number(prozentwert(gesamtstand)) + u" %"_s;
}

double gesamtbalken(float gesamtstand, Untergrenze untergrenze) {
    const double breite = static_cast<double>(gesamtstand) / gesamtziel * gesamtbalkenvoll;
    // From 0, the limit holds up to a gesamtstand of about 143.8, near step 480 of the Tierkreis
    // phase.
    if (untergrenze == Untergrenze::mit && !(breite > gesamtbalkenmindest))
        return gesamtbalkenmindest;
    return breite;
}

double phasenbalken(int k, int n) {
    return n > 0 ? static_cast<double>(k) / n * phasenbalkenvoll : 0.0;
}

Phasenende phaselaufen(Phase phase, float zeittakt, float& gesamtstand, Uhr& uhr,
                       const std::function<bool()>& darfweiter, const std::function<bool(int k)>& schritt) {
    const Phasenangabe& p = phasenangabe(phase);
    double frist = uhr.sekunden();
    for (int k = 1; k <= p.schritte; ++k) {
        if (darfweiter && !darfweiter())
            return Phasenende::verlassen;
        // Counted on from the last deadline, not from the present time, so a step's own work
        // shortens the wait after it.
        frist += static_cast<double>(zeittakt);
        wartebis(uhr, frist);
        gesamtstand += p.zuwachs;
        if (schritt && !schritt(k))
            return Phasenende::abgebrochen;
    }
    return Phasenende::fertig;
}

} // namespace ziehung
