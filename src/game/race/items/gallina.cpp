/*
 * Moves a chicken that alternates between resting and short walks until something touches it, and
 * then throws it away and fades it out. Rest is counted down in onUpdate, while the end of a walk
 * comes as a callback from the sprite's tween.
 */
#include "game/race/items/gallina.h"

#include "frw/math/random.h"
#include "frw/math/unic_random.h"

namespace {

constexpr Point kWalks[] = {{-40, 0}, {40, 0}, {0, -40}, {0, 40}};
constexpr float kWalkTime = 4;
/// Whole seconds of rest between two walks.
constexpr int kShortestRest = 1;
constexpr int kLongestRest = 3;
// Run over, it is thrown up and away as it fades.
constexpr float kFlightTime = 2.5f;
constexpr float kFadeTime = 2;
constexpr int kFlightReach = 20;
constexpr float kFlightScaleFrom = 0.5f;
constexpr float kFlightScaleTo = 8;

}  // namespace

Gallina::Gallina(Event* event, frw::res::managerBatch* batch, Point point)
    : Bonus(event, ItemType::Chicken) {
    show(*batch, "Chick_Frame1", point, kPriorityHigh);
    sprite_->addAnimationFromPlist("idle", "animations/chick_idle.plist");
    sprite_->addAnimationFromPlist("dead", "animations/chick_dead.plist");
    sprite_->playAnimation("idle");
}

bool Gallina::onUpdate(float dt) {
    if (state_ == State::Standing) {
        standingTime_ -= dt;
        if (standingTime_ < 0) startWalking();
    }
    return Bonus::onUpdate(dt);
}

void Gallina::startWalking() {
    // The result indexes kWalks, so usedDirections_ must have as many entries. Once each has been
    // drawn, the four walks add up to zero and the chicken is back where it began.
    const Point walk = kWalks[frw::math::UnicRandom::random(
        usedDirections_.data(), static_cast<int>(usedDirections_.size()), /*keepUntilEmpty=*/true)];
    state_ = State::Walking;
    sprite_->flipx(walk.x < 0);
    sprite_->tweenPosition(position(), position() + walk, kWalkTime, kOnce,
                           CallAction(*this, &Gallina::endMove));
}

void Gallina::endMove() {
    state_ = State::Standing;
    standingTime_ = static_cast<float>(frw::math::random::Range(kShortestRest, kLongestRest));
}

void Gallina::beginContact(BaseGameItem* /*other*/, void* /*data*/) {
    // Contact is reported every frame, and this method does not set hit; until it is set, each
    // call starts the flight anew.
    if (hit) return;
    // Once out of Standing, onUpdate starts no more walks.
    state_ = State::Dead;
    sprite_->stopAllPaths();  // or the end of its walk would bring it back to life
    sprite_->playAnimation("dead");
    sprite_->pathScale({kFlightScaleFrom, kFlightScaleTo}, kFlightTime);
    sprite_->pathAlpha({1, 0}, kFadeTime);
    sprite_->pathPosition({position(), landingPlace(kFlightReach)}, kFlightTime);
}
