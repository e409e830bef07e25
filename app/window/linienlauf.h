#pragma once

#include "basis/uhr.h"

#include <QtGlobal>
#include <array>
#include <functional>
#include <span>

// One leg of the five-bar line that runs between the items of the menu path.
// Positions are single-precision centimetres, as the segments keep them.

enum class Richtung { hoch, runter, rechts, links };

struct Linienbein {
    Richtung art;
    float toppos;
    float leftpos;
    qint32 laufend;
    bool linend;
};

struct Liniensegment {
    float top = 0;
    float left = 0;
    float breite = 0;
    float hoehe = 0;
    bool sichtbar = false;
};

// Index 0 is the head lin1, then Lin2, Lin3, lin4, lin5 towards the tail.
using Liniensegmente = std::array<Liniensegment, 5>;

// How far each segment trails behind the head.
inline constexpr std::array<double, 5> linienversatz{0.0, 0.35, 0.66, 0.94, 1.15};

enum class Linienphase { start, kopf, schluss, ende };

// The paced waits a leg asked for, to compare with the time it really took.
struct Linienbilanz {
    int kopfschritte = 0;
    int schlussschritte = 0;
    double gewartet() const { return kopfschritte * 0.0001 + schlussschritte * 0.0009; }
};

// Runs one leg: places and shows the segments, moves the head in steps of
// 0.005 cm and lets the tail follow, then closes the tail up on the head.
// Busy-waits on the clock and never handles events; zeichnen is told after
// every change so that the caller can show it at once.
Linienbilanz linienlauf(Liniensegmente& segmente, const Linienbein& bein, Uhr& uhr,
                        const std::function<void(Linienphase)>& zeichnen);

// Distance the head travels in a leg of this length.
double kopfweg(qint32 laufend);

enum class Uebergang {
    startspiel,
    spieldaten,
    datenziehung,
    ziehungzwoelf,
    zwoelfende,
    zwoelfzurueck,
    ziehungzurueck,
    datenzurueck,
    spielzurueck,
};

// The legs of one transition of the path, in running order.
std::span<const Linienbein> beine(Uebergang uebergang);
