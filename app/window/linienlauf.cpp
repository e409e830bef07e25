/*
 * Animates the five-bar line leg by leg and holds the leg tables for each transition. linienlauf
 * puts the bars on the start point, drives the head forward while the others follow at their
 * offsets, then pulls them up to the head, calling zeichnen after each change. The segments belong
 * to the caller and carry over between legs. kopfweg gives the same head distance as the loop by
 * formula, so the two must change together.
 */
#include "linienlauf.h"

namespace {

// Seconds per step. Linienbilanz::gewartet repeats both values as literals, so they have to be
// changed there as well. The head covers 0.005 cm per 0.0001 s, the closing bars 0.0009 cm per
// 0.0009 s.
constexpr double kopftakt = 0.0001;
constexpr double schlusstakt = 0.0009;
constexpr float schlussschritt = 0.0009f;

// Thickness across the direction of travel; the length along it is 0.6 cm.
constexpr std::array<float, 5> dicke{0.28f, 0.24f, 0.19f, 0.14f, 0.07f};

bool senkrecht(Richtung r) {
    return r == Richtung::hoch || r == Richtung::runter;
}

// How far the head has come from the start, along the direction of travel.
double kopfabstand(const Liniensegment& kopf, const Linienbein& b) {
    // top grows downwards, so the way up is start minus head; each case yields a positive distance
    // once the head has moved.
    switch (b.art) {
    case Richtung::hoch:
        return static_cast<double>(b.toppos) - static_cast<double>(kopf.top);
    case Richtung::runter:
        return static_cast<double>(kopf.top) - static_cast<double>(b.toppos);
    case Richtung::rechts:
        return static_cast<double>(kopf.left) - static_cast<double>(b.leftpos);
    case Richtung::links:
        return static_cast<double>(b.leftpos) - static_cast<double>(kopf.left);
    }
    return 0;
}

// Strictly behind: a bar level with the head, or one that has overshot it by part of a step,
// counts as arrived and ends the closing loop.
bool hinterkopf(const Liniensegment& s, const Liniensegment& kopf, Richtung r) {
    switch (r) {
    case Richtung::hoch:
        return s.top > kopf.top;
    case Richtung::runter:
        return kopf.top > s.top;
    case Richtung::rechts:
        return kopf.left > s.left;
    case Richtung::links:
        return s.left > kopf.left;
    }
    return false;
}

void aufkopfzu(Liniensegment& s, Richtung r) {
    switch (r) {
    case Richtung::hoch:
        s.top -= schlussschritt;
        break;
    case Richtung::runter:
        s.top += schlussschritt;
        break;
    case Richtung::rechts:
        s.left += schlussschritt;
        break;
    case Richtung::links:
        s.left -= schlussschritt;
        break;
    }
}

} // namespace

double kopfweg(qint32 laufend) {
    if (laufend < 1)
        return 0;
    // The last i of the head loop, over 2000. For 7777 the integer division gives 777, so i ends
    // at 7771 and the head travels 3.8855 cm.
    return (1 + 10 * ((laufend - 1) / 10)) / 2000.0;
}

