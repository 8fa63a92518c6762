/*
 * Keeps two separate generators, so drawing from one doesn't shift the other's sequence. Unseeded,
 * both start from fixed states and repeat the same numbers in every run.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

// PCG32 (O'Neill): small, fast and statistically sound for a game.
struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    std::uint64_t inc = 0xda3e39cb94b95bdbULL;

    std::uint32_t next() {
        std::uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        // The mask matters when rot is 0: a shift by 32 would be undefined, while 32 & 31 gives 0.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    void seed(std::uint64_t s) {
        state = 0;
        inc = (0xda3e39cb94b95bdbULL << 1u) | 1u;
        next();
        state += s;
        next();
    }
};

struct Lcg48 {
    std::uint64_t x = 0x1234ABCD330EULL;  // the C library's default state
    std::int32_t next() {
        x = (0x5DEECE66DULL * x + 0xBULL) & ((1ULL << 48) - 1);
        // Dropping 17 of 48 bits leaves 31, so the result is never negative.
        return static_cast<std::int32_t>(x >> 17);
    }
    // Only the seed's low 32 bits count here: 1 gives 0x1330E, and so does 1 + 2^32.
    void seed(std::uint64_t s) { x = ((s & 0xFFFFFFFFULL) << 16) | 0x330EULL; }
};

Pcg32& pcg() {
    static Pcg32 g;
    return g;
}
Lcg48& lcg() {
    static Lcg48 g;
    return g;
}

}  // namespace

std::uint32_t random32() { return pcg().next(); }
std::int32_t random48() { return lcg().next(); }

void seedRandom(std::uint64_t seed) {
    pcg().seed(seed);
    lcg().seed(seed);
}

}  // namespace engine
