/*
 * Samples a smooth curve through given points, either at even steps of `t` or at even steps of
 * distance. For the second, `CreateDistanceTable` measures the straight lines between the points,
 * `Curve_TValueFromDist` turns a distance back into a `t`, and `EvaluateCurve` finds the point
 * there. The table must come from the same points as the curve.
 */
#include "frw/math/catmullrom.h"

#include <algorithm>

namespace frw::math::catmullrom {
namespace {

/// From 0 for the first of `count` to 1 for the last.
float share(size_t index, size_t count) {
    // A single sample gets 0, which also avoids dividing by zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

}  // namespace

Point Evaluate(Point p0, Point p1, Point p2, Point p3, float u) {
    // Tension 0 makes the cardinal spline a Catmull-Rom one.
    return engine::cardinalSplineAt(p0, p1, p2, p3, 0, u);
}

Point EvaluateCurve(std::span<const Point> points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    // With five points and `t` = 0.6, `x` is 2.4: the span from point 2 to point 3, 0.4 of the way
    // along. At `t` = 1 the index is the last point itself and the remainder 0.
    const float x = static_cast<float>(last) * std::clamp(t, 0.0f, 1.0f);
    const int index = static_cast<int>(x);
    // Beyond either end the end point is repeated, so the first and last spans also have four
    // points to work with.
    const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    return Evaluate(at(-1), at(0), at(1), at(2), x - static_cast<float>(index));
}

std::vector<Point> CreatePoints(size_t count, std::span<const Point> points) {
    std::vector<Point> made;
    for (size_t i = 0; i < count; ++i) made.push_back(EvaluateCurve(points, share(i, count)));
    return made;
}

std::vector<DistanceRow> CreateDistanceTable(std::span<const Point> points) {
    std::vector<DistanceRow> table(points.size());
    // Row 0 keeps its zeros, and every later row adds one straight stretch to the sum before it.
    for (size_t i = 1; i < points.size(); ++i)
        table[i] = {share(i, points.size()),
                    table[i - 1].distance + distance(points[i - 1], points[i])};
    return table;
}

// Looks from the back for the last stretch that starts at or before the distance. With rows (0,
// 0), (0.5, 30) and (1, 90), a distance of 60 lies halfway along the second stretch and gives
// 0.75. Two equal points make a stretch of length 0, which yields its starting `t` instead of a
// division by zero.
float Curve_TValueFromDist(float distance, std::span<const DistanceRow> table) {
    // The signed size lets a table of fewer than two rows skip the loop and answer 0.
    for (auto i = std::ssize(table) - 2; i >= 0; --i) {
        const DistanceRow from = table[i], to = table[i + 1];
        if (from.distance > distance) continue;
        const float stretch = to.distance - from.distance;
        return stretch > 0 ? std::lerp(from.t, to.t, (distance - from.distance) / stretch) : from.t;
    }
    return 0;
}

std::vector<Point> CreatePoints_Uniform(size_t count, std::span<const Point> points,
                                        std::span<const DistanceRow> table) {
    std::vector<Point> made;
    for (size_t i = 0; i < count; ++i)
        made.push_back(EvaluateCurve(
            points, Curve_TValueFromDist(share(i, count) * table.back().distance, table)));
    return made;
}

}  // namespace frw::math::catmullrom
