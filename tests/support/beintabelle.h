/*
 * Holds the expected legs of the menu path for comparison with what the program runs. teilstrecken
 * gives the legs of one transition and beinfolge joins those of several in the order passed. The
 * comparison and the text form let QCOMPARE check such lists and print a leg that differs.
 */
#pragma once

#include "window/linienlauf.h"

#include <QList>

// Every leg of the menu path as the table of legs gives it, written out here so
// that a wrong number in the program's own table shows.
inline QList<Linienbein> teilstrecken(Uebergang u) {
    using R = Richtung;
    // In each list only the last leg has the closing true, so a joined sequence still shows where
    // a transition ends.
    switch (u) {
    case Uebergang::startspiel:
        return {{R::hoch, 6.3f, 1.5f, 7777, false}, {R::rechts, 2.4f, 1.5f, 3333, true}};
    case Uebergang::spieldaten:
        return {{R::hoch, 1.6f, 3.0f, 2222, false}, {R::rechts, 0.5f, 3.0f, 11111, true}};
    case Uebergang::datenziehung:
        return {{R::rechts, 0.5f, 9.5f, 11444, false}, {R::runter, 0.5f, 15.0f, 3330, true}};
    case Uebergang::ziehungzwoelf:
        return {{R::rechts, 2.16f, 16.0f, 1111, false}, {R::runter, 2.16f, 16.55f, 6666, true}};
    case Uebergang::zwoelfende:
        return {{R::runter, 8.3f, 16.3f, 2777, true}};
    case Uebergang::zwoelfzurueck:
        return {{R::hoch, 5.5f, 16.5f, 5555, false}, {R::links, 2.5f, 16.5f, 1111, true}};
    case Uebergang::ziehungzurueck:
        return {{R::hoch, 2.16f, 15.0f, 3330, false}, {R::links, 0.5f, 15.0f, 11111, true}};
    case Uebergang::datenzurueck:
        return {{R::links, 0.5f, 8.5f, 11111, false}, {R::runter, 0.5f, 3.0f, 2555, true}};
    case Uebergang::spielzurueck:
        return {{R::links, 2.4f, 3.16f, 3333, false}, {R::runter, 2.4f, 1.5f, 8888, true}};
    }
    // Reached only by a value without a case; such a transition adds no legs to a sequence.
    return {};
}

// The legs of these transitions, one after the other.
inline QList<Linienbein> beinfolge(std::initializer_list<Uebergang> uebergaenge) {
    // For example, startspiel followed by zwoelfende gives 2 + 1 = 3 legs.
    QList<Linienbein> folge;
    for (Uebergang u : uebergaenge)
        folge += teilstrecken(u);
    return folge;
}

// Positions are compared exactly, without tolerance, so expected numbers need the f suffix: 6.3 as
// a double is not equal to 6.3f.
inline bool operator==(const Linienbein& a, const Linienbein& b) {
    return a.art == b.art && a.toppos == b.toppos && a.leftpos == b.leftpos && a.laufend == b.laufend &&
           a.linend == b.linend;
}

inline char* toString(const Linienbein& b) {
    // Indexed by the number of the direction, so this order must follow the order of Richtung.
    static const char* art[]{"hoch", "runter", "rechts", "links"};
    // Qt Test frees the returned text with delete[], which is why it is copied with qstrdup.
    return qstrdup(QStringLiteral("%1 %2,%3 %4%5")
                       .arg(QLatin1String(art[int(b.art)]))
                       .arg(double(b.toppos))
                       .arg(double(b.leftpos))
                       .arg(b.laufend)
                       .arg(b.linend ? QStringLiteral(" end") : QString())
                       .toUtf8()
                       .constData());
}
