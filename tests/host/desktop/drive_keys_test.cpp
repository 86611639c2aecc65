/*
 * Plays a real Player with the keyboard and reads back what it understood. hold() sets keys in the
 * KeyDriver, driveByKeys() passes them on to the engine for the controls of the running scene, and
 * step() runs the frame in which the player turns them into its control bits and gameData().steer.
 * Scheme, layouts and joystick settings are put in place before race(), which builds a new scene
 * and player.
 */
#include <gmock/gmock.h>

#include "engine/director.h"
#include "frw/core/scene.h"
#include "frw/file/manager.h"
#include "frw/res/manager.h"
#include "game/data/game_data.h"
#include "game/race/controls/control_layouts.h"
#include "game/race/controls/player.h"
#include "host/desktop/drive_keys.h"
#include "support/framework_test.h"

namespace desktop {
namespace {

// The controls are bits: the tests join them with | and mask them with &.
constexpr int kLeft = Player::kLeft;
constexpr int kRight = Player::kRight;
constexpr int kPedal = Player::kPedal;

/// The player's controls of a race in a scene of their own, driven by the keys.
class DriveKeys : public test::FrameworkTest {
protected:
    DriveKeys() {
        useGamePackage();
        // The directory comes before the sprite sheet, which is named by its file name alone.
        frw::file::manager::setResourceDirectory("iphone");
        frw::res::manager::addSpriteDataSheet("vexoria_game.plist");
        GameData::initialize();
    }
    // Members are destroyed only after this body has run, so the player is let go by hand;
    // otherwise it would outlive the game data finalized here.
    ~DriveKeys() override {
        player_.reset();
        GameData::finalize();
    }

    // Starts a race with the given scheme and runs one frame of it before any key is held. The
    // scheme is set before the Player is made, so that the player is built for it.
    void race(ControlScheme scheme, bool playerInScene = true) {
        // The last race's player lets go of its name before the next one takes it.
        if (player_ && player_->getParent()) scene_->pop(player_.get());
        player_.reset();
        gameData().controlScheme = scheme;
        scene_ = make<frw::core::scene>("race");
        engine::director().runWithScene(scene_);
        player_ = make<Player>(scene_.get(), nullptr, nullptr);
        // The tilt is heard by the player itself, in the scene.
        if (playerInScene) scene_->push(player_.get());
        step();
    }

    /// Holds exactly these keys for a frame, and gives the controls that the player sees.
    int hold(std::initializer_list<DriveKey> keys) {
        // Keys of an earlier call do not carry over, so hold({}) means that everything is let go.
        driver_.releaseAll();
        for (DriveKey key : keys) driver_.set(key, true);
        // The input has to be delivered before step(), or the frame would run without it and the
        // controls returned would be a frame old.
        driveByKeys(driver_, engine(), engine::director().getWinSize());
        step();
        return player_->controls;
    }

