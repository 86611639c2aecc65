/*
 * Cuts the slice that a clock hand sweeps over the unit square into triangles fanning out from
 * `centre`. The outline runs from straight up, through the corners the hand has passed, to the
 * hand itself. A counter-clockwise sweep is computed clockwise in a mirrored square, and its
 * points are mirrored back.
 */
#include "engine/scene/sweep.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kFullTurn = radians(360);

/// Where a ray from `centre`, that far clockwise from straight up, leaves the unit square.
Point edgeAt(Point centre, float angle) {
    const Point direction{std::sin(angle), std::cos(angle)};
    const auto reach = [](float from, float step) {
        // A ray that does not move along an axis meets no side there, so the other axis decides.
        return step == 0 ? std::numeric_limits<float>::max() : ((step > 0 ? 1 : 0) - from) / step;
    };
    return centre +
           direction * std::min(reach(centre.x, direction.x), reach(centre.y, direction.y));
}

}  // namespace

std::vector<Renderer::Corners> sweptTriangles(Point centre, float fraction, Turn turn) {
    const auto mirrored = [turn](Point p) {
        return turn == Turn::Clockwise ? p : Point{1 - p.x, p.y};
    };
    const Point pivot = mirrored(centre);
    const float hand = fraction * kFullTurn;

    std::vector<Point> outline = {edgeAt(pivot, 0)};
    for (const Point corner : {Point{1, 1}, Point{1, 0}, Point{0, 0}, Point{0, 1}}) {
        const float angle = std::atan2(corner.x - pivot.x, corner.y - pivot.y);
        // `atan2` gives negative angles left of the pivot, hence the added turn. From the middle
        // with a fraction of 0.25, corner (1,1) at 45 degrees is passed and (1,0) at 135 is not,
        // which leaves two triangles.
        if ((angle < 0 ? angle + kFullTurn : angle) < hand) outline.push_back(corner);
    }
    outline.push_back(edgeAt(pivot, hand));

    std::vector<Renderer::Corners> triangles;
    for (size_t i = 1; i < outline.size(); ++i) {
        const Point last = mirrored(outline[i]);
        // `Corners` takes four points, so a triangle repeats its last.
        triangles.push_back({centre, mirrored(outline[i - 1]), last, last});
    }
    return triangles;
}

}  // namespace engine
