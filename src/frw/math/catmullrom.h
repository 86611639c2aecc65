#pragma once

#include <span>
#include <vector>

#include "frw/core/types.h"

/// The uniform Catmull-Rom curve through at least two points, with `t` running from 0 to 1.
namespace frw::math::catmullrom {

/// How far along the polyline through the points the one at `t` lies.
struct DistanceRow {
    float t = 0;
    float distance = 0;
};

/// Between p1 and p2.
Point Evaluate(Point p0, Point p1, Point p2, Point p3, float u);
Point EvaluateCurve(std::span<const Point> points, float t);
/// At equal steps of `t`, both ends included.
std::vector<Point> CreatePoints(size_t count, std::span<const Point> points);

std::vector<DistanceRow> CreateDistanceTable(std::span<const Point> points);
float Curve_TValueFromDist(float distance, std::span<const DistanceRow> table);
/// At equal steps along the polyline.
std::vector<Point> CreatePoints_Uniform(size_t count, std::span<const Point> points,
                                        std::span<const DistanceRow> table);

}  // namespace frw::math::catmullrom
