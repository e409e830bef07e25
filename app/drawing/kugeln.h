#pragma once

#include "basis/zufall.h"
#include "drawing/phasen.h"

#include <QString>
#include <array>

// The six numbered balls of the drawing: where they stand, what they show, and
// how they move in each paced phase and in the flash of the Auslosung.
namespace ziehung {

// Top and left of a place in the drawing frame, in twips.
struct Platz {
    int top;
    int left;
    friend bool operator==(const Platz&, const Platz&) = default;
};

// Places 1..49 form a grid of ten columns; 51..56 are the Ergebnisreihe below it.
constexpr Platz ziehpos(int n) {
    const int q = (n - 1) / 10;
    const int c = (n - 1) % 10 + 1;
    return {400 + 360 * q, 360 * c};
}

inline constexpr int ergebnisreihe = 50; // place of ball i in the Ergebnisreihe: 50 + i

struct Kugel {
    int platz = 0; // 0 until the ball is first moved: it stands where it was laid out
    int zahl = 0;  // the number it was last given to show
    QString text = QStringLiteral("0");
    bool sichtbar = false;
};

// The balls draw from the program's one generator (lotto::Zustand holds it, seeded with
// programmsaat); they never touch a tip row.

// The integer part of 49 r + 1: a number 1..49.
int zufallszahl(Zufall& zufall);

class Kugeln {
public:
    explicit Kugeln(Zufall& zufall) : m_zufall(zufall) {}

    const std::array<Kugel, 6>& kugeln() const { return m_kugeln; }
    // Ball 1..6.
    const Kugel& kugel(int nummer) const { return m_kugeln[nummer - 1]; }

    void verstecken();
    // Sets up a phase before its first step.
    void beginn(Phase phase);
    // Step k of a phase; true when the phase bar is due (in the Tierkreis phase
    // only when ball 2 turns back or ball 1 moves on).
    bool schritt(Phase phase, int k);
    // Six distinct random numbers, shown every 500,000 rows of the Auslosung.
    void blitz();

private:
    bool tierkreisschritt();
    void hausschritt(int k);
    void elementschritt(int k);
    void planetenschritt(int k);
    Kugel& ball(int nummer) { return m_kugeln[nummer - 1]; }
    void zeige(int nummer, int zahl);
    // A random number that none of balls 1..nummer-1 shows.
    int neuezahl(int nummer);

    Zufall& m_zufall;
    std::array<Kugel, 6> m_kugeln{};
    // Tierkreis state; j carries on into the Haus phase.
    int m_j = 1;
    int m_b = 2;
    int m_oben = 11;
    int m_unten = 1;
    bool m_erstefaellig = true;
    std::array<int, 6> m_sortiert{};
};

} // namespace ziehung
