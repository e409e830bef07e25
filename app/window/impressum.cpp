#include "impressum.h"

#include "window/navigation.h"

namespace impressum {

using namespace navigation;

namespace {

// Start and the items up to the one linstat names; before the path was first opened only Start.
QList<qint16> punktebis(qint16 linstat) {
    QList<qint16> punkte{startpunkt};
    if (linstat == nieoffen)
        return punkte;
    for (qint16 n = spiel; n <= linstat && n <= zwoelf; ++n)
        punkte.append(n);
    return punkte;
}

// The panel of the item Spiel, Daten or Die Zwölf.
Panel panelvon(qint16 punkt) {
    switch (punkt) {
    case spiel:
        return Panel::spiel;
    case daten:
        return Panel::daten;
    case zwoelf:
        return Panel::zwoelf;
    default:
        return Panel::keins;
    }
}

bool bekannt(qint16 linstat) {
    return linstat == nieoffen || (linstat >= spiel && linstat <= zwoelf);
}

} // namespace

Schritte oeffnen(qint16 linstat, qint16 klicknum) {
    Schritte s;
    if (!bekannt(linstat))
        return s;
    s.punkte = punktebis(linstat);
    s.deckel = linstat == nieoffen;
    if (linstat == ziehung)
        s.panel = Panel::ziehung;
    else if (linstat != nieoffen && klicknum == linstat)
        s.panel = panelvon(linstat);
    return s;
}

Schritte schliessen(qint16 linstat, qint16 klicknum, bool laeuft) {
    Schritte s;
    if (!bekannt(linstat))
        return s;
    s.punkte = punktebis(linstat);
    s.deckel = linstat == nieoffen;
    if (linstat == ziehung)
        s.panel = klicknum == ziehung && laeuft ? Panel::ziehungslauf : Panel::ziehungstext;
    else if (linstat != nieoffen && klicknum == linstat)
        s.panel = panelvon(linstat);
    return s;
}

} // namespace impressum
