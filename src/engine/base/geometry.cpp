#include "engine/base/geometry.h"

#include <ostream>

namespace engine {

Transform Transform::inverted() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    Transform inverse{Point{yAxis.y, -xAxis.y} / determinant,
                      Point{-yAxis.x, xAxis.x} / determinant};
    inverse.origin = -inverse.along(origin);
    return inverse;
}

Point normalize(Point p) {
    const float size = length(p);
    return size > 0 ? p / size : Point{1, 0};
}

Point cardinalSplineAt(Point p0, Point p1, Point p2, Point p3, float tension, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float k = (1 - tension) / 2;
    return p0 * (k * (2 * t2 - t3 - t)) + p1 * (k * (t2 - t3) + 2 * t3 - 3 * t2 + 1) +
           p2 * (k * (t3 - 2 * t2 + t) + 3 * t2 - 2 * t3) + p3 * (k * (t3 - t2));
}

std::ostream& operator<<(std::ostream& stream, Point point) {
    return stream << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& stream, Size size) {
    return stream << size.width << " x " << size.height;
}

std::ostream& operator<<(std::ostream& stream, const Rect& rect) {
    return stream << rect.size << " at " << rect.origin;
}

}  // namespace engine
