// The Auslosung's walk over all rows against working the same twelve rows out
// directly from their ordinal numbers. Each figure is printed on one line.
//
// Usage: bench_reihen

#include "drawing/auslosung.h"
#include "tippreihen/reihen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Twelve ordinal numbers near the end, out of order: the walk runs almost to the last row.
const ziehung::Ordnungsnummern nummern{13'983'811, 13'983'805, 13'983'816, 13'983'807,
                                       13'983'814, 13'983'806, 13'983'813, 13'983'809,
                                       13'983'815, 13'983'808, 13'983'812, 13'983'810};

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int laeufe = 9;

    // The walk with callbacks that do nothing, as a run would call them.
    std::vector<double> walk;
    ziehung::Tippreihen gegangen;
    ziehung::Auslosungsergebnis ergebnis;
    int ereignisse = 0;
    int blitze = 0;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        bool abbruch = false;
        float gesamtstand = 1049.0f;
        gegangen = {};
        ereignisse = 0;
        blitze = 0;
        ziehung::Auslosungsrueckrufe rueckrufe;
        rueckrufe.ereignisse = [&] { ++ereignisse; };
        rueckrufe.blitz = [&] { ++blitze; };
        rueckrufe.erfasst = [](int, int) {};
        QElapsedTimer uhr;
        uhr.start();
        ergebnis = ziehung::auslosung(nummern, abbruch, gesamtstand, gegangen, rueckrufe);
        walk.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }

    // The same rows from their ordinal numbers, many times over to be measurable.
    constexpr int saetze = 100'000;
    std::vector<double> direkt;
    ziehung::Tippreihen gerechnet;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        for (int satz = 0; satz < saetze; ++satz) {
            for (int r = 0; r < 12; ++r)
                gerechnet[r] = ziehung::kommaliste(*ziehung::reihe(nummern[r]));
        }
        direkt.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e3 / saetze);
    }

    std::printf(
        "walk to ordinal %d (%d rows recorded, %d event points, %d flashes): best %.1f ms, median %.1f ms "
        "over %d runs\n",
        ergebnis.zaehler, ergebnis.erfasst, ereignisse, blitze, *std::min_element(walk.begin(), walk.end()),
        median(walk), laeufe);
    std::printf(
        "direct computation of the same twelve rows: best %.2f us, median %.2f us per set of twelve\n",
        *std::min_element(direkt.begin(), direkt.end()), median(direkt));
    std::printf("walk and direct computation agree: %s\n", gegangen == gerechnet ? "yes" : "NO");
    return gegangen == gerechnet ? 0 : 1;
}
