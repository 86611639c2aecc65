#pragma once

#include <cstdint>

namespace tools {

/// A program that links this has an `arc4random` that repeats: the same seed, the same numbers.
void seedRandom(uint32_t seed);

}  // namespace tools
