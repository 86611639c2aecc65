#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "frw/core/types.h"

class BaseCar;
class Bonus;
class Player;
class Race;
struct Path;

namespace drive {

class Session;

/// Drives the player's car as a player would: it looks at the car, and a reaction time later
/// works the on-screen controls of the player's scheme, or tilts the phone. It follows the racing
/// line, and in a precision or a chicken race leaves it for a cone or a chicken close ahead. A
/// driver who never steers only works the pedal.
class Autopilot {
public:
    /// What it sees of the car, and what it wants of it.
    struct Sight {
        engine::Point position;
        float heading = 0;  // degrees, 0 right and 90 down
        float speed = 0;
    };
    struct Wish {
        /// Below 0 to the left, above it to the right, from -1 to 1.
        float steer = 0;
        /// Gas in a scheme with a gas pedal, the brake in the others.
        bool pedal = false;
    };

    /// The reaction of a practised player.
    static constexpr int kReactionMilliseconds = 200;

    explicit Autopilot(Session& session) : session_(session) {}

    /// How late it acts on what it sees: at least that long, in whole frames.
    void react(int milliseconds);
    int reactionFrames() const { return reactionFrames_; }
    /// Whether it steers at all.
    void steer(bool steers) { steers_ = steers; }

    /// Looks and acts once; call it before each frame. Does nothing without a race to drive in.
    void drive();
    /// Lets go of every control.
    void stop();

    /// Where to steer to, and whether to use the pedal, for a car seen like that.
    static Wish decide(const Sight& sight, engine::Point target, bool automaticGas);
    /// What a driver who never steers does: full ahead.
    static Wish goStraight(bool automaticGas);
    /// The frames for a reaction of that many milliseconds, rounded up.
    static int framesFor(int milliseconds);
    /// The nearest cone or chicken, not yet hit, that lies close ahead of the car.
    static std::optional<engine::Point> itemAhead(const Sight& sight,
                                                  const std::vector<Ref<Bonus>>& items);

private:
    enum Finger { kLeft = 41, kRight, kPedal, kJoystick, kBrake };

    engine::Point target(const Race& race, const Sight& sight);
    void act(const Player& player, const Wish& wish);
    void hold(Finger finger, std::optional<engine::Point> at);

    Session& session_;
    int reactionFrames_ = framesFor(kReactionMilliseconds);
    bool steers_ = true;
    WeakRef<Player> player_;
    std::deque<Sight> seen_;
    const Path* line_ = nullptr;
    size_t lineIndex_ = 0;
    /// Where each finger is down, in view points.
    std::map<int, engine::Point> fingers_;
    std::optional<engine::Point> joystickCentre_;
    bool tilting_ = false;
    /// Turns owed to the steering buttons; a press pays one.
    float steerPulse_ = 0;
};

}  // namespace drive
