#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A reader of files of past draws written by hand for speed alone, as the yardstick of the
// program's reader: the same lines of text (";", "," or tab, German and ISO dates, header, UTF-8
// byte order mark) and the same JSON of the archive, counted alike (draws, problems, repeats).
// It keeps no reasons and no line numbers, only the figures, and takes no UTF-16.
namespace handleser {

struct Zug {
    std::int32_t tag = 0; // days from 1 March of the year 0
    std::uint8_t zahlen[6] = {};
    std::int8_t superzahl = -1; // -1: none
};

struct Ergebnis {
    std::vector<Zug> zuege; // the draws that count, in the order of the file
    std::int64_t probleme = 0;
    std::int64_t wiederholungen = 0;
    bool kopfzeile = false;
    bool json = false;
    // The whole file refused: control characters, broken JSON, no list of draws, no draw.
    bool abgelehnt = false;
};

Ergebnis lesen(const char* text, std::size_t laenge);

} // namespace handleser
