#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "frw/callback/subscription.h"
#include "frw/message/listener.h"
#include "frw/message/registration.h"
#include "frw/res/button.h"
#include "frw/res/gui/menu.h"
#include "frw/res/manager.h"
#include "game/data/control_scheme.h"
#include "game/race/controls/control_buttons.h"
#include "game/race/controls/control_layouts.h"
#include "game/race/widgets/elements.h"

class BaseCar;

/// Turns touches and tilt into `controls` and `GameData::steer`, by the player's control scheme.
/// Its buttons and joystick are in the scene for as long as it lives; to hear the tilt it must be
/// pushed into the scene itself.
class Player : public frw::res::manager,
               public frw::message::listener,
               public frw::callback::listener {
public:
    using Position = ControlLayout;

    /// The bits of `controls`. The pedal is the gas or the brake, as the scheme has it.
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr int kPedal = 4;

    /// The car may be null.
    Player(frw::core::scene* scene, frw::res::managerBatch* batch, BaseCar* car);
    ~Player() override;

    /// Passes `controls` on to the car, unless the computer drives it.
    void driveCar() const;
    bool holds(int bit) const { return (controls & bit) != 0; }
    void hide();
    /// Whether one of the controls takes a finger at that point, in view coordinates.
    bool takes(Point view) const;
    /// The controls are drawn over that key, which from now on a finger presses only where no
    /// control takes it.
    void drawnOver(frw::res::button& key);

    void onMessage(unsigned id, frw::message::parameters* params) override;
    void onCallback(frw::callback::manager* channel) override;
    void didAccelerate(const engine::Acceleration& acceleration) override;

    BaseCar* car() const { return car_.get(); }
    ControlScheme scheme() const { return scheme_; }
    /// Each is null in a scheme without it.
    ControlButton* leftButton() const { return left_.get(); }
    ControlButton* rightButton() const { return right_.get(); }
    ControlButton* pedalButton() const { return pedal_.get(); }
    const frw::res::sprite* joystick() const { return joystick_.get(); }

    int controls = 0;
    /// While off, the buttons change nothing.
    bool enabled = true;

private:
    void createPedal();
    void createArrows();
    void createJoystick(frw::core::scene& scene);
    /// `above` are the controls whose menus come later, and are drawn over this one.
    void addMenu(frw::core::scene& scene, const char* name, ControlButton* button,
                 std::initializer_list<ControlButton*> above);

    void set(int bit, bool on);
    /// `side` is `kLeft`, `kRight` or 0.
    void steerTo(int side, float amount);

    void onJoystickTouch(const frw::callback::manager& touch);
    void grabJoystick(int touchId, Point at);
    void moveJoystick(float x);
    void releaseJoystick();

    const ControlScheme scheme_;
    WeakRef<BaseCar> car_;

    /// A menu follows one finger, so each button has its own.
    std::vector<Owned<frw::res::gui::menu>> menus_;
    Ref<ControlButton> left_;
    Ref<ControlButton> right_;
    Ref<ControlButton> pedal_;

    Owned<frw::res::manager> joystickLayer_;
    Owned<frw::res::sprite> joystick_;
    std::optional<int> joystickTouch_;

    frw::message::Registration registration_;
    frw::callback::Subscription touches_;
};
