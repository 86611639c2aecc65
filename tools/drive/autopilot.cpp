#include "drive/autopilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drive/game.h"
#include "drive/session.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/controls/player.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "game/race/track/track.h"

namespace drive {
namespace {

using engine::Point;

/// Headings within this many degrees of the target need no steering.
constexpr float kStraightAhead = 4;
/// The turn at which steering is at full lock.
constexpr float kFullLock = 45;
/// A turn this sharp, taken faster than `kCornerSpeed`, wants the brake or no gas.
constexpr float kSharpTurn = 65;
constexpr float kCornerSpeed = 2;
/// How far ahead on the line to aim: a base and a share of the speed, in world units.
constexpr float kLookAhead = 60;
constexpr float kLookAheadPerSpeed = 15;
/// A cone or a chicken is worth a detour within this distance and this angle of the heading.
constexpr float kItemReach = 160;
constexpr float kItemAngle = 40;
/// The points of the line searched for the car's place, behind and ahead of the last one.
constexpr size_t kSearchBehind = 5;
constexpr size_t kSearchAhead = 40;

float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// From -180 to 180.
float turn(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

float bearing(Point from, Point to) {
    return degrees(std::atan2(to.y - from.y, to.x - from.x));
}

bool worthHitting(const Bonus& item) {
    if (!item.active) return false;
    if (const auto* cone = dynamic_cast<const Cone*>(&item)) return !cone->hit;
    if (const auto* chicken = dynamic_cast<const Gallina*>(&item)) return !chicken->hit;
    return false;
}

/// The index of the point of `points` nearest to `at`, among `count` from `first` on.
size_t nearest(const std::vector<Point>& points, Point at, size_t first, size_t count) {
    size_t best = first % points.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t index = (first + i) % points.size();
        if (distance(points[index], at) < distance(points[best], at)) best = index;
    }
    return best;
}

}  // namespace

void Autopilot::drive() {
    Player* player = racePlayer();
    if (player != player_.get()) {
        stop();
        player_ = player;
        seen_.clear();
        line_ = nullptr;
    }
    const Race* race = Race::getInstance();
    const BaseCar* car = player ? player->car() : nullptr;
    if (!car || car->aiDriven || !race || !race->track()) return stop();

    const bool automaticGas = hasAutomaticGas(player->scheme());
    if (!steers_) return act(*player, goStraight(automaticGas));
    seen_.push_back({.position = car->worldPosition, .heading = car->heading, .speed = car->speed});
    if (seen_.size() <= static_cast<size_t>(reactionFrames_)) return;
    const Sight sight = seen_.front();
    seen_.pop_front();
    act(*player, decide(sight, target(*race, sight), automaticGas));
}

void Autopilot::react(int milliseconds) {
    reactionFrames_ = framesFor(milliseconds);
    seen_.clear();
}

int Autopilot::framesFor(int milliseconds) {
    constexpr int kFramesASecond = 30;
    return (std::max(milliseconds, 0) * kFramesASecond + 999) / 1000;
}

Autopilot::Wish Autopilot::goStraight(bool automaticGas) {
    return {.steer = 0, .pedal = !automaticGas};
}

Autopilot::Wish Autopilot::decide(const Sight& sight, Point target, bool automaticGas) {
    const float angle = turn(sight.heading, bearing(sight.position, target));
    Wish wish;
    if (std::abs(angle) > kStraightAhead) wish.steer = std::clamp(angle / kFullLock, -1.0f, 1.0f);
    const bool slowDown = std::abs(angle) > kSharpTurn && sight.speed > kCornerSpeed;
    wish.pedal = automaticGas ? slowDown : !slowDown;
    return wish;
}

std::optional<Point> Autopilot::itemAhead(const Sight& sight,
                                          const std::vector<Ref<Bonus>>& items) {
    std::optional<Point> chosen;
    float chosenDistance = kItemReach;
    for (const Ref<Bonus>& item : items) {
        if (!worthHitting(*item)) continue;
        const float away = distance(item->position(), sight.position);
        const float off = turn(sight.heading, bearing(sight.position, item->position()));
        if (away < chosenDistance && std::abs(off) < kItemAngle) {
            chosen = item->position();
            chosenDistance = away;
        }
    }
    return chosen;
}

Point Autopilot::target(const Race& race, const Sight& sight) {
    // Only the races that score them are worth a detour for a cone or a chicken: elsewhere it
    // costs the lead.
    const RaceType type = gameData().currentRace().type;
    if (const GameItemsManager* items = race.items();
        items && (type == RaceType::Precision || type == RaceType::Chicken))
        if (const std::optional<Point> item = itemAhead(sight, items->bonuses())) return *item;

    if (!line_) {
        line_ = &race.track()->lineNear(sight.position);
        if (line_->points.empty()) return sight.position;
        lineIndex_ = nearest(line_->points, sight.position, 0, line_->points.size());
    }
    const std::vector<Point>& points = line_->points;
    const size_t count = points.size();
    lineIndex_ =
        nearest(points, sight.position, lineIndex_ + count - std::min(kSearchBehind, count),
                std::min(kSearchBehind + kSearchAhead, count));
    // Along the line from the nearest point, as far as the car will soon have gone.
    float left = kLookAhead + kLookAheadPerSpeed * sight.speed;
    size_t index = lineIndex_;
    for (size_t i = 0; i < count && left > 0; ++i) {
        const size_t next = (index + 1) % count;
        left -= distance(points[index], points[next]);
        index = next;
    }
    return points[index];
}

void Autopilot::act(const Player& player, const Wish& wish) {
    const ControlScheme scheme = player.scheme();
    const auto centreOf = [](const auto* control) {
        return control ? std::optional(control->rect().centre()) : std::nullopt;
    };
    // Where a player's finger would go: the part of a control that shows.
    const auto pressPointOf = [](const ControlButton* control) {
        return control ? control->pressPoint() : std::nullopt;
    };
    const GameData& data = gameData();
    if (steersByButtons(scheme)) {
        // A button turns at full lock, so a gentle turn holds it on some frames only; held
        // throughout, the late look makes the car weave from side to side.
        steerPulse_ = wish.steer == 0 ? 0 : steerPulse_ + std::abs(wish.steer);
        const bool pressed = steerPulse_ >= 1;
        if (pressed) steerPulse_ -= 1;
        hold(kLeft, pressed && wish.steer < 0 ? pressPointOf(player.leftButton()) : std::nullopt);
        hold(kRight, pressed && wish.steer > 0 ? pressPointOf(player.rightButton()) : std::nullopt);
    } else if (steersByJoystick(scheme)) {
        if (!joystickCentre_) joystickCentre_ = centreOf(player.joystick());
        // The stick comes to where the finger lands, so the finger lands on it first and moves
        // from there; past the dead zone and its travel the stick is at full lock.
        const float travel = std::max(data.joystickValue, data.joystickLength) + 1;
        const float side = wish.steer < 0 ? -1.0f : wish.steer > 0 ? 1.0f : 0.0f;
        const float unit = session_.surface().width / 320;
        if (joystickCentre_)
            hold(kJoystick, fingers_.contains(kJoystick)
                                ? *joystickCentre_ + Point{side * travel * unit, 0}
                                : *joystickCentre_);
    } else {
        const float range = data.tiltMax - data.tiltMin;
        const float least = std::max(data.tiltMin, data.tiltValue / 10) + 0.01f;
        const float amount = std::min(data.tiltMin + std::abs(wish.steer) * range, data.tiltMax);
        const float tilt = wish.steer == 0 ? 0 : std::copysign(std::max(amount, least), wish.steer);
        session_.tilt(tilt);
        tilting_ = true;
    }
    if (scheme == ControlScheme::Tilt) {
        // The whole screen is the brake.
        hold(kBrake, wish.pedal ? std::optional(session_.toView({160, 240})) : std::nullopt);
    } else {
        hold(kPedal, wish.pedal ? pressPointOf(player.pedalButton()) : std::nullopt);
    }
}

void Autopilot::hold(Finger finger, std::optional<Point> at) {
    const auto down = fingers_.find(finger);
    if (!at) {
        if (down == fingers_.end()) return;
        session_.touch(engine::TouchPhase::Ended, finger, down->second);
        fingers_.erase(down);
    } else if (down == fingers_.end()) {
        session_.touch(engine::TouchPhase::Began, finger, *at);
        fingers_.emplace(finger, *at);
    } else if (distance(down->second, *at) > 0.5f) {
        session_.touch(engine::TouchPhase::Moved, finger, *at);
        down->second = *at;
    }
}

void Autopilot::stop() {
    for (const auto& [finger, at] : std::exchange(fingers_, {}))
        session_.touch(engine::TouchPhase::Ended, finger, at);
    joystickCentre_.reset();
    steerPulse_ = 0;
    if (std::exchange(tilting_, false)) session_.tilt(0);
}

}  // namespace drive
