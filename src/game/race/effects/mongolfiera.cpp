/*
 * Flies a balloon and its shadow round a spline taken from the track. If the track lacks the line
 * or the spline rejects its points, no sprites are made and position ignores every move.
 */
#include "game/race/effects/mongolfiera.h"

#include <fmt/core.h>

#include "frw/math/random.h"
#include "game/race/track/track.h"

namespace {

constexpr int kDesigns = 3;
constexpr float kLapsPerSecond = 0.005f;
constexpr float kSwellTime = 6;
constexpr Point kShadowOffset{-50, 60};
/// Over everything on the track, and its shadow over all but the balloon.
constexpr float kBalloonPriority = kPriorityHigh + 100;
constexpr float kShadowPriority = kPriorityHigh + 90;

}  // namespace

void Mongolfiera::initialize(int lineNumber) {
    const Path* line = Track::getInstance()->path(fmt::format("{}{:02}", kLineStem, lineNumber));
    if (!line || !line_.Initialize(line->points)) return;

    const std::string frame = fmt::format("Baloon{:02}", frw::math::random::Range(1, kDesigns));
    balloon_ = worldSprite(batch_, frame, {.priority = kBalloonPriority});
    shadow_ = worldSprite(batch_, "Shadow", {.priority = kShadowPriority});
    // The two swell in opposition: the shadow shrinks to 3.6 while the balloon grows to 4.4.
    balloon_->pathScale({4, 4.4f, 4}, kSwellTime, kLoop);
    shadow_->pathScale({4, 3.6f, 4}, kSwellTime, kLoop);
    // The sprites were made without a place; this puts them on the line.
    update(0);
}

void Mongolfiera::update(float dt) {
    progress_ += dt * kLapsPerSecond;
    // One round takes 1 / 0.005 = 200 seconds, and the excess carries over.
    if (progress_ > 1) progress_ -= 1;
    const Point place = line_.Evaluate(progress_);
    position(place.x, place.y);
}

void Mongolfiera::position(float x, float y) {
    if (!balloon_) return;
    balloon_->position(x, y);
    shadow_->position(Point{x, y} + kShadowOffset);
}
