/*
 * Turns a click and the current state into a Plan: an ordered list of steps, plus the klicknum and
 * linstat that hold once they have run. Nothing here touches a window or keeps state between
 * calls. punktklick builds on original; weiter adds a single forward leg.
 */
#include "navigation.h"

namespace navigation {

namespace {

using Art = Schritt::Art;

// Indexed by the item being collapsed; entry 0 only fills its place, since original collapses
// items 1 to 4.
constexpr Uebergang zurueck[]{Uebergang::spielzurueck, Uebergang::spielzurueck, Uebergang::datenzurueck,
                              Uebergang::ziehungzurueck, Uebergang::zwoelfzurueck};
constexpr Uebergang vor[]{Uebergang::startspiel, Uebergang::spieldaten, Uebergang::datenziehung,
                          Uebergang::ziehungzwoelf, Uebergang::zwoelfende};

Schritt zuklappen(qint16 punkt) {
    return {Art::zuklappen, punkt, zurueck[punkt], false, static_cast<qint16>(punkt - 1)};
}

// The transition from the item vorpunkt to the next one.
Schritt aufdecken(qint16 vorpunkt, bool mittitel) {
    // The leg after Die Zwölf has no item to show: with vorpunkt 4, punkt becomes -1 and
    // linstatnach stays 4.
    const qint16 neu = vorpunkt + 1;
    return {Art::aufdecken, neu == ende ? qint16(-1) : neu, vor[vorpunkt], mittitel,
            neu == ende ? vorpunkt : neu};
}

} // namespace

Plan original(qint16 klicknum, qint16 linstat) {
    Plan plan;
    plan.klicknum = klicknum;

    if (klicknum == ende) {
        // Left at 11, linstat would skip the loop below and no leg would run.
        if (linstat == nieoffen)
            linstat = 0;
        if (linstat == 0)
            plan.schritte.append({Art::startzeigen, startpunkt, Uebergang::startspiel, true, 0});
        // From any state the run goes on to Ende; the captions stay hidden.
        for (qint16 punkt = linstat; punkt <= zwoelf; ++punkt)
            plan.schritte.append(aufdecken(punkt, false));
        plan.linstat = zwoelf;
        return plan;
    }

    if (klicknum >= startpunkt && klicknum <= ziehung) {
        // From linstat 4, a click on Daten collapses 4, then 3, and leaves 2; 11 matches no item.
        for (qint16 punkt = zwoelf; punkt > klicknum; --punkt) {
            if (linstat == punkt) {
                plan.schritte.append(zuklappen(punkt));
                linstat = punkt - 1;
            }
        }
    }
    if (klicknum == startpunkt && (linstat == nieoffen || linstat == 0))
        plan.schritte.append({Art::startnormal, startpunkt, Uebergang::startspiel, false, linstat});
    plan.linstat = linstat;
    return plan;
}

Plan punktklick(qint16 punkt, qint16 linstat, qint16 klicknum, bool ziehungausgewaehlt) {
    if (punkt == ziehung && ziehungausgewaehlt)
        return {true, klicknum, linstat, {}};
    Plan plan = original(punkt, linstat);
    if (punkt == startpunkt) {
        plan.schritte.append(aufdecken(startpunkt, true));
        plan.linstat = spiel;
    }
    return plan;
}

Plan weiter(qint16 punkt, qint16 linstat, qint16 klicknum) {
    // A second click on the same link is ignored, because linstat has already moved past punkt.
    if (punkt < spiel || punkt > ziehung || linstat != punkt)
        return {true, klicknum, linstat, {}};
    Plan plan{false, klicknum, static_cast<qint16>(punkt + 1), {}};
    plan.schritte.append(aufdecken(punkt, true));
    return plan;
}

} // namespace navigation
