#pragma once

#include <array>
#include <vector>

#include "bake/tracks/centre_line.h"

namespace bake::tracks {

/// A bend that is worth kerbs and an arrow: tighter than this radius, and turning more than this
/// many radians (about 40 degrees).
constexpr double kWidestCorner = 180, kLeastCornerSweep = 0.7;

inline bool isCorner(double radius, double sweep) {
    return radius < kWidestCorner && sweep > kLeastCornerSweep;
}

/// Where each side of the road is the inside or the outside of a corner.
class CornerZones {
public:
    explicit CornerZones(const CentreLine& centre);

    // How far a place is from the nearer end of such a zone; 0 when it is in none.
    double inside(double along, double offset) const { return at(inside_, along, offset); }
    double outside(double along, double offset) const { return at(outside_, along, offset); }

private:
    /// For the left and the right side, one value for each texel of the way.
    using Table = std::array<std::vector<double>, 2>;

    static double at(const Table& table, double along, double offset) {
        const std::vector<double>& side = table[offset > 0];
        return side[size_t(along) % side.size()];
    }

    Table inside_, outside_;
};

}  // namespace bake::tracks
