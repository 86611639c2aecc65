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

/// One value for each texel of the world.
template <class Value>
class Grid {
public:
    explicit Grid(Value fill = {}) : values_(kWorld * kWorld, fill) {}

    Value& operator()(int x, int y) { return values_[y * kWorld + x]; }
    const Value& operator()(int x, int y) const { return values_[y * kWorld + x]; }
    const std::vector<Value>& values() const { return values_; }

private:
    std::vector<Value> values_;
};

}  // namespace bake::tracks
