/*
 * Turns elapsed time into a place on a curve: `phase_` runs from 0 to 1, and `compute` maps that
 * number to a point. `time` sets up the phase and leaves the control points alone, whereas `reset`
 * clears both. `run` has to follow `time` before `update` moves anything.
 */
#include "frw/math/cutmullrompath.h"

#include <algorithm>

namespace frw::math {

void cutmullrompath::push(const std::vector<Point>& points) {
    points_.insert(points_.end(), points.begin(), points.end());
}

void cutmullrompath::time(float seconds) {
    phase_.reset();
    phase_.push(0.0f);
    phase_.push(1.0f);
    phase_.time(seconds);
}

Point cutmullrompath::update(float dt) {
    return points_.empty() || phase_.done() ? Point{} : compute(phase_.update(dt));
}

void cutmullrompath::reset() {
    phase_.reset();
    points_.clear();
}

Point cutmullrompath::compute(float t) const {
    constexpr float kTension = 0.5f;
    // One point has no span, and the division below would be by zero.
    if (points_.size() < 2) return points_.empty() ? Point{} : points_.front();

    const int last = static_cast<int>(points_.size()) - 1;
    const float span = 1 / static_cast<float>(last);
    // Written so that a NaN fails the comparison and becomes 0.
    t = t > 0 ? std::min(t, 1.0f) : 0;
    // With five points a span is 0.25, so `t` = 0.6 gives index 2 and `u` = 0.4. The end is
    // handled apart: index and neighbours stop at the last point.
    const int index = t == 1 ? last : static_cast<int>(t / span);
    const float u = t == 1 ? 1 : (t - static_cast<float>(index) * span) / span;
    const auto at = [&](int offset) { return points_[std::clamp(index + offset, 0, last)]; };
    return engine::cardinalSplineAt(at(-1), at(0), at(1), at(2), kTension, u);
}

}  // namespace frw::math
