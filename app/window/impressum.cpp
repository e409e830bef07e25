#include "impressum.h"

namespace impressum {

namespace {

// Start and the items up to the one linstat names; at 11 only Start.
QList<qint16> punktebis(qint16 linstat) {
    QList<qint16> punkte{0};
    if (linstat == 11)
        return punkte;
    for (qint16 n = 1; n <= linstat && n <= 4; ++n)
        punkte.append(n);
    return punkte;
}

bool bekannt(qint16 linstat) {
    return linstat == 11 || (linstat >= 1 && linstat <= 4);
}

} // namespace

Schritte oeffnen(qint16 linstat, qint16 klicknum) {
    Schritte s;
    if (!bekannt(linstat))
        return s;
    s.punkte = punktebis(linstat);
    s.deckel = linstat == 11;
    if (linstat == 3) {
        s.panel = Panel::ziehung;
    } else if (linstat != 11 && klicknum == linstat) {
        static const Panel panele[]{Panel::keins, Panel::spiel, Panel::daten, Panel::keins, Panel::zwoelf};
        s.panel = panele[linstat];
    }
    return s;
}

Schritte schliessen(qint16 linstat, qint16 klicknum, bool laeuft) {
    Schritte s;
    if (!bekannt(linstat))
        return s;
    s.punkte = punktebis(linstat);
    s.deckel = linstat == 11;
    if (linstat == 3)
        s.panel = klicknum == 3 && laeuft ? Panel::ziehungslauf : Panel::ziehungstext;
    else if (linstat != 11 && klicknum == linstat)
        s.panel = linstat == 1 ? Panel::spiel : linstat == 2 ? Panel::daten : Panel::zwoelf;
    return s;
}

} // namespace impressum
