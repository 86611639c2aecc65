/*
 * Checks how touches, tilt and messages turn into the player's control bits, the steering amount
 * and the movement of the car. One group drives a whole race in each scheme, while the others make
 * a Player without a car and look at its bits and buttons. The scheme in gameData() and the file
 * controller.bin are shared state that a Player takes up when it is made, so a test sets them
 * beforehand. The layout file is also checked byte by byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/race_stage.h"

namespace test {
namespace {

class Controls : public RaceTest {
protected:
    /// A race that is under way, with the player's car on the grid, in that scheme.
    RaceStage& raceWith(ControlScheme scheme) {
        // Chosen before build(), because the race's player and controls are made for the scheme in
        // force.
        gameData().controlScheme = scheme;
        RaceStage& race = stage();
        race.build(raceRecord(RaceType::Race, "track02.vxpath", 0, 3), 0);
        // Runs through the start until the cars may drive, so that speeds measured afterwards are
        // the player's doing.
        EXPECT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
        return race;
    }

    // The result goes straight to touchDown(), whereas places given in scene units, such as the
    // joystick's, pass through toView() first.
    static Point viewOf(const ControlButton& button) { return button.rect().centre(); }
};

class EachScheme : public Controls, public testing::WithParamInterface<ControlScheme> {};

// What the player does: put the foot down, steer right, and in the schemes with automatic gas
// brake again.
TEST_P(EachScheme, DrivesThePlayersCarFromTouchesOrTilt) {
    const ControlScheme scheme = GetParam();
    RaceStage& race = raceWith(scheme);
    BaseCar& car = *race.playersCar();
    const Player& player = *race.player();
    const float startHeading = car.heading;

    const bool joystick = steersByJoystick(scheme);
    const bool tilt = scheme == ControlScheme::Tilt;
    const bool autoGas = hasAutomaticGas(scheme);
    // Under tilt a touch on the open screen serves as the pedal, so a fixed point takes the place
    // of a button's centre.
    const Point pedal = tilt ? Point{320, 200} : viewOf(*player.pedalButton());

    // Without automatic gas the car has to stand still for ten frames first, which shows that its
    // later speed comes from the touch. Finger 1 then stays down while finger 2 steers.
    if (!autoGas) {
        step(10);
        EXPECT_EQ(car.speed, 0) << "no gas";
        touchDown(pedal, 1);
    }
    step(30);
    EXPECT_GT(car.speed, 0) << "gas";

    if (tilt) {
        engine().accelerate({.x = 0.3});
    } else if (joystick) {
        // Landing only sets the stick's centre. The move of 40 units to the right is what steers.
        touchDown(toView({60, 440}), 2);
        touchMove(toView({100, 440}), 2);
    } else {
        touchDown(viewOf(*player.rightButton()), 2);
    }
    step(15);
    EXPECT_TRUE(player.holds(Player::kRight));
    EXPECT_GT(car.heading, startHeading + 10) << "turns right";
    EXPECT_GT(gameData().steer, 0);

    if (autoGas) {
        // Read just before the pedal is touched, so that the lower speed 20 frames later can be
        // put down to the brake. The car is still being steered meanwhile.
        const float cruising = car.speed;
        touchDown(pedal, 1);
        step(20);
        EXPECT_TRUE(player.holds(Player::kPedal));
        EXPECT_LT(car.speed, cruising) << "brakes";
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, EachScheme,
                         testing::Values(ControlScheme::Buttons, ControlScheme::ButtonsAutoGas,
                                         ControlScheme::Joystick, ControlScheme::JoystickAutoGas,
                                         ControlScheme::Tilt));

/// 28 bytes a point, three points a layout, sixteen layouts.
std::string layoutFile(Point left, Point right, Point pedal) {
    std::string bytes;
    // Each layout gets the same three points, so the outcome does not depend on which one a scheme
    // reads.
    for (int layout = 0; layout < 16; ++layout)
        for (const Point point : {left, right, pedal}) {
            // 20 zero bytes and two floats of 4 make the 28 bytes of a point, and 16 * 3 * 28 =
            // 1344 bytes the whole file.
            bytes.append(20, '\0');
            for (const float value : {point.x, point.y})
                bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
    return bytes;
}

TEST_F(Controls, ButtonsStandWhereTheFileSaysOrElseInTheCorners) {
    const Point left{40, 300}, right{120, 300}, pedal{280, 300};
    const std::string good = layoutFile(left, right, pedal);
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::string file;
        bool stored;
    };
    // A cut to 1000 bytes still leaves eleven whole layouts of 84 bytes, so that case tests the
    // length itself. In the noise, the right arrow's y of 300 would be usable, yet the standard
    // height is expected: a layout is not taken in part.
    for (const auto& [what, file, stored] :
         {Case{"no file", "", false}, Case{"a good file", good, true},
          Case{"a file cut short", good.substr(0, 1000), false},
          Case{"a file of no numbers", layoutFile({nan, nan}, {nan, 1}, {1, nan}), false},
          Case{"a file of noise", layoutFile({3e28f, 1e-30f}, {-7e5f, 300}, {280, 9e12f}),
               false}}) {
        SCOPED_TRACE(what);
        // Otherwise the file of the previous case would still be found. Removing a file that does
        // not exist is no error.
        std::filesystem::remove(directory_.path() / "cache" / "controller.bin");
        if (!file.empty()) writeCacheFile("controller.bin", file);
        gameData().controlScheme = ControlScheme::Buttons;
        // The controls editor's touch test has no car.
        const auto player = make<Player>(&stage(), nullptr, nullptr);
        const Size size = player->leftButton()->size();
        // A button of size 40 by 40 would stand at (80, 400).
        const Point standardLeft{2 * size.width, 480 - 2 * size.height};
        EXPECT_EQ(player->leftButton()->position(), stored ? left : standardLeft);
        EXPECT_EQ(player->rightButton()->position().y, stored ? right.y : standardLeft.y);
        EXPECT_EQ(player->pedalButton()->position().y, stored ? pedal.y : standardLeft.y);
        // Holds for the stored 280 as well as for the standard place, of which only the right half
        // of the screen is asked.
        EXPECT_GT(player->pedalButton()->position().x, 160);
        // Has to get by without a car, as the Player was made with null for it.
        player->driveCar();
    }
}

/// Where the control's menu comes among the scene's children, which are kept in drawing order.
size_t drawingIndex(const ControlButton& button) {
    // The button lies in a menu and the menu in the scene, so it is the menu's place that decides
    // what is drawn on top.
    const engine::Node& menu = *button.getParent();
    const auto children = menu.getParent()->getChildren();
    return std::ranges::find(children, &menu) - children.begin();
}

// Controls dropped on one another in the editor: the finger presses the one it sees, drawn over the
// others, and still presses the lower one where it shows.
TEST_F(Controls, AFingerPressesTheControlItSees) {
    gameData().controlScheme = ControlScheme::Buttons;
    const Point shared{160, 300}, apart{40, 420};
    // The right arrow moved by half an arrow's width covers the left one's right half.
    const float halfWidth = 2 * make<ButtonLeft>()->size().width;
    const Point halfway = shared + Point{halfWidth, 0};
    struct Case {
        const char* what;
        ControlLayout layout;
        float touchX;  // from the shared point, in half widths
        int pressed;
    };
    // With the right arrow at halfway, its left edge runs through the shared point. A touch at
    // -0.5 therefore meets the left arrow alone, while one at 0.5 lies on both and belongs to the
    // right one, which is drawn later.
    for (const auto& [what, layout, touchX, pressed] :
         {Case{"left under right", {shared, shared, apart}, 0, Player::kRight},
          Case{"left under the pedal", {shared, apart, shared}, 0, Player::kPedal},
          Case{"right under the pedal", {apart, shared, shared}, 0, Player::kPedal},
          Case{"all three", {shared, shared, shared}, 0, Player::kPedal},
          Case{"where the left shows", {shared, halfway, apart}, -0.5f, Player::kLeft},
          Case{"where the right covers it", {shared, halfway, apart}, 0.5f, Player::kRight}}) {
        SCOPED_TRACE(what);
        writeCacheFile("controller.bin", layoutFile(layout.left, layout.right, layout.pedal));
        const auto player = make<Player>(&stage(), nullptr, nullptr);
        const Point at = toView(shared + Point{touchX * halfWidth, 0});
        touchDown(at);
        step();
        EXPECT_EQ(player->controls, pressed);
        touchUp(at);
        step();
        EXPECT_EQ(player->controls, 0);
        ControlButton* const buttons[] = {player->leftButton(), player->rightButton(),
                                          player->pedalButton()};
        const Point points[] = {layout.left, layout.right, layout.pedal};
        const int bits[] = {Player::kLeft, Player::kRight, Player::kPedal};
        // buttons, points and bits run in the same order, so the index of the pressed bit also
        // finds its button.
        const size_t top = drawingIndex(*buttons[std::ranges::find(bits, pressed) - bits]);
        for (int index = 0; index < 3; ++index) {
            // Only controls centred on the shared point are compared. Where the left arrow is
            // pressed beside the right one, the right one is left out, since it is drawn higher
            // although it was not pressed.
            if (bits[index] != pressed && points[index] == shared) {
                EXPECT_LT(drawingIndex(*buttons[index]), top) << index;
            }
        }
    }
}

TEST_F(Controls, TheLayoutsAreWrittenAsTheyAreRead) {
    ControlLayouts layouts = ControlLayouts::load({}, {});
    // The pedal's y differs from that of the arrows, so a point or coordinate read from the wrong
    // place shows up.
    layouts[ControlScheme::ButtonsAutoGas] = {{40, 300}, {120, 300}, {280, 310}};
    ASSERT_TRUE(layouts.save());
    std::ifstream in(directory_.path() / "cache" / "controller.bin", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The bytes are checked as well as the round trip, because a mistake shared by save() and
    // load() would cancel out there.
    ASSERT_EQ(bytes.size(), 1344u);
    // Copies the bytes, since a float may not be read through a pointer into a string's
    // characters.
    const auto floatAt = [&](size_t offset) {
        float value;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    };
    // Layout 1, its pedal: the third point, 20 reserved bytes, then x and y.
    EXPECT_EQ(floatAt(84 + 2 * 28 + 20), 280);
    EXPECT_EQ(floatAt(84 + 2 * 28 + 24), 310);
    EXPECT_EQ(bytes.substr(84, 20), std::string(20, '\0'));
    EXPECT_EQ(ControlLayouts::load({}, {})[ControlScheme::ButtonsAutoGas],
              layouts[ControlScheme::ButtonsAutoGas]);
}

TEST_F(Controls, ASchemeThatNoFileShouldHoldIsTheDefault) {
    // Not one of the schemes. The player has to fall back to one with buttons, so that the car can
    // still be steered.
    gameData().controlScheme = static_cast<ControlScheme>(9);
    const auto player = make<Player>(&stage(), nullptr, nullptr);
    EXPECT_EQ(player->scheme(), ControlScheme::ButtonsAutoGas);
    EXPECT_NE(player->rightButton(), nullptr);
}

TEST_F(Controls, TheJoystickAnswersOneFingerInTheLowerLeft) {
    gameData().controlScheme = ControlScheme::Joystick;
    gameData().joystickValue = 10.7f;  // a dead zone of 10
    gameData().joystickLength = 40;
    const auto player = make<Player>(&stage(), nullptr, nullptr);
    stage().push(player.get());
    step();
    // steer is an amount without a sign and the bits tell the side. Joined here, left comes out
    // negative.
    const auto steering = [&] {
        step();
        return player->holds(Player::kRight)  ? gameData().steer
               : player->holds(Player::kLeft) ? -gameData().steer
                                              : 0.0f;
    };
    // Leaves the finger down, so that a later touchMove() carries on from the same centre until
    // the caller lifts it.
    const auto drag = [&](Point from, Point to, int finger = 0) {
        touchDown(toView(from), finger);
        touchMove(toView(to), finger);
        return steering();
    };
    EXPECT_EQ(drag({60, 200}, {100, 200}), 0) << "upper half";
    touchUp(toView({100, 200}));
    EXPECT_EQ(drag({220, 400}, {260, 400}), 0) << "right of the joystick";
    touchUp(toView({260, 400}));

    EXPECT_EQ(drag({60, 400}, {70, 400}), 0) << "in the dead zone";
    touchMove(toView({80, 400}));
    // 20 units of a length of 40 give 0.5. The dead zone is not taken off first, or the result
    // would be 10 / 30.
    EXPECT_FLOAT_EQ(steering(), 0.5f);
    touchMove(toView({0, 400}));
    // 60 units to the left would be 1.5 and are held to 1.
    EXPECT_FLOAT_EQ(steering(), -1) << "beyond full lock";
    // The first finger still holds full left, so dragging another to the right must not change the
    // answer.
    EXPECT_FLOAT_EQ(drag({150, 300}, {190, 300}, 1), -1) << "a second finger";
    touchUp(toView({190, 300}), 1);
    touchUp(toView({0, 400}));
    step();
    EXPECT_EQ(player->controls, 0);
    EXPECT_EQ(gameData().steer, 0);
}

TEST_F(Controls, TiltTurnsPastAThreshold) {
    gameData().controlScheme = ControlScheme::Tilt;
    gameData().tiltMax = 0.5f;
    gameData().tiltMin = 0.1f;
    gameData().tiltValue = 1.5f;
    const auto player = make<Player>(&stage(), nullptr, nullptr);
    stage().push(player.get());
    step();
    struct Case {
        double x;
        int bits;
        float steer;
    };
    // 0.12 is above tiltMin and still does not turn, so the threshold lies higher. 0.3 gives (0.3
    // - 0.1) / (0.5 - 0.1) = 0.5, and -0.9 is past tiltMax and held to 1. The last case shows that
    // levelling out clears the bit and the amount left by the one before.
    for (const auto [x, bits, steer] : {Case{0.12, 0, 0}, Case{0.3, Player::kRight, 0.5f},
                                        Case{-0.9, Player::kLeft, 1}, Case{0.05, 0, 0}}) {
        engine().accelerate({.x = x});
        EXPECT_EQ(player->controls, bits) << x;
        EXPECT_FLOAT_EQ(gameData().steer, steer) << x;
    }
}

TEST_F(Controls, ButtonsChangeNothingWhileTheControlsAreOff) {
    gameData().controlScheme = ControlScheme::Buttons;
    const auto player = make<Player>(&stage(), nullptr, nullptr);
    send(PlayerMessage::LeftDown);
    step();
    // Shows that the messages arrive while the controls are on, without which the check at the end
    // would prove nothing.
    EXPECT_EQ(player->controls, Player::kLeft);
    // Switching off freezes the bits and does not clear them: left stays held although its release
    // arrives, and the pedal's press is not taken up.
    player->enabled = false;
    send(PlayerMessage::LeftUp);
    send(PlayerMessage::PedalDown);
    step();
    EXPECT_EQ(player->controls, Player::kLeft);
}

}  // namespace
}  // namespace test
