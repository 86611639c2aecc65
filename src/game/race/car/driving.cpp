// BaseCar: speed, steering and movement.

#include <algorithm>
#include <cmath>

#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/effects/fx.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "game/race/track/track.h"

namespace {

constexpr double kFiveStars = 5;
constexpr float kGripTyreRating = 5;
constexpr double kCoastingDivisor = 2;
/// How far apart heading and drift must be for the tyres to smoke.
constexpr float kSlideThreshold = 0.5f;
constexpr float kBounceTime = 0.5f;
constexpr float kBouncePace = 0.5f;
constexpr float kWallFlashScale = 1.5f;
/// The share of its top speed above which a car strikes sparks from a bump.
constexpr float kSparkSpeed = 0.3f;
/// A broken engine gives half the pace.
constexpr float kBrokenPace = 0.5f;
/// Off the road, or behind another car, the pace is held to `GameData::grass` times this share.
constexpr float kHeldBackShare = 0.5f;

}  // namespace

// Only the change of steerLeft from false to true starts a turn; further calls while it is set
// leave the drift alone.
void BaseCar::left() {
    if (!std::exchange(steerLeft, true)) startTurn();
}

void BaseCar::right() {
    if (!std::exchange(steerRight, true)) startTurn();
}

// At factor 1 travelDirection still yields the old direction; updateRotation then brings the
// factor down to 0, and the car comes round to its heading.
void BaseCar::startTurn() {
    driftFactor = 1;
    driftVector = headingVector;
}

void BaseCar::updateCollisionForce(float dt) {
    if (collisionPath_.done()) return;
    collisionFactor_ = collisionPath_.update(dt);
    const Point collisionPush = collisionDirection_ * (speed * 2 * gameData().collisionPower);
    collisionOffset_ = collisionPush * collisionFactor_;
}

void BaseCar::updateForward(float dt) {
    aiFactor = Race::currentProperties().ai;
    if (finished && (!aiDriven || nitroTimer > 0)) {
        noleft();
        noright();
        noforward();
    }

    if (!gas) {
        const double drag = dt * carProperties.deacceleration / kCoastingDivisor;
        speed = std::max(static_cast<float>(speed - drag), 0.0f);
    } else if (enabled && terrain != TrackMask::kWall) {
        accelerate(dt, targetSpeed());
    }

    dirtTimer_ = terrain == TrackMask::kOffRoad && speed > 0 ? dirtTimer_ + dt : 0;
    runsOut(waterTimer, dt);
    runsOut(spinTimer, dt);
    emitDirt();
    emitSparks();
    emitTyreSmoke();
}

// Nitro frees a computer-driven car from aiFactor. Without it, maxSpeed 10, aiFactor 0.8 and power
// 1 give a target of 8, or 4 when broken.
float BaseCar::targetSpeed() const {
    const float pace = aiDriven && nitroTimer <= 0 ? aiFactor * maxSpeed : maxSpeed;
    const auto target = static_cast<float>(pace * carProperties.power);
    return broken ? target * kBrokenPace : target;
}

void BaseCar::accelerate(float dt, float target) {
    const double gain = double{dt} * gameData().defaultAcceleration *
                        (carProperties.acceleration / kFiveStars) * carProperties.power;
    speed = static_cast<float>(speed + gain);

    const float limit = nitroExtra + target;
    const bool heldBack = (terrain == TrackMask::kOffRoad && superTyreTimer == 0) || blocked;
    if (heldBack) {
        // With limit 10 and grass 0.8 the brake works only above 4, and it slows the car gradually
        // instead of cutting speed to that value.
        if (speed > limit * gameData().grass * kHeldBackShare)
            speed = static_cast<float>(speed - dt * carProperties.deacceleration);
    } else if (speed > limit) {
        dirtTimer_ = 0;
        speed = limit;
    }
}

// The order matters: the heading is turned before the move, pushes are added to the place that
// advance has reached, and the picture comes last, from the final heading.
void BaseCar::compute(float dt) {
    if (!enabled) return;
    checkEvents(dt);
    previousPosition = worldPosition;
    probe(worldPosition / TrackMask::kUnitsPerCell);
    const Point direction = travelDirection(dt);
    const bool hitWall = advance(direction, effectiveSpeed(dt));
    applyPushes(dt, direction, hitWall);
    updateSpin(dt);
}

Point BaseCar::travelDirection(float dt) {
    // Between unit vectors, a distance of 0.5 is an angle of about 29 degrees.
    if (distance(headingVector, driftVector) > kSlideThreshold) smokeTimer_ += dt;
    const float slide = aiDriven ? 0 : updateRotation(dt);
    return normalize(lerp(headingVector, driftVector, slide));
}

