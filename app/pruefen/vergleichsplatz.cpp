#include "vergleichsplatz.h"

#include <QList>

namespace vergleichsplatz {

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
    const QList<QRect> plaetze{
        senkrecht(QRect(QPoint(haupt.right() + 1, haupt.top()), groesse)),
        senkrecht(QRect(QPoint(haupt.left() - groesse.width(), haupt.top()), groesse)),
        senkrecht(QRect(QPoint(reihen.right() + 1, haupt.top()), groesse)),
        senkrecht(QRect(QPoint(reihen.left() - groesse.width(), haupt.top()), groesse)),
        waagrecht(QRect(QPoint(haupt.left(), reihen.bottom() + 1), groesse)),
        waagrecht(QRect(QPoint(haupt.left(), reihen.top() - groesse.height()), groesse)),
    };
    for (const QRect& platz : plaetze) {
        if (bildschirm.contains(platz) && !platz.intersects(reihen))
            return {platz, true};
    }
    // None leaves them free: the place on the screen that covers the least of them.
    QRect bester;
    qint64 wenigste = -1;
    for (const QRect& platz : plaetze) {
        const QRect r = senkrecht(waagrecht(platz));
        const QRect bedeckt = r.intersected(reihen);
        const qint64 flaeche = qint64(bedeckt.width()) * bedeckt.height();
        if (wenigste < 0 || flaeche < wenigste) {
            wenigste = flaeche;
            bester = r;
        }
    }
    return {bester, false};
}

} // namespace vergleichsplatz
