// BaseCar: the dirt, sparks, smoke, flames and wheel marks that it leaves behind.

#include "frw/math/random.h"
#include "game/data/fx_parameter.h"
#include "game/race/car/base_car.h"
#include "game/race/effects/fx.h"
#include "game/race/effects/stripe.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/track/track_mask.h"

namespace {

constexpr float kFlameInterval = 0.05f;
constexpr float kStripeInterval = 0.032f;

float scatter() {
    return static_cast<float>(frw::math::random::Range(-4, 4));
}

}  // namespace

Point BaseCar::behind(float lengths) const {
    return worldPosition - headingVector * (frameWidth() * kCollisionScale * lengths);
}

Point BaseCar::tail() const {
    return behind(1 / 1.8f);
}

bool BaseCar::isDue(float& timer, const fxParameter* effect) const {
    if (menuCar || !effect || timer <= effect->timetocreate) return false;
    timer = 0;
    return true;
}

void BaseCar::emitDirt() {
    if (!isDue(dirtTimer_, dirtyParameters_)) return;
    items_.emit<fxDirty>(behind(0.5f) + Point{scatter(), scatter()}, speedRatio() * 3);
    if (dirtMarkTime_ <= 0) {
        oilMarkTime_ = 0;
        dirtMarkTime_ = kMarkTime;
    }
    vibCar();
}

void BaseCar::emitSparks() {
    if (!isDue(sparkTimer_, sparkParameters_)) return;
    items_.emit<fxSpark>(tail(), 1.3f);
    vibCar();
}

void BaseCar::emitTyreSmoke() {
    if (speed <= 0 || !TrackMask::isRoad(terrain) || !isDue(smokeTimer_, smokeParameters_)) return;
    for (const Point wheel : wheelsAt(tail(), headingVector)) items_.emit<fxSmoke>(wheel, 0.8f);
    if (tyreMarkTime_ <= 0) tyreMarkTime_ = kMarkTime;
}

void BaseCar::emitNitroFlames(float dt) {
    nitroFxTimer_ += dt;
    if (nitroFxTimer_ <= kFlameInterval) return;
    nitroFxTimer_ = 0;
    const auto [left, right] = wheelsAt(tail(), headingVector);
    for (const Point exhaust : {right, left}) items_.emit<fxNitro>(exhaust, 0.8f);
    for (const Point exhaust : {right, left}) items_.emit<fxSmoke>(exhaust, 0.5f);
}

template <class Kind>
void BaseCar::layStripe(float& timeLeft, float dt) {
    if (timeLeft <= 0) return;
    timeLeft -= dt;
    stripes.push_back(std::make_unique<Kind>(&items_, worldPosition, headingVector, heading));
}

void BaseCar::updateStripe(float dt) {
    stripeTimer_ += dt;
    if (stripeTimer_ > kStripeInterval) {
        stripeTimer_ = 0;
        layStripe<StripeDirty>(dirtMarkTime_, dt);
        layStripe<StripeOil>(oilMarkTime_, dt);
        layStripe<StripeTyres>(tyreMarkTime_, dt);
    }
    std::erase_if(stripes, [dt](const auto& stripe) { return stripe->onUpdate(dt); });
}