    KeyDriver driver_;
    Ref<frw::core::scene> scene_;
    Ref<Player> player_;
};

using Keys = std::initializer_list<DriveKey>;
constexpr auto L = DriveKey::Left, R = DriveKey::Right, Up = DriveKey::Gas, Dn = DriveKey::Brake;

TEST_F(DriveKeys, HoldTheControlsOfEveryScheme) {
    // The expected value is the whole set of bits, so a pedal pressed by mistake fails as well.
    // With ButtonsAutoGas, for example, Left and Down give kLeft | kPedal, while Up alone gives 0.
    struct Case {
        ControlScheme scheme;
        Keys keys;
        int controls;
    };
    // Up is the gas pedal and Down the brake, whichever the scheme has: with automatic gas the
    // pedal brakes.
    for (const auto& [scheme, keys, controls] : {
             Case{ControlScheme::Buttons, {L}, kLeft},
             Case{ControlScheme::Buttons, {R, Up}, kRight | kPedal},
             Case{ControlScheme::Buttons, {Dn}, 0},
             Case{ControlScheme::ButtonsAutoGas, {L, Dn}, kLeft | kPedal},
             Case{ControlScheme::ButtonsAutoGas, {Up}, 0},
             Case{ControlScheme::Joystick, {L, Up}, kLeft | kPedal},
             Case{ControlScheme::Joystick, {R}, kRight},
             Case{ControlScheme::JoystickAutoGas, {R, Dn}, kRight | kPedal},
             Case{ControlScheme::JoystickAutoGas, {Up}, 0},
             Case{ControlScheme::Tilt, {L}, kLeft},
             Case{ControlScheme::Tilt, {R, Dn}, kRight | kPedal},
             Case{ControlScheme::Tilt, {Up}, 0},
         }) {
        race(scheme);
        EXPECT_EQ(hold(keys), controls) << int(scheme) << ", " << keys.size() << " keys";
        // The same player is asked again with no keys, which shows that the touch or tilt of the
        // keys really ends and does not stay behind.
        EXPECT_EQ(hold({}), 0) << int(scheme) << ": let go of";
    }
}

TEST_F(DriveKeys, SteerAtFullLockAndChangeSidesWhileHeld) {
    for (ControlScheme scheme : {ControlScheme::Buttons, ControlScheme::Joystick,
                                 ControlScheme::JoystickAutoGas, ControlScheme::Tilt}) {
        race(scheme);
        // Up presses the pedal in Buttons and Joystick but does nothing in the other two schemes,
        // so the pedal bit is masked out and only the side is compared.
        EXPECT_EQ(hold({L, Up}) & (kLeft | kRight), kLeft) << int(scheme);
        EXPECT_FLOAT_EQ(gameData().steer, 1) << int(scheme);
        // Left is let go and Right pressed within one call, with no frame between them: the player
        // sees the sides change at once. The steer stays 1 because it tells how far, not which
        // way.
        EXPECT_EQ(hold({R, Up}) & (kLeft | kRight), kRight) << int(scheme);
        EXPECT_FLOAT_EQ(gameData().steer, 1) << int(scheme);
        hold({});
    }
}

TEST_F(DriveKeys, PushTheJoystickPastADeadZoneLongerThanItsTravel) {
    // Set before race(). With 15 against 10, a push that went only as far as the joystick's travel
    // would stay inside the dead zone and steer nothing.
    gameData().joystickValue = 15;
    gameData().joystickLength = 10;
    race(ControlScheme::JoystickAutoGas);
    EXPECT_EQ(hold({L}), kLeft);
    EXPECT_FLOAT_EQ(gameData().steer, 1.0f);
}

TEST_F(DriveKeys, FindTheJoystickByItsLayerAlone) {
    // The player exists but is not pushed to the scene, so the joystick has to be found without
    // meeting a Player on the way. Its controls can still be read through player_.
    race(ControlScheme::Joystick, /*playerInScene=*/false);
    EXPECT_EQ(hold({L}), kLeft);
    EXPECT_EQ(hold({R, Up}), kRight | kPedal);
}

TEST_F(DriveKeys, FindTheButtonsWhereTheEditorMovedThem) {
    ControlLayout moved;
    // The arrows have changed sides: left is at x = 250 and right at x = 60. Keys that pressed
    // fixed places, or took the leftmost button for left, would steer the wrong way.
    moved.left = {250, 100};
    moved.right = {60, 200};
    moved.pedal = {160, 300};
    ControlLayouts layouts;
    layouts[ControlScheme::Buttons] = moved;
    // Saved before race(), because the new player reads the layout from there.
    ASSERT_TRUE(layouts.save());

    race(ControlScheme::Buttons);
    EXPECT_EQ(player_->leftButton()->position(), moved.left) << "the layout was read";
    EXPECT_EQ(hold({L, Up}), kLeft | kPedal);
    EXPECT_EQ(hold({R}), kRight);
}

// As a finger would: on the part of an arrow that shows, or not at all when another covers it.
TEST_F(DriveKeys, PressTheArrowsWhereTheyShow) {
    const Point low{60, 300};
    struct Case {
        const char* what;
        ControlLayout layout;
        int left, right;
    };
    // In the first case the right arrow lies 36 points beside the left one and on top of it, so a
    // strip of the left one still shows and can be pressed. In the second both lie at {60, 300};
    // no part of the left one shows, and its key gives 0.
    for (const auto& [what, layout, left, right] :
         {Case{"right half over left", {low, low + Point{36, 0}, {280, 400}}, kLeft, kRight},
          Case{"right wholly over left", {low, low, {280, 400}}, 0, kRight}}) {
        SCOPED_TRACE(what);
        ControlLayouts layouts;
        layouts[ControlScheme::Buttons] = layout;
        ASSERT_TRUE(layouts.save());
        race(ControlScheme::Buttons);
        // Without this check a layout that was not read would leave the arrows apart, and the
        // results would say nothing about covering.
        ASSERT_EQ(player_->leftButton()->position(), layout.left);
        EXPECT_EQ(hold({L}), left);
        EXPECT_EQ(hold({R}), right);
        hold({});
    }
}

TEST_F(DriveKeys, LeaveHiddenControlsAndOtherScenesAlone) {
    race(ControlScheme::Buttons);
    // The buttons are still there but do not show, so the keys must not press them.
    player_->hide();
    EXPECT_EQ(hold({L, Up}), 0);

    scene_ = make<frw::core::scene>("menu");
    engine::director().runWithScene(scene_);
    const KeyDriver::Output none = KeyDriver().update(findDriveControls(*scene_, {640, 960}));
    EXPECT_THAT(none.touches, testing::IsEmpty());
    EXPECT_FALSE(none.tilt);
}

}  // namespace
}  // namespace desktop
