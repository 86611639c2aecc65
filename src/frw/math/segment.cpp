/*
 * Projects `p` onto the line and clamps to the ends; zero length counts as `a`.
 */
#include "frw/math/segment.h"

#include <algorithm>

float distanceFromSegment(Point p, Point a, Point b) {
    const float squaredLength = dot(b - a, b - a);
    const float u = squaredLength > 0 ? dot(p - a, b - a) / squaredLength : 0;
    return distance(lerp(a, b, std::clamp(u, 0.0f, 1.0f)), p);
}
