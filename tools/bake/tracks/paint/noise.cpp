#include "bake/tracks/paint/noise.h"

#include <algorithm>

namespace bake::tracks {
namespace {

/// `rough` is mostly large hills, with smaller ones at this scale, turned askew by this much.
constexpr double kLargeHills = 0.68, kSmallHills = 0.32;
constexpr double kSmallHillScale = 2.3, kSmallHillSkew = 1.4;
/// Farther than any point of the cells that `crack` looks at.
constexpr double kFar = 9;

double eased(double share) {
    return share * share * (3 - 2 * share);
}

double mix(double from, double to, double share) {
    return from + (to - from) * share;
}

}  // namespace

Noise Noise::seededBy(const Line& line) {
    uint32_t seed = 0;
    for (const std::string& word : line.words)
        for (const char letter : word) seed = seed * 31 + uint8_t(letter);
    return Noise(seed);
}

double Noise::smooth(Vec point) const {
    const int x = floorOf(point.x), y = floorOf(point.y);
    const double across = eased(point.x - x), down = eased(point.y - y);
    return mix(mix(white(x, y), white(x + 1, y), across),
               mix(white(x, y + 1), white(x + 1, y + 1), across), down);
}

double Noise::rough(Vec point) const {
    // The small hills stand askew, which hides the lattice of the large ones.
    return kLargeHills * smooth(point) +
           kSmallHills * smooth(point * kSmallHillScale + point.right() * kSmallHillSkew);
}

double Noise::crack(Vec point) const {
    double nearest = kFar, second = kFar;
    for (int y = floorOf(point.y) - 1; y <= floorOf(point.y) + 1; ++y)
        for (int x = floorOf(point.x) - 1; x <= floorOf(point.x) + 1; ++x) {
            const double gap = distance(point, {x + white(x, y), y + white(x, y, 1)});
            second = std::min(second, std::max(gap, nearest));
            nearest = std::min(nearest, gap);
        }
    return second - nearest;
}

}  // namespace bake::tracks
