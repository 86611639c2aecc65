/*
 * Stores points with their times and builds the cubic of a segment afresh for each query. A query
 * by time goes through `locate`, which yields a segment and a parameter `u` from 0 to 1, and then
 * through `cubic`. Arc lengths are integrated numerically, with whole segments cached by
 * `Initialize`. The two searches, by distance and by nearest point, refine a time step by step on
 * top of these queries.
 */
#include "frw/math/spline.h"

#include <algorithm>
#include <limits>

namespace frw::math {

/// One segment: start + u / 2 * (c + u * (b + u * a)).
struct spline::Cubic {
    Point at(float u) const { return start + (c + (b + a * u) * u) * (0.5f * u); }
    // The outer half is multiplied in: the cubic term a / 2 * u^3 derives to 1.5 * a * u^2.
    Point velocity(float u) const { return c * 0.5f + (b + a * (1.5f * u)) * u; }
    Point acceleration(float u) const { return b + a * (3 * u); }

    Point start, a, b, c;
};

bool spline::Initialize(const Point* points, const float* times, unsigned n) {
    if (count() > 0 || n < kMinPoints || !points || !times) return false;
    positions_.assign(points, points + n);
    times_.assign(times, times + n);
    // Points must be stored by now, since the integration reads them. n points give n - 1 lengths.
    for (unsigned segment = 0; segment + 1 < n; ++segment)
        totalLength_ += lengths_.emplace_back(SegmentArcLength(segment, 0, 1));
    return true;
}

bool spline::Initialize(const Point* points, unsigned n) {
    std::vector<float> times(n);
    for (unsigned i = 1; i < n; ++i) times[i] = std::min(times[i - 1] + 1 / float(n), 1.0f);
    return Initialize(points, times.data(), n);
}

// Needs a filled spline. The search leaves out the first and last time, so `end[-1]` exists and
// `end` is at most the last one. With times 0, 0.25, 0.5, 0.75, t = 0.3 gives segment 1 and u =
// 0.2, while t = 0.25 gives segment 0 and u = 1.
spline::Place spline::locate(float t) const {
    t = std::clamp(t, times_.front(), times_.back());
    const auto end = std::lower_bound(times_.begin() + 1, times_.end() - 1, t);
    return {static_cast<unsigned>(end - times_.begin()) - 1, (t - end[-1]) / (*end - end[-1])};
}

spline::Cubic spline::cubic(unsigned segment) const {
    const Point* p = &positions_[segment];
    // The end segments lack a neighbour on one side, so they use three points and no cubic term.
    // The slope at the joint still matches: the first segment ends with (p[2] - p[0]) / 2, just as
    // the second begins.
    if (segment == 0) return {p[0], {}, p[0] - p[1] * 2 + p[2], p[1] * 4 - p[0] * 3 - p[2]};
    if (segment + 2 >= count()) return {p[0], {}, p[-1] - p[0] * 2 + p[1], p[1] - p[-1]};
    return {p[0], -p[-1] + p[0] * 3 - p[1] * 3 + p[2], p[-1] * 2 - p[0] * 5 + p[1] * 4 - p[2],
            p[1] - p[-1]};
}

Point spline::Evaluate(float t) const {
    if (positions_.empty()) return {};
    // Gives the last point exactly, without rounding from the cubic. Times before the first are
    // clamped by `locate`.
    if (t >= times_.back()) return positions_.back();
    const Place place = locate(t);
    return cubic(place.segment).at(place.u);
}

Point spline::Velocity(float t) const {
    if (positions_.empty()) return {};
    const Place place = locate(t);
    return cubic(place.segment).velocity(place.u);
}

Point spline::Acceleration(float t) const {
    if (positions_.empty()) return {};
    const Place place = locate(t);
    return cubic(place.segment).acceleration(place.u);
}

float spline::SegmentArcLength(unsigned segment, float u1, float u2) const {
    // Five-point Gauss-Legendre quadrature: each node with its weight.
    constexpr std::pair<float, float> kNodes[] = {{0, 0.5688888889f},
                                                  {0.5384693101f, 0.4786286705f},
                                                  {-0.5384693101f, 0.4786286705f},
                                                  {0.9061798459f, 0.2369268850f},
                                                  {-0.9061798459f, 0.2369268850f}};
    u1 = std::max(u1, 0.0f);
    u2 = std::min(u2, 1.0f);
    if (u1 >= u2 || segment + 1 >= count()) return 0;
    const Cubic curve = cubic(segment);
    float sum = 0;
    // The nodes lie in -1 to 1 and are mapped to `u1` to `u2`: for 0 to 1, node 0 becomes 0.5. The
    // weights add up to 2, hence the half in the result.
    for (const auto& [node, weight] : kNodes)
        sum += weight * length(curve.velocity(0.5f * ((u2 - u1) * node + u2 + u1)));
    return sum * 0.5f * (u2 - u1);
}

float spline::ArcLength(float t1, float t2) const {
    if (t1 >= t2 || positions_.empty()) return 0;
    const Place from = locate(t1), to = locate(t2);
    if (from.segment == to.segment) return SegmentArcLength(from.segment, from.u, to.u);
    float sum = SegmentArcLength(from.segment, from.u, 1);
    // Only the two end pieces are integrated; whole segments between them come from the cache.
    // From segment 0 to segment 2, that is `lengths_[1]` alone.
    for (unsigned between = from.segment + 1; between < to.segment; ++between)
        sum += lengths_[between];
    return sum + SegmentArcLength(to.segment, 0, to.u);
}

float spline::FindParameterByDistance(float t1, float distance) const {
    constexpr int kRounds = 32;
    constexpr float kTolerance = 0.001f;
    if (positions_.empty()) return t1;
    float low = t1, high = times_.back();
    if (ArcLength(t1, high) <= distance) return high;
    if (distance <= 0) return t1;

    // The first guess takes the speed as even: 4 of a total length of 10, over times 0 to 0.75, is
    // 0.3 past `t1`.
    float t = t1 + distance * (high - times_.front()) / totalLength_;
    for (int round = 0; round < kRounds; ++round) {
        const float excess = ArcLength(t1, t) - distance;
        if (std::abs(excess) < kTolerance) return t;
        (excess < 0 ? low : high) = t;
        const float speed = length(Velocity(t));
        // The factors have opposite signs only while the Newton step stays between `low` and
        // `high`; otherwise the interval is halved. At zero speed the product is a square, so the
        // division is not reached.
        const bool newtonLeaves =
            ((t - low) * speed - excess) * ((t - high) * speed - excess) > -kTolerance;
        t = newtonLeaves ? (low + high) / 2 : t - excess / speed;
    }
    return std::numeric_limits<float>::max();
}

float spline::getClosestPointOnSpline(PointExt p, float s0, float s1, float s2,
                                      int iterations) const {
    if (iterations < 1 || positions_.empty()) return 0;
    const auto gap = [&](float t) { return distance(Evaluate(t), p); };
    const float resolution = 1 / (1000 * static_cast<float>(count()));

    // From the best guess, drop the foot of `p` onto the tangent again and again.
    float t = std::ranges::min({s0, s1, s2}, {}, gap);
    for (int round = 0; round < iterations; ++round) {
        const Place place = locate(t);
        // Dividing by the segment's duration makes this a derivative by time, so that `step` is a
        // time as well.
        const Point tangent = Velocity(t) / (times_[place.segment + 1] - times_[place.segment]);
        if (dot(tangent, tangent) == 0) break;
        // A step that would end farther from `p` is halved until it helps or falls below the
        // resolution.
        float step = dot(p - Evaluate(t), tangent) / dot(tangent, tangent);
        while (std::abs(step) >= resolution && gap(t + step) > gap(t)) step /= 2;
        t = std::clamp(t + step, times_.front(), times_.back());
        if (std::abs(step) < resolution) break;
    }
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace frw::math
