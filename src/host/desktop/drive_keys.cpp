#include "host/desktop/drive_keys.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/scene/sprite_batch.h"
#include "frw/dsp/screen.h"
#include "frw/res/manager.h"
#include "game/data/game_data.h"
#include "game/race/controls/control_buttons.h"
#include "game/race/controls/player.h"

namespace desktop {
namespace {

using engine::Point;
using Steering = DriveControls::Steering;

/// The middle of a node, in view coordinates.
Point middleOf(const engine::Node& node, engine::Size surface) {
    const engine::Size size = node.getContentSize();
    const Point world = node.convertToWorldSpace({size.width / 2, size.height / 2});
    return {world.x, surface.height - world.y};
}

bool usable(const engine::MenuItem& button) {
    return button.isEnabled() && button.isVisibleInTree();
}

/// How far, in design units, a finger moves the joystick for full lock: its travel, and at least
/// beyond its dead zone, which a configuration may make the longer.
float joystickReach() {
    const GameData* data = GameData::getInstance();
    if (!data) return Tuning{}.joystickLength;
    return std::max(data->joystickLength, std::floor(data->joystickValue) + 1);
}

/// The sideways tilt of full lock: up to the most that counts, and past where the car turns.
double fullTilt() {
    // The car turns beyond a tenth of the configuration's tilt value.
    constexpr double kTurningDivisor = 10, kBeyond = 0.01;
    const GameData* data = GameData::getInstance();
    if (!data) return KeyDriver::kFullTilt;
    return std::max(double(data->tiltMax), double(data->tiltValue) / kTurningDivisor + kBeyond);
}

/// The layer that holds the joystick, whether or not its player is in the scene too.
constexpr std::string_view kJoystickLayer = "Layer Joy";

/// What a finger needs of the player's controls, gathered over the scene's tree.
struct Finder {
    engine::Size surface;
    DriveControls found;
    const Player* player = nullptr;
    const engine::Node* joystick = nullptr;

    void visit(engine::Node& node) {
        if (const auto* control = dynamic_cast<const ControlButton*>(&node)) {
            if (usable(*control)) button(*control);
            return;
        }
        if (const auto* owner = dynamic_cast<const Player*>(&node)) player = owner;
        if (const auto* layer = dynamic_cast<const frw::res::manager*>(&node);
            layer && layer->name() == kJoystickLayer && !layer->getChildren().empty())
            joystick = layer->getChildren().front();
        // The race's thousands of batched sprites hold no controls.
        if (dynamic_cast<const engine::SpriteBatch*>(&node)) return;
        for (engine::Node* child : node.getChildren()) visit(*child);
    }

    void button(const ControlButton& control) {
        const std::optional<Point> at = control.pressPoint();
        if (dynamic_cast<const ButtonLeft*>(&control)) {
            found.left = at;
            found.steering = Steering::Buttons;
        } else if (dynamic_cast<const ButtonRight*>(&control)) {
            found.right = at;
        } else if (dynamic_cast<const ButtonForward*>(&control)) {
            found.gas = at;
        } else if (dynamic_cast<const ButtonBackwards*>(&control)) {
            found.brake = at;
        }
    }

    /// The joystick and the tilt are the player's own, not buttons.
    void steeringOfPlayer() {
        if (found.steering != Steering::None) return;
        if (player && player->joystick()) joystick = player->joystick();
        if (joystick && joystick->isVisibleInTree()) {
            found.steering = Steering::Joystick;
            found.joystick = middleOf(*joystick, surface);
            found.joystickReach =
                joystickReach() * frw::dsp::screen::getInstance()->getRatioPosition().x;
        } else if (player && player->scheme() == ControlScheme::Tilt) {
            found.steering = Steering::Tilt;
            // Any touch brakes; the middle of the screen has nothing else to press.
            found.brake = Point{surface.width / 2, surface.height / 2};
        }
    }
};

}  // namespace

DriveControls findDriveControls(engine::Node& scene, engine::Size surface) {
    Finder finder{.surface = surface};
    finder.visit(scene);
    finder.steeringOfPlayer();
    if (finder.found.steering == Steering::None) return {};
    return finder.found;
}

bool KeyDriver::idle() const {
    return std::ranges::none_of(held_, std::identity{}) &&
           std::ranges::none_of(fingers_, [](const auto& at) { return at.has_value(); }) &&
           tilt_ == 0;
}

KeyDriver::Output KeyDriver::update(const DriveControls& controls) {
    Output out;
    const int steer = int(held(DriveKey::Right)) - int(held(DriveKey::Left));
    const bool buttons = controls.steering == Steering::Buttons;
    place(LeftFinger, buttons && held(DriveKey::Left) ? controls.left : std::nullopt, out);
    place(RightFinger, buttons && held(DriveKey::Right) ? controls.right : std::nullopt, out);

    std::optional<Point> joystick;
    if (controls.steering == Steering::Joystick && steer != 0) {
        // Taken where it stands, then pushed to full lock.
        if (!fingers_[JoystickFinger]) place(JoystickFinger, controls.joystick, out);
        joystick =
            Point{controls.joystick.x + float(steer) * controls.joystickReach, controls.joystick.y};
    }
    place(JoystickFinger, joystick, out);

    std::optional<Point> pedal;
    if (held(DriveKey::Gas) && controls.gas) pedal = controls.gas;
    if (held(DriveKey::Brake) && controls.brake) pedal = controls.brake;
    place(PedalFinger, pedal, out);

    const double tilt = controls.steering == Steering::Tilt ? steer * fullTilt() : 0;
    if (tilt != tilt_) out.tilt = tilt_ = tilt;
    return out;
}

void KeyDriver::place(Finger finger, std::optional<Point> wanted, Output& out) {
    std::optional<Point>& at = fingers_[finger];
    const int id = kFirstFinger + finger;
    if (wanted && !at)
        out.touches.push_back({engine::TouchPhase::Began, id, *wanted});
    else if (wanted && *at != *wanted)
        out.touches.push_back({engine::TouchPhase::Moved, id, *wanted});
    else if (!wanted && at)
        out.touches.push_back({engine::TouchPhase::Ended, id, *at});
    at = wanted;
}

}  // namespace desktop

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace desktop {

void driveByKeys(KeyDriver& driver, engine::Engine& engine, engine::Size surface) {
    if (driver.idle()) return;
    engine::Scene* scene = engine::director().getRunningScene();
    const KeyDriver::Output out =
        driver.update(scene ? findDriveControls(*scene, surface) : DriveControls{});
    for (const KeyDriver::Touch& touch : out.touches)
        engine.touch(touch.phase, touch.id, touch.view);
    if (out.tilt) engine.accelerate({.x = *out.tilt});
}

}  // namespace desktop
