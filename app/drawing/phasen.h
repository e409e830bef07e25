#pragma once

#include "basis/uhr.h"

#include <QString>
#include <array>
#include <functional>

// The four paced phases of the drawing and the progress shown in its two bars.
// Widths are in twips, the unit of the drawing frame.
namespace ziehung {

enum class Phase { tierkreis, haus, element, planeten };

inline constexpr std::array<Phase, 4> phasenfolge{Phase::tierkreis, Phase::haus, Phase::element,
                                                  Phase::planeten};

struct Phasenangabe {
    QString textvor;  // status text before the star-sign value
    QString textnach; // and after it
    int schritte;
    float taktmitsternbildern; // seconds per step with "Sternbildangaben verwenden" ticked
    float taktohne;
    float zuwachs; // added to gesamtstand per step
};

const Phasenangabe& phasenangabe(Phase phase);

// The status text of a phase around the star-sign value, which is taken as it stands.
QString phasentext(Phase phase, const QString& sternbildwert);

// The pacing step for the box as read now. The run reads the box for the Tierkreis
// and the Haus phase only; Element and Planeten keep the value chosen for Haus.
float zeittakt(Phase phase, bool sternbilder);

// gesamtstand is measured against this fixed total.
inline constexpr int gesamtziel = 1233;
inline constexpr double phasenbalkenvoll = 4665;
inline constexpr double gesamtbalkenvoll = 3345;
inline constexpr double gesamtbalkenmindest = 390;

// " 84 %": a blank, the integer part of the percentage, a blank, the percent sign.
QString prozenttext(float gesamtstand);
// The integer part of the percentage.
int prozentwert(float gesamtstand);

// Whether the overall bar is kept at its lower limit: the paced phases keep it, the Auslosung not.
enum class Untergrenze { ohne, mit };

// Width of the overall bar; with the lower limit never narrower than 390.
double gesamtbalken(float gesamtstand, Untergrenze untergrenze);

// Width of the phase bar after step k of n.
double phasenbalken(int k, int n);

enum class Phasenende {
    fertig,     // all steps done
    verlassen,  // darfweiter said no before a step: the caller leaves without clean-up
    abgebrochen // schritt said no after its step
};

// Runs the steps 1..N of a phase against the clock. Before each step darfweiter is
// asked; then the deadline, counted on from the phase start, advances by zeittakt
// and the clock is waited for without handling events; then gesamtstand grows by
// the phase's increment and schritt(k) moves balls and bars and handles events.
// A phase thus lasts N x zeittakt as long as a step's work is shorter than a step.
Phasenende phaselaufen(Phase phase, float zeittakt, float& gesamtstand, Uhr& uhr,
                       const std::function<bool()>& darfweiter, const std::function<bool(int k)>& schritt);

} // namespace ziehung
