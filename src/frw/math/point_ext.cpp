/*
 * Weights both vectors by sines of their shares of the angle; equal directions return `a`.
 */
#include "frw/math/point_ext.h"

#include <algorithm>

Point PointExt::Slerp(Point a, Point b, float t) {
    const float angle = std::acos(std::clamp(dot(normalize(a), normalize(b)), -1.0f, 1.0f));
    if (angle == 0) return a;
    return (a * std::sin((1 - t) * angle) + b * std::sin(t * angle)) / std::sin(angle);
}
