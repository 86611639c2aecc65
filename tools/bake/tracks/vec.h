#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace bake::tracks {

/// The side of a circuit's picture and mask in texels. A texel is two world units, and the unit of
/// every length in this stage.
constexpr int kWorld = 800;

/// A whole turn, in radians.
constexpr double kTurn = 2 * std::numbers::pi;

/// A point or a direction on the picture: x to the right, y downwards.
struct Vec {
    double x = 0, y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(double factor) const { return {x * factor, y * factor}; }

    double dot(Vec other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
    /// A quarter turn clockwise: the right hand of someone facing this way.
    Vec right() const { return {-y, x}; }
    Vec rounded() const { return {std::round(x), std::round(y)}; }

    static Vec facing(double radians) { return {std::cos(radians), std::sin(radians)}; }
    static Vec centreOfTexel(int x, int y) { return {x + 0.5, y + 0.5}; }
};

inline double distance(Vec a, Vec b) {
    return (a - b).length();
}

inline double distanceToPolyline(Vec point, std::span<const Vec> corners) {
    double nearest = distance(point, corners.front());
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec piece = corners[i] - corners[i - 1], out = point - corners[i - 1];
        const double share = std::clamp(out.dot(piece) / piece.dot(piece), 0.0, 1.0);
        nearest = std::min(nearest, distance(out, piece * share));
    }
    return nearest;
}

inline int floorOf(double value) {
    return int(std::floor(value));
}

/// `value` brought into [0, period).
inline double wrap(double value, double period) {
    return value - std::floor(value / period) * period;
}

}  // namespace bake::tracks
