#pragma once

#include <vector>

#include "bake/tracks/circuit.h"

namespace bake::tracks {

enum class Direction { Normal, Inverse };

/// A circuit as it is driven in one direction. Distances count from that direction's start line,
/// which stands near the far end of the start straight with the grid behind it.
class Lap {
public:
    /// The straight that is left beyond the start line.
    static constexpr double kRunOut = 50;
    /// How far behind the start line the last car's tail stands.
    static constexpr double kGridLength = 244;

    struct Corner {
        double begin = 0, end = 0;
        double radius = 0;
        int hand = 1;  // 1 turns right, -1 left

        double sweep() const { return (end - begin) / radius; }
    };

    Lap(const Circuit& circuit, Direction direction);

    const Circuit& circuit() const { return circuit_; }
    double length() const { return circuit_.centre.length(); }

    Station at(double distance) const;
    /// From a distance along the centre line to the lap's, and back.
    double distanceOf(double along) const { return wrap(sign_ * (along - start_), length()); }
    double alongOf(double distance) const { return start_ + sign_ * distance; }
    /// 1 when the driver's right is the centre line's right, else -1.
    int sign() const { return sign_; }
    /// In the order in which they are met.
    std::vector<Corner> corners() const;

private:
    const Circuit& circuit_;
    int sign_;
    double start_;
};

}  // namespace bake::tracks
