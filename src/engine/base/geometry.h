#pragma once

#include <cmath>
#include <iosfwd>
#include <numbers>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
};

struct Rect {
    Point origin;
    Size size;

    static constexpr Rect around(Point centre, Size size) {
        return {{centre.x - size.width / 2, centre.y - size.height / 2}, size};
    }

    bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + Point{size.width, size.height} / 2; }

    /// The edges count as inside.
    constexpr bool containsPoint(Point p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
};

/// Maps (x, y) to origin + x * xAxis + y * yAxis.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point along(Point vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Point apply(Point p) const { return origin + along(p); }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {along(inner.xAxis), along(inner.yAxis), apply(inner.origin)};
    }
    Transform inverted() const;
};

constexpr float radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float degrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

constexpr float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Point p) {
    return std::sqrt(dot(p, p));
}
inline float distance(Point a, Point b) {
    return length(a - b);
}
constexpr Point lerp(Point from, Point to, float t) {
    return from + (to - from) * t;
}
/// Radians from the x axis towards the y axis.
inline float angleOf(Point p) {
    return std::atan2(p.y, p.x);
}
/// The zero vector has no direction, and gives (1, 0).
Point normalize(Point p);

/// The point at `t` between p1 (0) and p2 (1) of the cardinal spline through the four points.
Point cardinalSplineAt(Point p0, Point p1, Point p2, Point p3, float tension, float t);

std::ostream& operator<<(std::ostream& stream, Point point);
std::ostream& operator<<(std::ostream& stream, Size size);
std::ostream& operator<<(std::ostream& stream, const Rect& rect);

}  // namespace engine
