#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "frw/core/types.h"

/// The index of the candidate at the least distance below `limit`. A tie goes to the earlier one.
template <class Candidates, class Distance>
std::optional<size_t> indexOfNearest(const Candidates& candidates, float limit,
                                     Distance distanceTo) {
    std::optional<size_t> nearest;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (const float away = distanceTo(candidates[i]); away < limit) {
            limit = away;
            nearest = i;
        }
    }
    return nearest;
}

inline std::optional<size_t> indexOfNearestPoint(std::span<const Point> points, Point to,
                                                 float limit) {
    // Squares keep the order, and this runs over a whole lap for every car in every frame.
    return indexOfNearest(points, limit * limit, [to](Point p) { return dot(p - to, p - to); });
}
