/*
 * Turns three kinds of input, arrow buttons, a joystick or tilt, into one shared state: the bits
 * of `controls` and the steering strength in `GameData::steer`. The scheme is fixed at
 * construction and decides which controls are built and which touches are heard. Buttons report
 * through `onMessage`, raw touches arrive in `onCallback`, and tilt in `didAccelerate`. `driveCar`
 * then hands the bits to the car.
 */
#include "game/race/controls/player.h"

#include <algorithm>
#include <cmath>

#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/core/scene.h"
#include "frw/res/placement.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"

using Channel = frw::callback::manager;

namespace {

constexpr int kControlsDepth = 100;
/// The joystick answers below and to the left of this point.
constexpr Point kJoystickCorner{200, 240};
/// Where the joystick rests in the bottom left corner, less half its `size()` height.
constexpr Point kJoystickRest{80, 460};

/// From view coordinates to design units stretched over the screen.
Point toDesign(Point view) {
    return frw::res::placement::fromStretched(view);
}

/// A scheme that no file should hold is the one a new player starts with.
ControlScheme knownScheme(ControlScheme scheme) {
    // The number is checked because the scheme later serves as an index into the saved layouts.
    const int number = static_cast<int>(scheme);
    return number >= 0 && number < kControlSchemeCount ? scheme : Progress{}.controlScheme;
}

/// A control's own menu, which leaves a touch to the controls drawn over its own.
class ControlMenu : public frw::res::gui::menu {
public:
    ControlMenu(std::string_view name, ControlButton& control) : menu(name), control_(&control) {
        push(&control);
    }

    // Returning false before the base menu sees the touch leaves it unclaimed, so the menu of the
    // control drawn above can have it.
    bool touchBegan(engine::Touch& touch, engine::TouchEvent& event) override {
        const ControlButton* control = control_.get();
        if (control && !control->takes(touch.location)) return false;
        return menu::touchBegan(touch, event);
    }

private:
    WeakRef<ControlButton> control_;
};

// Swipes, long touches and double taps count as endings too, so a press that turns into one of
// these gestures still releases what it held.
bool endsATouch(const Channel* channel) {
    return channel == Channel::TouchEnd() || channel == Channel::TouchDoubleTap() ||
           channel == Channel::TouchSwipeH() || channel == Channel::TouchSwipeV() ||
           channel == Channel::TouchLong();
}

}  // namespace

Player::Player(frw::core::scene* scene, frw::res::managerBatch* /*batch*/, BaseCar* car)
    : manager("Player Player"),
      scheme_(knownScheme(gameData().controlScheme)),
      car_(car),
      registration_(listenerName(PlayerMessage{}), *this) {
    if (car) car->playerDriven = true;

    // With buttons, `touches_` stays empty and input comes only as messages. The joystick also
    // needs `TouchMove` to follow the finger, while tilt needs touches just for the pedal.
    if (steersByButtons(scheme_)) {
        createArrows();
    } else if (steersByJoystick(scheme_)) {
        createJoystick(*scene);
        touches_ = {*this,
                    {Channel::TouchBegan(), Channel::TouchMove(), Channel::TouchEnd(),
                     Channel::TouchSwipeH(), Channel::TouchSwipeV(), Channel::TouchLong()}};
    } else {
        setAccelerometerEnabled(true);
        touches_ = {*this,
                    {Channel::TouchBegan(), Channel::TouchEnd(), Channel::TouchDoubleTap(),
                     Channel::TouchSwipeH(), Channel::TouchSwipeV(), Channel::TouchLong()}};
    }
    // Pushed at one depth, each menu is drawn over those before it.
    addMenu(*scene, "Layer tasto sinistro", left_.get(), {right_.get(), pedal_.get()});
    addMenu(*scene, "Layer tasto destro", right_.get(), {pedal_.get()});
    // In the tilt scheme all three buttons are null and these calls do nothing; with the joystick
    // only the pedal gets a menu.
    addMenu(*scene, "Layer tasto avanti/indietro", pedal_.get(), {});
}

Player::~Player() = default;

// Both kinds of button send the same pedal messages, so the rest of the class need not know
// whether the pedal is gas or brake.
void Player::createPedal() {
    if (hasAutomaticGas(scheme_))
        pedal_ = make<ButtonBackwards>();
    else
        pedal_ = make<ButtonForward>();
}

