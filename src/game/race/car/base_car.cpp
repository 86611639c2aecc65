// BaseCar: its body, its frame, its shakes and its sound.

#include "game/race/car/base_car.h"

#include "frw/dsp/screen.h"
#include "frw/math/random.h"
#include "frw/time/manager.h"
#include "game/data/game_data.h"
#include "game/race/effects/stripe.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "game/race/track/track.h"

using Random = frw::math::random;

namespace {

constexpr Point kShadowOffset{-2, 4};
constexpr float kShadowAlpha = 0.3f;
constexpr Point kWrongWayPlace{160, 100};
constexpr float kBrokenShakeInterval = 0.5f;
/// A car that stands idle shakes every three to six seconds.
constexpr float kIdleShakeMin = 3;
constexpr float kIdleShakeSpread = 3;
/// The invisible car that the menu's camera follows crawls along.
constexpr float kMenuCarSpeed = 0.3f;
/// The wheels turn a frame this often at standstill, and this much more often at top speed.
constexpr float kSlowestWheelFrame = 0.4f;
constexpr float kWheelFrameGain = 0.3f;
/// The engine's loudness, and how fast it fades in and out as the car enters and leaves the
/// screen: a car that has finished dies away slowly.
constexpr float kPlayerEngineVolume = 0.25f;
constexpr float kComputerEngineVolume = 0.2f;
constexpr float kFinishedEngineVolume = 0.1f;
constexpr float kEngineFadeRate = 10;
constexpr float kFinishedEngineFadeRate = 1;

float timeToNextIdleShake() {
    return Random::Float() * kIdleShakeSpread + kIdleShakeMin;
}

float topSpeed(const CarProperties& car) {
    // With a default speed of 1 and an addition of 0.5, a rating of 3 gives 1.3.
    return static_cast<float>(gameData().defaultSpeed +
                              gameData().additionSpeed * (car.speedmax / 5.0));
}

}  // namespace

// `items` and `batch` are kept as references, so neither may be null and both must outlive the
// car.
BaseCar::BaseCar(GameItemsManager* items, frw::res::manager* /*layer*/,
                 frw::res::managerBatch* batch, const properties& record, int soundSlot)
    : BaseGameItem(ItemType::Car),
      carProperties(record),
      soundSlot(soundSlot),
      maxSpeed(topSpeed(record)),
      gas(hasAutomaticGas(gameData().controlScheme)),
      aiFactor(Race::currentProperties().ai + Random::Range(0.0f, 0.07f)),
      items_(*items),
      batch_(*batch),
      engineSound_(soundSlot),
      idleTimer_(timeToNextIdleShake()) {
    if (const Track* track = Track::getInstance()) trackMask = track->mask();
    loadGfx();
    fetchEffectParameters();
    loadWrongWaySprite();
    loadPilotIcon();
    buildSegments();
}

// Defined here because the header only declares Stripe, and deleting the stripes needs the whole
// type.
BaseCar::~BaseCar() = default;

void BaseCar::loadGfx() {
    const std::string& frame = carProperties.gfx;
    bodySprite = worldSprite(batch_, frame, {.priority = kPriorityLow + 10});
    bodySpriteAlt = worldSprite(batch_, frame + "b", {.priority = kPriorityLow + 10});
    // The shadow is the body's own frame in black, one priority step below it.
    shadowSprite = worldSprite(
        batch_, frame,
        {.priority = kPriorityLow + 9, .colour = engine::kBlack, .alpha = kShadowAlpha});
    frameSize_ = frameSize(*bodySprite);
    collisionRect = {{}, frameSize_};
}

void BaseCar::loadWrongWaySprite() {
    wrongWaySprite = pixelSprite(
        "WrongDirection", {.at = kWrongWayPlace, .priority = kPriorityHigh, .visible = false});
    wrongWaySprite->pathAlpha({0, 1, 0}, 1, kLoop);
    wrongWaySprite->pathScale({4, 4.2f, 4}, 1, kLoop);
    batch_.push(wrongWaySprite.get());
}

void BaseCar::fetchEffectParameters() {
    dirtyParameters_ = gameData().getFxParameter("Dirty");
    sparkParameters_ = gameData().getFxParameter("Spark");
    smokeParameters_ = gameData().getFxParameter("Smoke");
}

void BaseCar::update(float dt) {
    if (aiDriven && enabled) {
        // A waiting computer driver skips the whole step, its sound and timers included.
        startDelay -= dt;
        if (startDelay > 0) return;
    }
    // The countdown rests while a shake is queued. `nextShakeOffset` draws the next interval when
    // it hands out the last offset.
    if (enabled && shakeOffsets_.empty()) {
        idleTimer_ -= dt;
        if (idleTimer_ < 0) vibCar();
    }
    updateCollisionForce(dt);
    updateForward(dt);
    if (!waypoints.empty()) updateAI(dt);
    compute(dt);
    updateStripe(dt);
    updateNextFrame(dt);
    updateTime(dt);
    checkNearCars(dt);
    onUpdate(dt);
    if (!aiDriven) checkWrongWay(dt);
    updatesound(dt);
    checkSegment();
    checkPostionInTrack();
    updateEngineBroken(dt);
}

void BaseCar::enable() {
    enabled = true;
    engineSound_.startRunning();
    fetchEffectParameters();
}

