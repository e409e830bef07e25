#pragma once

#include <QtGlobal>

// The program's one sequence starts from this seed at every start, so every start
// replays the same ball animation.
inline constexpr quint64 programmsaat = 0x466f72746f6c616eULL; // "Fortolan"

// Pseudo-random numbers, uniform in [0, 1): the same sequence for the same seed
// on every machine, since the double is made from the raw bits here.
class Zufall {
public:
    explicit Zufall(quint64 saat) : m_zustand(saat) {}

    double naechste() {
        // splitmix64
        quint64 z = (m_zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

private:
    quint64 m_zustand;
};
