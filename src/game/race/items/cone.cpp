#include "game/race/items/cone.h"

namespace {

constexpr float kFadeTime = 2.5f;
constexpr float kFlightTime = 3;
constexpr float kSpin = 250;
/// A cone is touched from a little farther than the other items.
constexpr float kCollisionScale = 2.2f;
/// The cone flies up as it goes, while its shadow stays on the ground and falls behind.
constexpr int kConeReach = 20;
constexpr float kConeLandingScale = 8;
constexpr int kShadowReach = 10;
constexpr float kShadowLandingScale = 3.2f;

void fly(frw::res::sprite& sprite, Point to, float finalScale) {
    sprite.pathAlpha({1, 0}, kFadeTime);
    sprite.pathScale({kPixelScale, finalScale}, kFlightTime);
    sprite.pathPosition({sprite.position(), to}, kFlightTime);
    sprite.rotationSpeed = kSpin;
}

}  // namespace

Cone::Cone(Event* event, frw::res::managerBatch* batch, Point point)
    : Bonus(event, ItemType::Cone), batch_(*batch) {
    show(batch_, "Cone_Idle", point, kPriorityHigh, kCollisionScale);
}

void Cone::beginContact(BaseGameItem* /*other*/, void* /*data*/) {
    if (hit) return;
    const Point from = position();
    shadow_ = worldSprite(batch_, "Cone_Jump",
                          {.at = from, .priority = kPriorityLow, .colour = engine::kBlack});
    shadow_->alphaFactor = 0.5f;
    sprite_ = worldSprite(batch_, "Cone_Jump", {.at = from, .priority = kPriorityHigh});
    fly(*shadow_, landingPlace(kShadowReach), kShadowLandingScale);
    fly(*sprite_, landingPlace(kConeReach), kConeLandingScale);
}
