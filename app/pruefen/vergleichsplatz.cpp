#include "vergleichsplatz.h"

#include <QList>
#include <cstdlib>
#include <optional>

namespace vergleichsplatz {

namespace {

// One of the places, for the main window moved by versatz.
struct Kandidat {
    QRect rahmen;
    QPoint versatz;
};

} // namespace

Platz waehlen(const QRect& bildschirm, const QRect& haupt, const QRect& reihen, const QSize& groesse) {
    const auto senkrecht = [&bildschirm](QRect r) {
        if (r.bottom() > bildschirm.bottom())
            r.moveBottom(bildschirm.bottom());
        if (r.top() < bildschirm.top())
            r.moveTop(bildschirm.top());
        return r;
    };
    const auto waagrecht = [&bildschirm](QRect r) {
        if (r.right() > bildschirm.right())
            r.moveRight(bildschirm.right());
        if (r.left() < bildschirm.left())
            r.moveLeft(bildschirm.left());
        return r;
    };
    // The six places for the main window and its rows moved by d.
    const auto plaetze = [&](QPoint d) {
        const QRect h = haupt.translated(d);
        const QRect r = reihen.translated(d);
        return QList<QRect>{
            senkrecht(QRect(QPoint(h.right() + 1, h.top()), groesse)),
            senkrecht(QRect(QPoint(h.left() - groesse.width(), h.top()), groesse)),
            senkrecht(QRect(QPoint(r.right() + 1, h.top()), groesse)),
            senkrecht(QRect(QPoint(r.left() - groesse.width(), h.top()), groesse)),
            waagrecht(QRect(QPoint(h.left(), r.bottom() + 1), groesse)),
            waagrecht(QRect(QPoint(h.left(), r.top() - groesse.height()), groesse)),
        };
    };
    const auto frei = [&](const QRect& platz, QPoint d) {
        return bildschirm.contains(platz) && !platz.intersects(reihen.translated(d));
    };
    const QList<QRect> hier = plaetze({});
    for (const QRect& platz : hier) {
        if (frei(platz, {}))
            return {platz, true, {}};
    }

    // How far the main window must move for each place: sideways for the places beside it or
    // its rows, up or down for those below and above the rows.
    const QList<QPoint> noetig{
        QPoint(-std::max(0, haupt.right() + groesse.width() - bildschirm.right()), 0),
        QPoint(std::max(0, bildschirm.left() + groesse.width() - haupt.left()), 0),
        QPoint(-std::max(0, reihen.right() + groesse.width() - bildschirm.right()), 0),
        QPoint(std::max(0, bildschirm.left() + groesse.width() - reihen.left()), 0),
        QPoint(0, -std::max(0, reihen.bottom() + groesse.height() - bildschirm.bottom())),
        QPoint(0, std::max(0, bildschirm.top() + groesse.height() - reihen.top())),
    };
    std::optional<Kandidat> bester;
    for (qsizetype k = 0; k < noetig.size(); ++k) {
        const QPoint d = noetig[k];
        if (!bildschirm.contains(haupt.translated(d)))
            continue;
        const QRect platz = plaetze(d)[k];
        if (frei(platz, d) && (!bester || d.manhattanLength() < bester->versatz.manhattanLength()))
            bester = Kandidat{platz, d};
    }
    if (bester)
        return {bester->rahmen, true, bester->versatz};

    // None leaves them free: the place on the screen that covers the least of them.
    QRect wenigsterahmen;
    qint64 wenigste = -1;
    for (const QRect& platz : hier) {
        const QRect r = senkrecht(waagrecht(platz));
        const QRect bedeckt = r.intersected(reihen);
        const qint64 flaeche = qint64(bedeckt.width()) * bedeckt.height();
        if (wenigste < 0 || flaeche < wenigste) {
            wenigste = flaeche;
            wenigsterahmen = r;
        }
    }
    return {wenigsterahmen, false, {}};
}

} // namespace vergleichsplatz