float BaseCar::updateRotation(float dt) {
    if (spinTimer <= 0 && (steerLeft || steerRight)) turn(dt);
    if (heading > 360) heading -= 360;
    if (heading < -360) heading += 360;
    const float angle = engine::radians(heading);
    headingVector = {std::cos(angle), std::sin(angle)};

    // With drift 0.5 and tire 4 the factor falls by 2 a second, so a slide lasts half a second;
    // grip tyres make it 0.4.
    const float grip = updateTyres(dt) ? kGripTyreRating : static_cast<float>(carProperties.tire);
    driftFactor -= dt * carProperties.drift * grip;
    if (driftFactor < 0) {
        driftFactor = 0;
        driftVector = headingVector;
    }
    return driftFactor;
}

// The turn is quicker at speed, and a standing car gets speedrotation twice. If both sides are
// held, left wins.
void BaseCar::turn(float dt) {
    const double amount = (aiDriven ? 1 : gameData().steer) * (steerLeft ? -1 : 1);
    const auto turnAt = [&](double rate) {
        heading = static_cast<float>(heading + dt * rate * amount);
    };
    turnAt(carProperties.speedrotation + speed);
    if (speed <= 0) turnAt(carProperties.speedrotation);
}

bool BaseCar::updateTyres(float dt) {
    const bool gripping = gripTimer > 0;
    const bool gripGone = runsOut(gripTimer, dt);
    const bool superTyresGone = runsOut(superTyreTimer, dt);
    // Both timers have been stepped before this test: inside the `||`, the end of the first would
    // skip a step of the second.
    if (gripGone || superTyresGone) {
        for (const auto* sprite : {&bodySprite, &bodySpriteAlt}) {
            (*sprite)->stopAllPaths();
            (*sprite)->setColor(engine::kWhite);
        }
    }
    return gripping;
}

float BaseCar::effectiveSpeed(float dt) {
    float pace = speed;
    // Only the pace of this step suffers; `speed` stays. At speed 8 and waterEffect 3 the pace is
    // 5 with 1 s left and 6.5 with 0.5 s.
    if (speed > 0.1f && waterTimer > 0)
        pace = std::max(speed - gameData().waterEffect * waterTimer, 0.0f);
    if (nitroTimer > 0) {
        if (runsOut(nitroTimer, dt)) nitroExtra = 0;
        emitNitroFlames(dt);
        pace += nitroExtra;
    }
    return pace;
}

bool BaseCar::advance(Point direction, float pace) {
    const Point centre = worldPosition / TrackMask::kUnitsPerCell;
    const auto hitsWall = [&](Point along, bool flashes) {
        const Point nose = centre + along * (frameWidth() * 0.5f);
        const bool wall = probe(nose);
        if (!wall)
            worldPosition += along * (2 * pace);
        else if (flashes)
            items_.emit<fxCollide>(nose * TrackMask::kUnitsPerCell, kWallFlashScale);
        return wall;
    };
    // One axis at a time, so that a car scraping a wall keeps sliding along it.
    const bool wallAcross = hitsWall({direction.x, 0}, pace > 0);
    // Must run even when the first axis hits. With direction (0.6, 0.8), pace 5 and a wall across
    // only, x stays and y grows by 8.
    const bool wallDown = hitsWall({0, direction.y}, speed > 0);
    return wallAcross || wallDown;
}

// Also stores the terrain it finds, so after advance it is that of the last nose probed. Where the
// mask gives no value, the old terrain stands.
bool BaseCar::probe(Point cell) {
    if (trackMask) terrain = trackMask->atCell(cell).value_or(terrain);
    return terrain == TrackMask::kWall;
}

void BaseCar::applyPushes(float dt, Point direction, bool hitWall) {
    // A push under way is not restarted. Its value goes from zero to the reverse of the direction
    // of travel and is added at every step for half a second.
    if (hitWall && pushBackTween_.done())
        pushBackTween_.start({}, -direction, kBounceTime, /*loops=*/false, /*sine=*/false);

    Point next = worldPosition;
    if (!pushBackTween_.done()) next += pushBackTween_.update(dt) * (2 * kBouncePace);
    if (collisionFactor_ > 0) next += collisionOffset_;
    position(next);
}

// Only the picture spins; heading stays, and the turn of 360 ends on it. Oil marks start when the
// spin is over.
void BaseCar::updateSpin(float dt) {
    float shown = heading;
    if (!spinPath_.done()) {
        shown += spinPath_.update(dt);
        if (spinPath_.done() && oilMarkTime_ <= 0) oilMarkTime_ = kMarkTime;
    }
    showHeading(shown);
}

void BaseCar::checkEvents(float dt) {
    eventTimer_ -= dt;
    if (eventTimer_ >= 0) return;
    eventTimer_ = kEventInterval;

    const Track* track = Track::getInstance();
    // With a maxSpeed of 10, a car needs more than 3 to strike sparks, and none come off the road.
    if (!track || terrain == TrackMask::kOffRoad || speed <= maxSpeed * kSparkSpeed) return;
    std::vector<Event*> events;
    track->findEvents(worldPosition, events);
    for (const Event* event : events)
        if (event->keyContains("dosso")) sparkTimer_ += dt;
}
