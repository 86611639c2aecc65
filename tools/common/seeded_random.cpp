/*
 * Defines arc4random over one process-wide Mersenne Twister, which seedRandom restarts.
 */
#include "common/seeded_random.h"

#include <cstdlib>
#include <random>

namespace {
std::mt19937 generator;
}

void tools::seedRandom(uint32_t seed) {
    generator.seed(seed);
}

extern "C" uint32_t arc4random() noexcept {
    return static_cast<uint32_t>(generator());
}