// Replaces the top speed worked out from the car's record.
void BaseCar::setAsMenuCar() {
    menuCar = true;
    active = false;
    maxSpeed = kMenuCarSpeed;
    for (const auto* sprite : {&bodySprite, &bodySpriteAlt, &shadowSprite})
        (*sprite)->visible(false);
}

void BaseCar::position(float x, float y) {
    worldPosition = {x, y};
    // Each call uses up one offset of a shake, so an extra call in a frame shortens the shake.
    const Point shown = worldPosition + nextShakeOffset();
    bodySprite->position(shown);
    bodySpriteAlt->position(shown);
    shadowSprite->position(shown + kShadowOffset);
    // Centred on the unshaken position, so a shake never moves the collision rectangle.
    collisionRect = Rect::around(worldPosition, items_.sharedCarSize(frameSize_) * kCollisionScale);
}

void BaseCar::setOrientation(float degrees) {
    heading = degrees;
    showHeading(degrees);
}

// Turns only the sprites and leaves `heading` alone. A heading of 0 points right, so the upright
// art is turned by 90 degrees.
void BaseCar::showHeading(float degrees) {
    // The art points up.
    for (const auto* sprite : {&bodySprite, &bodySpriteAlt, &shadowSprite})
        (*sprite)->rotation(degrees + 90);
}

// Follows the sprite, so unlike `collisionRect` it moves with a shake.
Rect BaseCar::bodyRect() const {
    return Rect::around(bodySprite->position(), frameSize_ * kPixelScale);
}

// Only the body's centre counts: a car half over the edge is off the screen once its centre is.
bool BaseCar::isBodyOnScreen() const {
    const auto& screen = *frw::dsp::screen::getInstance();
    const Rect surface{{}, {float(screen.width()), float(screen.height())}};
    return surface.containsPoint(bodySprite->screenPosition());
}

bool BaseCar::isInScreen() const {
    return enabled && isBodyOnScreen();
}

void BaseCar::playSound(Sound sound) const {
    if (isInScreen()) play(sound);
}

// False for a car that the computer drives, so its `forward` always gives gas.
bool BaseCar::pedalBrakes() const {
    return !aiDriven && hasAutomaticGas(gameData().controlScheme);
}

void BaseCar::vibCar() {
    shake(1);
}

void BaseCar::vibBrokenCar() {
    shake(2);
}

// The timer starts at zero, so the first step shakes at once. It stands still during a shake, so
// the half second runs from the end of one shake to the start of the next.
void BaseCar::vibBrokenCarRun() {
    if (!shakeOffsets_.empty()) return;
    brokenShakeTimer_ -= frw::time::manager::_dtime;
    if (brokenShakeTimer_ >= 0) return;
    brokenShakeTimer_ = kBrokenShakeInterval;
    vibCar();
}

// A shake in progress is not replaced: a strong one asked for during a light one is dropped.
void BaseCar::shake(float distance) {
    if (shakeOffsets_.empty())
        shakeOffsets_ = {-distance, distance, -distance, distance, -distance, distance};
}

Point BaseCar::nextShakeOffset() {
    if (shakeOffsets_.empty()) return {};
    const Point offset{shakeOffsets_.front(), 0};
    shakeOffsets_.pop_front();
    if (shakeOffsets_.empty()) idleTimer_ = timeToNextIdleShake();
    return offset;
}

void BaseCar::updateNextFrame(float dt) {
    // The menu car must stop here, as the swap below would make its hidden body visible again.
    if (menuCar || speed <= 0) return;
    wheelTimer_ += dt;
    // The wait is 0.4 seconds near standstill, 0.25 at half the top speed and 0.1 at the top
    // speed.
    if (wheelTimer_ <= kSlowestWheelFrame - speedRatio() * kWheelFrameGain) return;
    wheelTimer_ = 0;
    const bool showAlt = bodySprite->isVisible();
    bodySprite->visible(!showAlt);
    bodySpriteAlt->visible(showAlt);
}

void BaseCar::updatesound(float dt) {
    // `finished` is tested first, because the computer takes over the player's car at the finish
    // and would otherwise give it the louder volume.
    const float volume = finished   ? kFinishedEngineVolume
                         : aiDriven ? kComputerEngineVolume
                                    : kPlayerEngineVolume;
    engineSound_.tune(speedRatio(), volume);
    // At 60 frames a second this is about 0.17 a step while racing and 0.017 after the finish.
    const float fade = (finished ? kFinishedEngineFadeRate : kEngineFadeRate) * dt;
    // Asks for the body alone, not `isInScreen`, so a car that is not yet enabled can fade in too.
    engineSound_.fadeBy(isBodyOnScreen() ? fade : -fade);
    // Repeated each step, so that an engine started by `enable` does not keep running for the menu
    // car.
    if (menuCar) engineSound_.stopRunning();
}

bool BaseCar::runsOut(float& timer, float dt) {
    // A stopped timer answers false, so the end is reported once: with 0.01 left, a step of 0.016
    // gives true and the next gives false.
    if (timer <= 0) return false;
    // Clamping makes the end exactly zero, which the comparison below relies on.
    timer = std::max(timer - dt, 0.0f);
    return timer == 0;
}
