/*
 * Scrolls the world so that a car, or an invisible ghost gliding from one car to another, stays
 * near the middle of the screen. Each update moves the ghost if there is one, feeds the followed
 * position to the two independent axes and applies their offsets as the scroll. When the glide
 * ends, the second car becomes the target and the ghost is dropped.
 */
#include "game/race/display/car_camera.h"

#include <algorithm>

#include "engine/director.h"
#include "frw/dsp/screen.h"
#include "frw/res/scroll.h"
#include "game/race/car/base_car.h"

namespace {

constexpr float kWorldTexels = 3200;
constexpr float kSweepTime = 4;
/// Where the followed car stands, in design units.
constexpr Point kScreenCentre{160, 240};
constexpr Size kDesignSize = frw::dsp::screen::kDesignSize;

/// On a screen taller than 2:3 the sweep starts with the car lower, to show more of the road
/// ahead: by a quarter of the height beyond that shape.
float tallScreenShift(Size screen) {
    // A 320 by 568 screen is 568 - 480 = 88 beyond the shape, which shifts the car by 22. Wider
    // screens give a negative number and so no shift.
    const float beyondTwoByThree = screen.height - screen.width * 1.5f;
    return std::max(beyondTwoByThree / 4, 0.0f);
}

}  // namespace

CarCamera::CarCamera(BaseCar* car, float /*width*/, float /*height*/, float /*scale*/)
    : target_(car) {
    const Size screen = screenPixels();
    start({screen.width / kDesignSize.width, screen.height / kDesignSize.height}, kScreenCentre.y);
}

CarCamera::CarCamera(BaseCar* first, BaseCar* second, float /*width*/, float /*height*/,
                     float /*scale*/)
    : target_(first), destination_(second), sweeping_(second != nullptr) {
    start(frw::dsp::screen::getInstance()->getRatioPosition(),
          kScreenCentre.y + tallScreenShift(screenPixels()));
    if (!second) return;
    ghost_ = colourQuad("CAMERA GHOST", {1, 1}, {.alpha = 0, .scrolled = true});
    ghost_->pathPosition({first->position(), second->position()}, kSweepTime);
}

void CarCamera::start(Point ratio, float centreY) {
    const Size screen = screenPixels();
    const float world = kWorldTexels / engine::director().getContentScaleFactor();
    // The limit is the largest offset that still fills the screen: a world 1600 wide on a screen
    // 320 wide can scroll by 1280.
    x_ = {.ratio = ratio.x, .limit = world - screen.width};
    y_ = {.ratio = ratio.y, .limit = world - screen.height};
    x_.start(target_->position().x, kScreenCentre.x);
    y_.start(target_->position().y, centreY);
    applyScroll();
}

void CarCamera::update(float dt) {
    // This comes before the `enabled_` test, so a sweep still runs to its end on a disabled
    // camera. It also has to precede the choice below, because it clears `sweeping_` before the
    // ghost is dropped.
    if (ghost_) updateGhost(dt);
    if (!enabled_) return;

    const Point followed = sweeping_ ? ghost_->position() : target_->position();
    x_.follow(followed.x);
    y_.follow(followed.y);
    if (followed.x < 0 || followed.y < 0)
        target_->position(std::max(followed.x, 0.0f), std::max(followed.y, 0.0f));
    applyScroll();
}

void CarCamera::updateGhost(float dt) {
    // `ghostEndPath` can also be called from outside; the ghost then stays until the next update
    // removes it here.
    if (!ghost_->isPathPosition()) ghostEndPath();
    if (sweeping_)
        ghost_->update(dt);
    else
        ghost_ = nullptr;
}

void CarCamera::ghostEndPath() {
    sweeping_ = false;
    if (destination_) target_ = destination_;
}

void CarCamera::applyScroll() const {
    // The offsets are negated because the world moves opposite to the view.
    frw::res::scroll::set(-x_.offset, -y_.offset);
}

void CarCamera::Axis::start(float followed, float designCentre) {
    last = followed;
    offset = accumulator = ratio * followed - ratio * designCentre;
}

void CarCamera::Axis::follow(float followed) {
    const float change = (followed - std::exchange(last, followed)) * ratio;
    if (change != 0) {
        accumulator += change;
        // Near an edge the car moves while the picture rests. With a ratio of 2, a car at 100 and
        // a centre of 160, the accumulator starts at 200 - 320 = -120, and the axis waits until
        // the car reaches 160.
        moves = accumulator >= 0 && accumulator <= limit;
    }
    if (moves) offset += change;
    // Taking the maximum last makes 0 win when the world is smaller than the screen and `limit` is
    // negative.
    offset = std::max(std::min(offset, limit), 0.0f);
}
