#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/touch_dispatcher.h"

namespace engine {
class Node;
}

namespace desktop {

/// The keys that drive the player's car: Left and Right (or A and D) steer, Up (W) is the gas
/// pedal and Down (S) the brake.
enum class DriveKey { Left, Right, Gas, Brake };

/// The on-screen controls of a race, as a finger finds them: points in view coordinates.
struct DriveControls {
    enum class Steering { None, Buttons, Joystick, Tilt };

    Steering steering = Steering::None;
    /// Where a finger presses each arrow, with buttons; none for an arrow that another covers.
    std::optional<engine::Point> left, right;
    /// Where a finger takes the joystick, and how far it moves it for full lock.
    engine::Point joystick;
    float joystickReach = 0;
    /// Where a finger presses the pedal, under the name of what it does in the scheme; with tilt
    /// the brake is a touch anywhere.
    std::optional<engine::Point> gas, brake;
};

/// The controls of the player's car in the running scene, wherever the player has moved them;
/// `Steering::None` outside a race, or once its controls are hidden.
DriveControls findDriveControls(engine::Node& scene, engine::Size surface);

/// Holds fingers on the controls, and tilts the device, for as long as the keys are held.
class KeyDriver {
public:
    /// The fingers' ids, apart from the mouse's.
    static constexpr int kFirstFinger = 100;
    /// The sideways tilt of full lock when the game's tuning is not known.
    static constexpr double kFullTilt = 1.0;

    struct Touch {
        engine::TouchPhase phase;
        int id;
        engine::Point view;
        bool operator==(const Touch&) const = default;
    };
    struct Output {
        std::vector<Touch> touches;
        /// A new sideways acceleration, when it changes.
        std::optional<double> tilt;
    };

    void set(DriveKey key, bool held) { held_[size_t(key)] = held; }
    void releaseAll() { held_ = {}; }
    bool held(DriveKey key) const { return held_[size_t(key)]; }
    /// No key is held, no finger is down and the device lies flat: nothing to do.
    bool idle() const;

    /// The touches and the tilt that bring the controls where the keys want them.
    Output update(const DriveControls& controls);

private:
    enum Finger { LeftFinger, RightFinger, JoystickFinger, PedalFinger, kFingers };

    void place(Finger finger, std::optional<engine::Point> wanted, Output& out);

    std::array<bool, 4> held_{};
    std::array<std::optional<engine::Point>, kFingers> fingers_;
    double tilt_ = 0;
};

}  // namespace desktop

namespace engine {
class Engine;
}

namespace desktop {

/// Brings the running scene's controls where the keys want them, before a step.
void driveByKeys(KeyDriver& driver, engine::Engine& engine, engine::Size surface);

}  // namespace desktop
