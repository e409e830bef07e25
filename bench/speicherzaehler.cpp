/*
 * Defines the C allocation functions itself, so that calls from the whole process pass through
 * here on their way to glibc. Each block's usable size is added to gehalten when handed out and
 * subtracted when released, and dazu() raises hoechst along with it. To measure a call, run
 * spitzeab() before it and read spitze() after it.
 */
#include "speicherzaehler.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <malloc.h>

// glibc's own entry points, which the replacements below forward to.
extern "C" {
void* __libc_malloc(std::size_t groesse);
void* __libc_calloc(std::size_t anzahl, std::size_t groesse);
void* __libc_realloc(void* zeiger, std::size_t groesse);
void* __libc_memalign(std::size_t ausrichtung, std::size_t groesse);
void __libc_free(void* zeiger);
}

namespace {

// Counted as the C library hands them out (its usable size), so that free subtracts the same.
std::atomic<std::size_t> gehalten{0};
// Highest value of gehalten since the last spitzeab().
std::atomic<std::size_t> hoechst{0};

void dazu(void* zeiger) {
    if (zeiger == nullptr)
        return;
    const std::size_t groesse = malloc_usable_size(zeiger);
    const std::size_t neu = gehalten.fetch_add(groesse, std::memory_order_relaxed) + groesse;
    std::size_t bisher = hoechst.load(std::memory_order_relaxed);
    // A failed exchange reloads bisher, so the loop ends once this total is stored or another
    // thread has stored one at least as high.
    while (neu > bisher && !hoechst.compare_exchange_weak(bisher, neu, std::memory_order_relaxed)) {
    }
}

void weg(void* zeiger) {
    if (zeiger != nullptr)
        gehalten.fetch_sub(malloc_usable_size(zeiger), std::memory_order_relaxed);
}

} // namespace

extern "C" {

void* malloc(std::size_t groesse) {
    void* p = __libc_malloc(groesse);
    dazu(p);
    return p;
}

void* calloc(std::size_t anzahl, std::size_t groesse) {
    void* p = __libc_calloc(anzahl, groesse);
    dazu(p);
    return p;
}

void* realloc(void* zeiger, std::size_t groesse) {
    // Read beforehand, as the old block may be gone after the call.
    const std::size_t vorher = zeiger != nullptr ? malloc_usable_size(zeiger) : 0;
    void* p = __libc_realloc(zeiger, groesse);
    if (p == nullptr && groesse != 0)
        return nullptr; // the old block stays as it was
    // Also reached for size 0 with a null result, where dazu() adds nothing.
    gehalten.fetch_sub(vorher, std::memory_order_relaxed);
    dazu(p);
    return p;
}

void free(void* zeiger) {
    // Must come before the release, since the size is read from the live block.
    weg(zeiger);
    __libc_free(zeiger);
}

void* memalign(std::size_t ausrichtung, std::size_t groesse) {
    void* p = __libc_memalign(ausrichtung, groesse);
    dazu(p);
    return p;
}

void* aligned_alloc(std::size_t ausrichtung, std::size_t groesse) {
    // Counted inside memalign(), so not again here.
    return memalign(ausrichtung, groesse);
}

int posix_memalign(void** ziel, std::size_t ausrichtung, std::size_t groesse) {
    // A power of two shares no bit with its predecessor: 24 & 23 is 16, so 24 is refused.
    if (ausrichtung < sizeof(void*) || (ausrichtung & (ausrichtung - 1)) != 0)
        return EINVAL;
    void* p = memalign(ausrichtung, groesse);
    if (p == nullptr && groesse != 0)
        return ENOMEM;
    *ziel = p;
    return 0;
}

void* valloc(std::size_t groesse) {
    return memalign(4096, groesse);
}

void* pvalloc(std::size_t groesse) {
    // Rounds up to whole 4096-byte pages: 5000 becomes 8192.
    return memalign(4096, (groesse + 4095) & ~std::size_t{4095});
}
}

namespace speicherzaehler {

std::size_t jetzt() {
    return gehalten.load(std::memory_order_relaxed);
}

void spitzeab() {
    // Starts from the current total, not from zero, so subtract jetzt() taken here to get the
    // growth.
    hoechst.store(gehalten.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

std::size_t spitze() {
    return hoechst.load(std::memory_order_relaxed);
}

} // namespace speicherzaehler
