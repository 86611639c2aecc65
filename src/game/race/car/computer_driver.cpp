// BaseCar: the computer's driving, and the engine that breaks.

#include <algorithm>

#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/display/game_gui.h"
#include "game/race/effects/fx.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/track/nearest.h"
#include "game/race/track/track.h"

namespace {

// A waypoint counts as reached within this distance of it.
constexpr float kWaypointReach = 30;
/// The share of the way to the true direction that the shown heading turns in a second.
constexpr float kTurnRate = 5;
constexpr float kLookAheadInterval = 0.05f;
constexpr float kJoiningReach = 100'000;

// Corrects by one turn at most, so it needs an angle within -540 to 540. From 170 to -170 the
// difference is -340, which becomes 20: the short way round.
float wrapDegrees(float angle) {
    if (angle < -180) return angle + 360;
    return angle > 180 ? angle - 360 : angle;
}

}  // namespace

void BaseCar::ai(const Path& path, bool dropFirst) {
    aiDriven = true;
    waypoints.assign(path.points.begin(), path.points.end());
    if (dropFirst && waypoints.size() > 1) waypoints.pop_front();
    if (!waypoints.empty()) aiTarget = waypoints.front();
}

void BaseCar::updateAI(float dt) {
    if (!aiDriven || !enabled) return;
    // The tyre bonuses of a computer-driven car count down here, since travelDirection skips
    // updateRotation for it.
    updateTyres(dt);
    if (!blocked) forward();

    Point target = collisionFactor_ > 0 ? aiTarget + collisionOffset_ : aiTarget;
    if (distance(worldPosition, target) < kWaypointReach) {
        aiNextNode();
        target = aiTarget;
    }

    // The car goes straight at its target. Only its picture takes time to turn.
    headingVector = driftVector = normalize(target - worldPosition);
    const float error = wrapDegrees(engine::degrees(angleOf(headingVector)) - heading);
    // At a step of 0.02 s the picture turns a tenth of the error: 20 degrees off gives a turn of
    // 2.
    heading = wrapDegrees(heading + error * dt * kTurnRate);
}

// When the last waypoint is used up, a whole new line is loaded; a running brokenTimer_ chooses
// the recovery line.
void BaseCar::aiNextNode() {
    waypoints.pop_front();
    if (!waypoints.empty())
        aiTarget = waypoints.front();
    else if (const Track* track = Track::getInstance())
        ai(brokenTimer_ > 0 ? track->recoveryLine() : track->randomLine(), false);
}

void BaseCar::checkNearCars(float dt) {
    nearCarsTimer_ += dt;
    if (nearCarsTimer_ < kLookAheadInterval) return;
    nearCarsTimer_ = 0;

    const Point ahead = worldPosition + headingVector * (frameWidth() * kPixelScale);
    const auto isInTheWay = [&](const Ref<BaseCar>& other) {
        return other.get() != this && !other->menuCar && other->bodyRect().containsPoint(ahead);
    };
    blocked = aiDriven && !menuCar && std::ranges::any_of(items_.cars(), isInTheWay);
}

// Off screen, only the state is stored, and updateEngineBroken calls again once the car is in
// view. `broken` is set at once, so targetSpeed is halved before the explosion is seen.
void BaseCar::brokenEngine(const Path& path) {
    broken = true;
    brokenPath_ = path;
    brokenDeferred_ = !isInScreen();
    if (brokenDeferred_) return;

    joinLine(path);
    brokenTimer_ = gameData().smokeEngine;
    items_.emit<fxExplosion>(tail(), splashScale());
    playSound(Sound::EngineExplosion);
    vibBrokenCarRun();
}

// Starts at the point nearest the current target, not the car, and drops those before it: nearest
// index 3 of 10 leaves points 3 to 9. With none in reach, the whole line is used.
void BaseCar::joinLine(const Path& path) {
    const auto nearest = indexOfNearestPoint(path.points, aiTarget, kJoiningReach);
    waypoints.assign(path.points.begin() + static_cast<int>(nearest.value_or(0)),
                     path.points.end());
    if (!waypoints.empty()) aiTarget = waypoints.front();
}

void BaseCar::updateEngineBroken(float dt) {
    if (brokenDeferred_ && isInScreen()) return brokenEngine(brokenPath_);
    if (brokenTimer_ <= 0) return;

    vibBrokenCarRun();
    if (GameGui* display = GameGui::getInstance()) display->showFlag(isInScreen());
    if (runsOut(brokenTimer_, dt)) {
        // Restarted, not left at zero, so that the smoke repeats and aiNextNode keeps to the
        // recovery line.
        brokenTimer_ = gameData().smokeEngine;
        items_.emit<fxExplosionSmoke>(behind(1), splashScale());
    }
}
