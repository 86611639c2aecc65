#pragma once

#include <cstdint>

namespace frw::math {

/// The only source of random numbers, drawn from `arc4random`.
class random {
public:
    struct Generator {
        uint32_t seed;
        uint32_t max;
    };
    static inline Generator random_generator_{0, UINT32_MAX};

    /// Notes the time as the seed. The numbers do not depend on it.
    static void Seek();

    static int32_t Int();
    /// From 0 to 4294967295.
    static double Double();
    /// From 0 to 1.
    static float Float();

    /// Both ends are included. An empty range gives `a`.
    static int Range(int a, int b);
    /// In steps of 0.001.
    static float Range(float a, float b);
    /// From the range, with the sign flipped about half of the time.
    static int Fuzzy(int a, int b);
    static float Fuzzy(float a, float b);
};

}  // namespace frw::math
