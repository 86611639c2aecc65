/*
 * Holds what track items share: a sprite with its collision rectangle, and the delay between being
 * taken and being finished.
 */
#include "game/race/items/bonus.h"

#include "frw/math/random.h"
#include "game/race/track/event.h"

namespace {

/// A taken pickup keeps its place on the track occupied for this long.
constexpr float kLingerTime = 2;

}  // namespace

Bonus::Bonus(Event* event, ItemType type) : BaseGameItem(type), event_(event) {
    if (event) event->item = this;
}

bool Bonus::onUpdate(float dt) {
    if (taken_) takenTime_ += dt;
    // The time stays 0 until take(), so an untouched item never finishes here.
    return takenTime_ > kLingerTime;
}

void Bonus::show(frw::res::managerBatch& batch, std::string_view frame, Point point, float priority,
                 float collisionScale) {
    sprite_ = worldSprite(batch, frame, {.at = point, .priority = priority});
    const Size size = frameSize(*sprite_);
    frameWidth_ = size.width;
    // A 20 by 10 frame at the default 1.8 gives 36 by 18.
    collisionRect = Rect::around(point, size * collisionScale);
}

void Bonus::take() {
    // Hidden but kept, so position() still answers while the item lingers.
    sprite_->visible(false);
    taken_ = true;
    active = false;
}

Point Bonus::landingPlace(int reach) const {
    const auto offset = [reach] { return 2.0f * float(frw::math::random::Range(-reach, reach)); };
    return position() + Point{offset(), offset()};
}
