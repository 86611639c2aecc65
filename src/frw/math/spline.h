#pragma once

#include <span>
#include <vector>

#include "frw/math/point_ext.h"

namespace frw::math {

/// A Catmull-Rom spline through at least four points, each reached at its own time. Its first and
/// last segments are parabolas.
class spline {
public:
    static constexpr unsigned kMinPoints = 4;

    /// False when the spline already has points, or is given too few. The times must ascend.
    bool Initialize(const Point* points, const float* times, unsigned count);
    /// With the times 0, 1 / count, 2 / count and so on: the last one is short of 1.
    bool Initialize(const Point* points, unsigned count);
    bool Initialize(std::span<const Point> points) {
        return Initialize(points.data(), static_cast<unsigned>(points.size()));
    }
    void Clean() { *this = {}; }

    unsigned count() const { return static_cast<unsigned>(positions_.size()); }
    float totalLength() const { return totalLength_; }

    /// (0, 0) for an empty spline.
    Point Evaluate(float t) const;
    /// Derivatives by the parameter within the segment, not by the time.
    Point Velocity(float t) const;
    Point Acceleration(float t) const;

    float SegmentArcLength(unsigned segment, float u1, float u2) const;
    float ArcLength(float t1, float t2) const;
    /// The time at which the curve has come `distance` since `t1`. The last time when it is not
    /// that long, and the largest float when the search does not settle.
    float FindParameterByDistance(float t1, float distance) const;
    /// The time of the point nearest to `p`, searched for from three guesses.
    float getClosestPointOnSpline(PointExt p, float s0, float s1, float s2, int iterations) const;

private:
    struct Cubic;
    struct Place {
        unsigned segment;
        float u;
    };

    Place locate(float t) const;
    Cubic cubic(unsigned segment) const;

    std::vector<Point> positions_;
    std::vector<float> times_;
    std::vector<float> lengths_;
    float totalLength_ = 0;
};

}  // namespace frw::math
