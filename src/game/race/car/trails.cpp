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
// The timer must exceed this and then restarts from zero, dropping the remainder. At 60 frames a
// second, two frames give 0.0333, so stripes come on every second frame.
constexpr float kStripeInterval = 0.032f;
/// Dirt flies from half a car's length behind, up to this many units aside.
constexpr float kDirtBehind = 0.5f;
constexpr int kDirtScatter = 4;
/// The scales of each kind of effect; dirt's grows with the speed.
constexpr float kDirtScale = 3;
constexpr float kSparkScale = 1.3f;
constexpr float kTyreSmokeScale = 0.8f;
constexpr float kFlameScale = 0.8f;
constexpr float kExhaustSmokeScale = 0.5f;
/// Where the rear wheels and the exhausts are, in car lengths behind the centre.
constexpr float kTailBehind = 1 / 1.8f;

// Each call draws a new whole number, so dirt is shifted independently in x and y.
float scatter() {
    return static_cast<float>(frw::math::random::Range(-kDirtScatter, kDirtScatter));
}

}  // namespace

Point BaseCar::behind(float lengths) const {
    return worldPosition - headingVector * (frameWidth() * kCollisionScale * lengths);
}

Point BaseCar::tail() const {
    return behind(kTailBehind);
}

// The null check must come before `effect->timetocreate` is read. The timer is reset only when the
// answer is true, so a caller that gets true has to emit the effect; asking twice in a frame would
// lose it.
bool BaseCar::isDue(float& timer, const fxParameter* effect) const {
    if (menuCar || !effect || timer <= effect->timetocreate) return false;
    timer = 0;
    return true;
}

void BaseCar::emitDirt() {
    if (!isDue(dirtTimer_, dirtyParameters_)) return;
    items_.emit<fxDirty>(behind(kDirtBehind) + Point{scatter(), scatter()},
                         speedRatio() * kDirtScale);
    // A mark that is still running is not extended. Only the start of a new dirt mark cuts the oil
    // mark short.
    if (dirtMarkTime_ <= 0) {
        oilMarkTime_ = 0;
        dirtMarkTime_ = kMarkTime;
    }
    vibCar();
}

void BaseCar::emitSparks() {
    if (!isDue(sparkTimer_, sparkParameters_)) return;
    items_.emit<fxSpark>(tail(), kSparkScale);
    vibCar();
}

void BaseCar::emitTyreSmoke() {
    // `isDue` stands last because it resets the timer. While the car is still or off the road the
    // timer is left alone, so smoke can appear as soon as both conditions hold again.
    if (speed <= 0 || !TrackMask::isRoad(terrain) || !isDue(smokeTimer_, smokeParameters_)) return;
    for (const Point wheel : wheelsAt(tail(), headingVector))
        items_.emit<fxSmoke>(wheel, kTyreSmokeScale);
    if (tyreMarkTime_ <= 0) tyreMarkTime_ = kMarkTime;
}

void BaseCar::emitNitroFlames(float dt) {
    nitroFxTimer_ += dt;
    if (nitroFxTimer_ <= kFlameInterval) return;
    nitroFxTimer_ = 0;
    const auto [left, right] = wheelsAt(tail(), headingVector);
    for (const Point exhaust : {right, left}) items_.emit<fxNitro>(exhaust, kFlameScale);
    for (const Point exhaust : {right, left}) items_.emit<fxSmoke>(exhaust, kExhaustSmokeScale);
}

template <class Kind>
void BaseCar::layStripe(float& timeLeft, float dt) {
    if (timeLeft <= 0) return;
    // This runs only on frames when stripes are due, so the time left falls by one frame's `dt`
    // for each stripe laid.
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
    // Stripes age on every frame, not just when new ones are due. One whose `onUpdate` returns
    // true is destroyed here.
    std::erase_if(stripes, [dt](const auto& stripe) { return stripe->onUpdate(dt); });
}
