/*
 * Maps 32-bit draws of `arc4random` to whole numbers and floats. The float range turns its ends
 * into thousandths and draws through the integer range, and both `Fuzzy` overloads share one
 * template that picks the sign.
 */
#include "frw/math/random.h"

#include <bsd/stdlib.h>

#include <algorithm>
#include <ctime>

namespace frw::math {
namespace {

/// A float range is drawn in steps of 1 / kSteps.
constexpr int kSteps = 1000;

// Saturates at the int limits; NaN fails the comparison and gives the lowest int.
int thousandths(float value) {
    const double scaled = double{value} * kSteps;
    return scaled > INT32_MIN ? static_cast<int>(std::min<double>(scaled, INT32_MAX)) : INT32_MIN;
}

template <class Number>
Number fuzzy(Number a, Number b) {
    // 0 to 100 are 101 values, 51 of which keep the sign.
    return random::Range(0, 100) <= 50 ? random::Range(a, b) : -random::Range(a, b);
}

}  // namespace

void random::Seek() {
    random_generator_.seed = static_cast<uint32_t>(std::time(nullptr));
}

int32_t random::Int() {
    return static_cast<int32_t>(arc4random());
}

double random::Double() {
    return arc4random();
}

float random::Float() {
    return static_cast<float>(arc4random()) / static_cast<float>(random_generator_.max);
}

int random::Range(int a, int b) {
    // The width is 64-bit because the full int range has 2^32 values, one too many for 32 bits.
    return b <= a ? a : static_cast<int>(a + arc4random() % (int64_t{b} - a + 1));
}

float random::Range(float a, float b) {
    return a == b ? a : static_cast<float>(Range(thousandths(a), thousandths(b))) / kSteps;
}

int random::Fuzzy(int a, int b) {
    return fuzzy(a, b);
}

float random::Fuzzy(float a, float b) {
    return fuzzy(a, b);
}

}  // namespace frw::math
