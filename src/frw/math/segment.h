#pragma once

#include "frw/core/types.h"

/// From `p` to the nearest point between `a` and `b`.
float distanceFromSegment(Point p, Point a, Point b);

namespace frw::math {

/// A straight piece of line.
class Segment {
public:
    Segment() = default;
    Segment(Point a, Point b) : start_(a), end_(b), length_(distance(a, b)) {}

    void set(Point a, Point b) { *this = Segment(a, b); }
    Point start() const { return start_; }
    Point end() const { return end_; }
    float length() const { return length_; }
    float distanceFromPoint(Point p) const { return distanceFromSegment(p, start_, end_); }

private:
    Point start_;
    Point end_;
    float length_ = 0;
};

}  // namespace frw::math