void Player::createArrows() {
    left_ = make<ButtonLeft>();
    right_ = make<ButtonRight>();
    createPedal();
    // The buttons must exist by now, since their sizes shape the fallback layout and the test for
    // damaged ones. The chosen layout is copied, as the loaded `ControlLayouts` is gone after this
    // statement.
    const Position layout =
        ControlLayouts::load(Position::standard(left_->size(), pedal_->size()),
                             holdingEach({left_->size(), right_->size(), pedal_->size()}))[scheme_];
    // A layout saved by an earlier editor may have an arrow partly off the screen.
    for (const auto& [button, centre] : {std::pair{left_.get(), layout.left},
                                         {right_.get(), layout.right},
                                         {pedal_.get(), layout.pedal}})
        button->position(onGlass(centre, button->size()));
}

void Player::createJoystick(frw::core::scene& scene) {
    joystickLayer_ = make<frw::res::manager>("Layer Joy");
    scene.push(joystickLayer_.get(), kControlsDepth);
    joystick_ = pixelSprite("Joystick_Center", {.in = joystickLayer_.get(), .stretched = true});
    joystick_->addAnimationFromPlist("Center", "animations/JoyCenter.plist");
    joystick_->addAnimationFromPlist("Left", "animations/JoyLeft.plist");
    joystick_->addAnimationFromPlist("Right", "animations/JoyRight.plist");
    createPedal();
    // On a screen wider than 2:3 the bottom of the design space is off the screen, and the row
    // comes up as far as the pedal needs to stand wholly on it.
    const Point pedal = onGlass(
        {320 - 2 * pedal_->size().width, kJoystickRest.y - frameSize(*joystick_).height / 2},
        pedal_->size());
    pedal_->position(pedal);
    // The joystick takes the pedal's height after it was fitted to the screen, which keeps both in
    // one row.
    joystick_->position(kJoystickRest.x, pedal.y);
}

void Player::addMenu(frw::core::scene& scene, const char* name, ControlButton* button,
                     std::initializer_list<ControlButton*> above) {
    if (!button) return;
    std::vector<WeakRef<ControlButton>> over;
    for (ControlButton* control : above)
        if (control) over.emplace_back(control);
    // Weak references let a control go away without the ones beneath it having to be told.
    button->drawnUnder(std::move(over));
    const auto& menu = menus_.emplace_back(make<ControlMenu>(name, *button));
    scene.push(menu.get(), kControlsDepth);
}

void Player::driveCar() const {
    BaseCar* driven = car();
    if (!driven || driven->aiDriven) return;
    // Each control is reported as held or not on every call, so the car gets the whole current
    // state rather than just the changes.
    holds(kLeft) ? driven->left() : driven->noleft();
    holds(kRight) ? driven->right() : driven->noright();
    holds(kPedal) ? driven->forward() : driven->noforward();
}

void Player::hide() {
    for (ControlButton* button : {left_.get(), right_.get(), pedal_.get()}) {
        if (!button) continue;
        button->disable();
        button->visible(false);
    }
    if (joystick_) joystick_->visible(false);
}

bool Player::takes(Point view) const {
    return std::ranges::any_of(
        std::initializer_list<const ControlButton*>{left_.get(), right_.get(), pedal_.get()},
        [view](const ControlButton* button) { return button && button->takes(view); });
}

void Player::drawnOver(frw::res::button& key) {
    // The key may outlive this object. Once the player is gone the test returns false, and the key
    // can be pressed everywhere again.
    key.drawnUnder([controls = WeakRef<Player>(this)](Point view) {
        const Player* player = controls.get();
        return player && player->takes(view);
    });
}

void Player::set(int bit, bool on) {
    // For example, with left and pedal held `controls` is 5; clearing `kLeft` gives 5 & ~1 = 4,
    // and the pedal stays held.
    controls = on ? controls | bit : controls & ~bit;
}

void Player::steerTo(int side, float amount) {
    set(kLeft | kRight, false);
    set(side, true);
    // Both side bits were cleared first, so left and right are never held together through this
    // path. A `side` of 0 sets no bit and leaves the car going straight.
    gameData().steer = amount;
}

