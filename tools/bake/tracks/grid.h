#pragma once

#include <vector>

#include "bake/tracks/vec.h"

namespace bake::tracks {

/// Calls `visit(x, y)` for every texel of the world, row by row.
template <class Visit>
void forEachTexel(Visit&& visit) {
    for (int y = 0; y < kWorld; ++y)
        for (int x = 0; x < kWorld; ++x) visit(x, y);
}

inline bool inWorld(int x, int y) {
    return x >= 0 && y >= 0 && x < kWorld && y < kWorld;
}

/// The row or column of the world that is nearest to a coordinate.
inline int nearestTexel(double coordinate) {
    return std::clamp(floorOf(coordinate), 0, kWorld - 1);
}

/// Calls `visit(x, y)` for the world's texels in the square that reaches so far round a point.
template <class Visit>
void forEachTexelNear(Vec centre, double reach, Visit&& visit) {
    for (int y = nearestTexel(centre.y - reach); y <= nearestTexel(centre.y + reach); ++y)
        for (int x = nearestTexel(centre.x - reach); x <= nearestTexel(centre.x + reach); ++x)
            visit(x, y);
}

/// One value for each texel of the world.
template <class Value>
class Grid {
public:
    Grid() : values_(kWorld * kWorld) {}

    Value& operator()(int x, int y) { return values_[y * kWorld + x]; }
    const Value& operator()(int x, int y) const { return values_[y * kWorld + x]; }
    const std::vector<Value>& values() const { return values_; }

private:
    std::vector<Value> values_;
};

}  // namespace bake::tracks
