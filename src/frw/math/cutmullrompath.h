#pragma once

#include <vector>

#include "frw/math/path.h"

namespace frw::math {

/// Moves a point along a cardinal spline through its control points, an equal time for each span.
class cutmullrompath {
public:
    void push(Point point) { points_.push_back(point); }
    void push(const std::vector<Point>& points);
    const std::vector<Point>& points() const { return points_; }

    /// The tension is fixed.
    void tension(float) {}
    /// The phase is a two-key `path`, so the last point is reached after half this time.
    void time(float seconds);
    bool run() { return phase_.run(); }
    /// (0, 0) unless it is running.
    Point update(float dt);
    bool done() const { return phase_.done(); }
    void reset();

    /// The point at `t`, from 0 at the first control point to 1 at the last.
    Point compute(float t) const;
    Point evaluate(float t) const { return compute(t); }

private:
    path<float> phase_;
    std::vector<Point> points_;
};

}  // namespace frw::math
