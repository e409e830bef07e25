#pragma once

#include <cstddef>

// Counts the bytes the whole process holds from malloc (and so from new), so that a benchmark can
// tell what one call took at its peak. It replaces the C library's allocation functions in the
// benchmark's own executable only.
namespace speicherzaehler {

// The bytes held now.
std::size_t jetzt();

// From here on, the peak is measured afresh from what is held now.
void spitzeab();

// The most held at once since the last spitzeab().
std::size_t spitze();

} // namespace speicherzaehler