Linienbilanz linienlauf(Liniensegmente& segmente, const Linienbein& b, Uhr& uhr,
                        const std::function<void(Linienphase)>& zeichnen) {
    Linienbilanz bilanz;
    Liniensegment& kopf = segmente[0];

    for (auto& s : segmente) {
        s.top = b.toppos;
        s.left = b.leftpos;
    }
    for (auto& s : segmente)
        s.sichtbar = true;
    // Taken before the first drawing, so the time spent on that drawing counts against the first
    // steps.
    double ziel = uhr.sekunden();
    for (std::size_t k = 0; k < segmente.size(); ++k) {
        // Vertical legs have bars 0.6 cm wide and dicke[k] high, horizontal ones the reverse: the
        // 0.6 cm side lies across the travel.
        segmente[k].breite = senkrecht(b.art) ? 0.6f : dicke[k];
        segmente[k].hoehe = senkrecht(b.art) ? dicke[k] : 0.6f;
    }
    zeichnen(Linienphase::start);

    for (qint32 i = 1; i <= b.laufend; i += 10) {
        // Deadlines add up from the start instead of from now, so a slow drawing is made up for by
        // shorter waits later.
        ziel += kopftakt;
        wartebis(uhr, ziel);
        ++bilanz.kopfschritte;
        // Measured from the start point each time, so float rounding does not pile up over
        // hundreds of steps.
        const double d = i / 2000.0;
        switch (b.art) {
        case Richtung::hoch:
            kopf.top = static_cast<float>(b.toppos - d);
            break;
        case Richtung::runter:
            kopf.top = static_cast<float>(b.toppos + d);
            break;
        case Richtung::rechts:
            kopf.left = static_cast<float>(b.leftpos + d);
            break;
        case Richtung::links:
            kopf.left = static_cast<float>(b.leftpos - d);
            break;
        }
        for (std::size_t k = 1; k < segmente.size(); ++k) {
            const double o = linienversatz[k];
            // A bar waits on the start point until the head is farther away than its offset;
            // otherwise it would be placed behind the start. With laufend 1111 the head gets
            // 0.5555 cm away, so only the bar with offset 0.35 ever follows.
            if (kopfabstand(kopf, b) <= o)
                continue;
            Liniensegment& s = segmente[k];
            switch (b.art) {
            case Richtung::hoch:
                s.top = static_cast<float>(kopf.top + o);
                break;
            case Richtung::runter:
                s.top = static_cast<float>(kopf.top - o);
                break;
            case Richtung::rechts:
                s.left = static_cast<float>(kopf.left - o);
                break;
            case Richtung::links:
                s.left = static_cast<float>(kopf.left + o);
                break;
            }
        }
        zeichnen(Linienphase::kopf);
    }

    for (std::size_t k = 1; k < segmente.size(); ++k) {
        // Reset for each bar, so delay from the previous one is not carried over.
        ziel = uhr.sekunden();
        while (hinterkopf(segmente[k], kopf, b.art)) {
            ziel += schlusstakt;
            wartebis(uhr, ziel);
            ++bilanz.schlussschritte;
            // The bars further back move along, which keeps their gaps. With offsets 0.35 and
            // 0.66, the second has about 0.31 cm left when the first arrives.
            for (std::size_t n = k; n < segmente.size(); ++n)
                aufkopfzu(segmente[n], b.art);
            zeichnen(Linienphase::schluss);
        }
    }

    // Only after the last leg; otherwise the bars stay visible until the next leg moves them to
    // its start.
    if (b.linend) {
        for (auto& s : segmente)
            s.sichtbar = false;
    }
    zeichnen(Linienphase::ende);
    return bilanz;
}

namespace {

using R = Richtung;

// Direction, top, left, length, last leg. The first leg ends at 6.3 - 3.8855 = 2.4145 cm, close to
// the top of 2.4 where the next begins, so a changed length calls for a matching start in the
// following leg.
constexpr Linienbein startspiel[]{{R::hoch, 6.3f, 1.5f, 7777, false}, {R::rechts, 2.4f, 1.5f, 3333, true}};
constexpr Linienbein spieldaten[]{{R::hoch, 1.6f, 3.0f, 2222, false}, {R::rechts, 0.5f, 3.0f, 11111, true}};
constexpr Linienbein datenziehung[]{{R::rechts, 0.5f, 9.5f, 11444, false},
                                    {R::runter, 0.5f, 15.0f, 3330, true}};
constexpr Linienbein ziehungzwoelf[]{{R::rechts, 2.16f, 16.0f, 1111, false},
                                     {R::runter, 2.16f, 16.55f, 6666, true}};
constexpr Linienbein zwoelfende[]{{R::runter, 8.3f, 16.3f, 2777, true}};
constexpr Linienbein zwoelfzurueck[]{{R::hoch, 5.5f, 16.5f, 5555, false},
                                     {R::links, 2.5f, 16.5f, 1111, true}};
constexpr Linienbein ziehungzurueck[]{{R::hoch, 2.16f, 15.0f, 3330, false},
                                      {R::links, 0.5f, 15.0f, 11111, true}};
constexpr Linienbein datenzurueck[]{{R::links, 0.5f, 8.5f, 11111, false},
                                    {R::runter, 0.5f, 3.0f, 2555, true}};
constexpr Linienbein spielzurueck[]{{R::links, 2.4f, 3.16f, 3333, false},
                                    {R::runter, 2.4f, 1.5f, 8888, true}};

} // namespace

// The spans point into constant arrays of static lifetime, so callers may keep them.
std::span<const Linienbein> beine(Uebergang uebergang) {
    switch (uebergang) {
    case Uebergang::startspiel:
        return startspiel;
    case Uebergang::spieldaten:
        return spieldaten;
    case Uebergang::datenziehung:
        return datenziehung;
    case Uebergang::ziehungzwoelf:
        return ziehungzwoelf;
    case Uebergang::zwoelfende:
        return zwoelfende;
    case Uebergang::zwoelfzurueck:
        return zwoelfzurueck;
    case Uebergang::ziehungzurueck:
        return ziehungzurueck;
    case Uebergang::datenzurueck:
        return datenzurueck;
    case Uebergang::spielzurueck:
        return spielzurueck;
    }
    return {};
}
