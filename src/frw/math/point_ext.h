#pragma once

#include "frw/core/types.h"

/// A `Point` with a few more operations.
struct PointExt : Point {
    constexpr PointExt() = default;
    constexpr PointExt(float px, float py) : Point{px, py} {}
    constexpr PointExt(Point point) : Point(point) {}

    static bool equalToPoint(const PointExt& a, const PointExt& b) {
        return a.x == b.x && a.y == b.y;
    }
    /// Interpolates two vectors along the arc between them.
    static Point Slerp(Point a, Point b, float t);
};