void Player::onMessage(unsigned id, frw::message::parameters* /*params*/) {
    if (!enabled) return;
    switch (PlayerMessage{id}) {
        // An arrow has no halfway position, so it always steers at full strength. Unlike
        // `steerTo`, this leaves the other side's bit alone, so both arrows can be held at once.
        case PlayerMessage::LeftDown: gameData().steer = 1; return set(kLeft, true);
        case PlayerMessage::LeftUp: return set(kLeft, false);
        case PlayerMessage::RightDown: gameData().steer = 1; return set(kRight, true);
        case PlayerMessage::RightUp: return set(kRight, false);
        case PlayerMessage::PedalDown: return set(kPedal, true);
        case PlayerMessage::PedalUp: return set(kPedal, false);
    }
}

void Player::onCallback(Channel* channel) {
    if (frw::core::director::getInstance()->pause()) return;
    // Without a joystick, a touch anywhere on the screen works the pedal: its beginning presses
    // and any ending releases.
    if (joystick_)
        onJoystickTouch(*channel);
    else if (channel == Channel::TouchBegan() || endsATouch(channel))
        set(kPedal, channel == Channel::TouchBegan());
}

void Player::onJoystickTouch(const Channel& touch) {
    const int id = touch.ints[0];
    // A touch that begins on the pedal is left to that button's own menu. The finger holding the
    // joystick may slide over the pedal, which just keeps the last steering; its ending is tested
    // first, so lifting it there still releases the joystick.
    const bool onPedal = pedal_->rect().containsPoint(touch.point());
    if (&touch == Channel::TouchBegan()) {
        if (!onPedal) grabJoystick(id, toDesign(touch.point()));
    } else if (id == joystickTouch_) {
        if (endsATouch(&touch))
            releaseJoystick();
        else if (!onPedal)
            moveJoystick(toDesign(touch.point()).x);
    }
}

void Player::grabJoystick(int touchId, Point at) {
    // The test asks whether a finger is held at all, not for its number, so a touch with id 0
    // counts as well.
    if (joystickTouch_ || at.x > kJoystickCorner.x || at.y < kJoystickCorner.y) return;
    joystickTouch_ = touchId;
    // The stick moves to the finger, so travel starts at zero wherever the touch lands.
    joystick_->position(at);
}

void Player::moveJoystick(float x) {
    const GameData& data = gameData();
    const float travel = x - joystick_->position().x;
    // This dead zone uses whole units: a `joystickValue` of 10.7 counts as 10. Inside it only the
    // side bits are cleared, and `steer` keeps its last value.
    if (std::abs(travel) <= std::trunc(data.joystickValue)) {
        joystick_->playAnimation("Center");
        set(kLeft | kRight, false);
        return;
    }
    joystick_->playAnimation(travel > 0 ? "Right" : "Left");
    // With a `joystickLength` of 50, a travel of -25 steers left at 0.5, and 50 or more gives 1. A
    // length of zero never reaches the division.
    const float amount = std::abs(travel) < data.joystickLength ? travel / data.joystickLength : 1;
    steerTo(travel > 0 ? kRight : kLeft, std::abs(amount));
}

void Player::releaseJoystick() {
    joystickTouch_.reset();
    joystick_->playAnimation("Center");
    steerTo(0, 0);
}

void Player::didAccelerate(const engine::Acceleration& acceleration) {
    const GameData& data = gameData();
    // Capping at `tiltMax` keeps the amount from passing 1. With `tiltMin` 0.1, `tiltMax` 0.5 and
    // `tiltValue` 1, an x of -0.3 passes both thresholds and steers left at 0.2 / 0.4 = 0.5.
    const float tilt = std::min(static_cast<float>(std::abs(acceleration.x)), data.tiltMax);
    const bool turns = tilt >= data.tiltMin && tilt > data.tiltValue / 10;
    if (!turns) return steerTo(0, 0);
    const float range = data.tiltMax - data.tiltMin;
    // Equal limits leave no range to divide by, so any tilt that turns then steers fully.
    steerTo(acceleration.x > 0 ? kRight : kLeft, range > 0 ? (tilt - data.tiltMin) / range : 1);
}
