#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/temporary_directory.h"
#include "drive/game.h"
#include "drive/runner.h"
#include "drive/session.h"
#include "drive/state.h"
#include "frw/callback/manager.h"
#include "frw/callback/subscription.h"
#include "frw/ipt/managerext.h"
#include "game/data/control_scheme.h"
#include "game/race/controls/player.h"
#include "game/race/items/cone.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "stand_in/stand_in_game.h"

namespace drive {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The stand-in game, driven by script lines.
class Drive : public testing::Test {
protected:
    // How many frames a press waits for its button before it fails; the same number appears in the
    // expected message.
    static constexpr int kPressLimit = 60;

    // The runner is given references to the session and to out_, so the session has to exist
    // first. The two frames waited for here are why the first state printed in a test says frame
    // 2.
    explicit Drive(engine::Size surface = {320, 480}) {
        session_.emplace(
            Session::Setup{.surface = surface, .seed = 1, .package = VEXORIA_PACKAGE_DIR},
            stand_in::makeApplication());
        runner_.emplace(*session_, out_, kPressLimit);
        run("wait 2");
    }

    // A script is parsed to its end before any of it runs, and its lines are counted from 1 in
    // each call. The session carries on from call to call, so a test can go on where its last
    // script stopped.
    void run(const std::string& script) {
        std::istringstream text(script);
        runner_->run(parseScript(text));
    }
    /// The message of the command that fails.
    std::string failure(const std::string& script) {
        // Only a ScriptError is turned into text. If the script succeeds, the text returned
        // matches no expected message, so the test fails there.
        try {
            run(script);
        } catch (const ScriptError& error) {
            return error.what();
        }
        return "nothing failed";
    }
    json state() const { return stateOf(*session_); }
    Session& session() { return *session_; }

    // Declared in order of dependence: members are destroyed in reverse, so the runner goes before
    // the session and the stream it was given.
    std::ostringstream out_;
    std::optional<Session> session_;
    std::optional<Runner> runner_;
};

TEST_F(Drive, PressesOnlyAButtonThatIsShownAndEnabled) {
    run("press Points\npress Points");
    EXPECT_THAT(stand_in::record().presses, ElementsAre("Points", "Points"));

    for (const char* deaf : {stand_in::kHidden, stand_in::kDisabled, "No_Such_Frame"}) {
        const std::string said = failure(fmt::format("wait 1\npress {}", deaf));
        EXPECT_THAT(said, HasSubstr(fmt::format("line 2: no button showing {} could be pressed in "
                                                "60 frames; shown: ",
                                                deaf)));
        EXPECT_THAT(said, HasSubstr("Arrow_Up (disabled)"));
        // The message names the wanted frame before the list as well, so only the part from
        // "shown:" on can prove that a hidden button is not listed.
        EXPECT_THAT(said.substr(said.find("shown:")), Not(HasSubstr(stand_in::kHidden)));
    }
    // The hidden and disabled buttons would record a press too, so a count of still 2 shows that
    // neither was reached.
    EXPECT_EQ(stand_in::record().presses.size(), 2u);
}

TEST_F(Drive, TouchesReachTheGameInTheSurfacesPoints) {
    // A tap comes as finger 99 going down and up at one point, and here it lands on the Points
    // button. Finger 3 stays in a corner clear of the buttons, so it leaves touches but no press.
    run("tap 160 240\ntouch 3 down 10 20\ntouch 3 move 11 21\ntouch 3 up 11 21");
    EXPECT_THAT(stand_in::record().presses, ElementsAre("Points"));
    // Design units are half a point each on a surface 320 points wide... here one each.
    EXPECT_THAT(stand_in::record().touches,
                ElementsAre("began 99 at 160,240", "ended 99 at 160,240", "began 3 at 10,20",
                            "moved 3 at 11,21", "ended 3 at 11,21"));
}

TEST_F(Drive, TimesTheGesturesByTheFramesHoweverFastTheyAreStepped) {
    frw::ipt::managerext::enableAllGestures();
    using Channel = frw::callback::manager;
    struct Heard : frw::callback::listener {
        void onCallback(Channel* channel) override {
            // Channels are told apart by identity. What is neither a long press nor a swipe must
            // be TouchEnd, as only these three are subscribed to below.
            gestures.push_back(channel == Channel::TouchLong()     ? "long press"
                               : channel == Channel::TouchSwipeH() ? "swipe"
                                                                   : "release");
        }
        std::vector<std::string> gestures;
    } heard;
    const frw::callback::Subscription subscription(
        heard, {Channel::TouchLong(), Channel::TouchSwipeH(), Channel::TouchEnd()});
    // A frame is a thirtieth of a second: a long press lasts 2 s, a swipe less than 0.4 s. Each
    // gesture ends well away from the buttons, and after the window of a double tap.
    struct Case {
        int frames;
        int movedTo;
        const char* gesture;
    };
    // Each pair lies on either side of a limit: 60 frames are 2 s and 59 are 1.97 s; 11 frames are
    // 0.37 s and 12 are exactly 0.4 s, which is no longer a swipe.
    for (const auto [frames, movedTo, gesture] :
         {Case{60, 40, "long press"}, Case{59, 40, "release"}, Case{11, 200, "swipe"},
          Case{12, 200, "release"}}) {
        heard.gestures.clear();
        run(
            fmt::format("touch 1 down 40 40\nwait {}\ntouch 1 move {} 40\ntouch 1 up {} 40\n"
                        "wait 10",
                        frames, movedTo, movedTo));
        // Exactly one gesture is expected, so a long press or a swipe must not be followed by a
        // release of its own.
        EXPECT_THAT(heard.gestures, ElementsAre(gesture)) << frames << " frames";
    }
}

TEST_F(Drive, KeepsTheAlertsAndFrameworkErrorsAndATapClosesAnAlert) {
    run("press Arrow_Left\nwait 1");
    // The alert is kept as its title, a colon and its text.
    EXPECT_EQ(state()["alerts"], json({"Stand-in: A stand-in alert"}));
    EXPECT_EQ(state()["errors"], json({"void standIn(): a stand-in error"}));
    EXPECT_TRUE(session().alertOpen());

    // The tap lands where the Points button is. While the alert is open it closes the alert and
    // presses nothing; the same tap afterwards does press the button.
    run("tap 160 240");
    EXPECT_FALSE(session().alertOpen());
    EXPECT_TRUE(stand_in::record().presses.empty());
    run("tap 160 240");
    EXPECT_THAT(stand_in::record().presses, ElementsAre("Points"));
    // Closing an alert does not take it off the list.
    EXPECT_EQ(state()["alerts"].size(), 1u);
}

TEST_F(Drive, HandsOnTheBackKeyTheTiltAndTheLifeCycle) {
    // A tilt is a position that lasts, not an event: the game hears it again in each frame, so 0.3
    // comes twice in two frames and -0.1 once.
    run("back\ntilt 0.3\nwait 2\ntilt -0.1\nwait 1");
    EXPECT_EQ(stand_in::record().backKeys, 1);
    EXPECT_THAT(stand_in::record().tilts, ElementsAre(0.3, 0.3, -0.1));

    const int64_t before = state()["frame"];
    // Asking for the background twice, or the foreground twice, reaches the game once. The three
    // frames between still count in the session's frame number.
    run("background\nbackground\nwait 3\nforeground\nforeground");
    EXPECT_EQ(stand_in::record().backgrounds, 1);
    EXPECT_EQ(stand_in::record().foregrounds, 1);
    EXPECT_EQ(state()["frame"], before + 3);
    // The game in the background was given no frames, so it heard no tilt.
    EXPECT_EQ(stand_in::record().tilts.size(), 3u);
}

TEST_F(Drive, WaitsUntilTheStateSaysSoOrFailsNamingTheLine) {
    run("press Arrow_Dw\nuntil scene SceneRace 10");
    EXPECT_EQ(state()["scene"], "SceneRace");
    EXPECT_EQ(failure("wait 1\n\nuntil scene Nowhere 5"),
              "line 3: scene is still \"SceneRace\" after 5 frames, not Nowhere");
}

TEST_F(Drive, PrintsTheStateAsOneJsonLine) {
    run("state\npress Arrow_Dw\nuntil scene SceneRace\nstate");
    std::istringstream lines(out_.str());
    std::string first, second, more;
    std::getline(lines, first);
    std::getline(lines, second);
    // Two state commands make exactly two lines, with nothing else printed by the press or the
    // wait between them.
    EXPECT_FALSE(std::getline(lines, more));

    const json menu = json::parse(first);
    EXPECT_EQ(menu["frame"], 2);
    EXPECT_EQ(menu["scene"], "SceneButtons");
    EXPECT_EQ(menu["sceneState"], nullptr);
    for (const char* key : {"score", "pendingScore", "golds"}) EXPECT_EQ(menu[key], 0) << key;
    EXPECT_EQ(menu["alerts"], json::array());
    EXPECT_EQ(menu["errors"], json::array());
    EXPECT_EQ(menu["cars"], json::array());

    const json race = json::parse(second);
    ASSERT_GE(race["cars"].size(), 2u);
    int players = 0;
    for (const json& car : race["cars"]) {
        for (const char* key : {"x", "y", "speed", "laps", "place", "player"})
            EXPECT_TRUE(car.contains(key)) << key;
        // Adds 1 for the player's car and 0 for the others, so the sum of 1 means exactly one
        // player.
        players += car["player"].get<bool>();
    }
    EXPECT_EQ(players, 1);
}

TEST_F(Drive, SavesShotsAndDrawsAgainAfterTheContextIsLost) {
    const tools::TemporaryDirectory directory;
    const std::string before = (directory.path() / "before.png").string();
    const std::string after = (directory.path() / "after.png").string();
    // The script asks for no frames between the shots, so the pictures are expected to be equal
    // pixel by pixel, although the second is drawn with what was loaded again.
    run(fmt::format("shot {}\nlose-context\nshot {}", before, after));

    const auto read = [](const std::string& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return engine::Image::decode(bytes.str());
    };
    const std::optional<engine::Image> first = read(before), second = read(after);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->width, 320);
    EXPECT_EQ(first->height, 480);
    EXPECT_EQ(*first, *second);
    // The buttons are drawn: the picture is not one colour.
    EXPECT_NE(first->at(160, 240), first->at(5, 5));

    // The folder "missing" does not exist, so the file cannot be opened, and the failure names the
    // script's line like any other.
    EXPECT_THAT(failure(fmt::format("shot {}/missing/x.png", directory.path().string())),
                HasSubstr("line 1: cannot write"));
}

/// The stand-in game on a phone of some shape.
class OnGlass : public Drive, public testing::WithParamInterface<engine::Size> {
protected:
    // Replaces the default surface of 320 x 480 by the one under test before the game is started.
    OnGlass() : Drive(GetParam()) {}
};

TEST_P(OnGlass, TheRestlessPlayerTouchesTheWholeGlassAndNothingBeyondIt) {
    run("random 3000 3");
    const engine::Size glass = GetParam();
    std::vector<std::string> beyond;
    // The greatest y touched, as y grows downwards. It stays 0 if there were no touches at all, so
    // the last check also keeps the test from passing on an empty record.
    float lowest = 0;
    for (const std::string& touch : stand_in::record().touches) {
        engine::Point at;
        // The starred fields are read but not counted, so 2 means that both coordinates were
        // found.
        ASSERT_EQ(std::sscanf(touch.c_str(), "%*s %*d at %f,%f", &at.x, &at.y), 2) << touch;
        if (at.x < 0 || at.x > glass.width || at.y < 0 || at.y > glass.height)
            beyond.push_back(touch);
        lowest = std::max(lowest, at.y);
    }
    EXPECT_THAT(beyond, IsEmpty()) << "on " << glass.width << " x " << glass.height;
    // The bottom of a tall glass lies beyond the design space, and is reached all the same.
    EXPECT_GT(lowest, 0.95f * glass.height);
}

// Wider than 2:3, where the glass ends above the design space's foot; the reference; and tall.
INSTANTIATE_TEST_SUITE_P(EveryShape, OnGlass,
                         testing::Values(engine::Size{768, 1024}, engine::Size{640, 960},
                                         engine::Size{1080, 2400}));

TEST(Autopilot, SteersTowardsTheTargetAndSlowsForASharpTurn) {
    struct Case {
        float heading;
        engine::Point target;
        float speed;
        float steer;
        bool slows;
    };
    for (const auto& [heading, target, speed, steer, slows] : {
             // The steer expected is the angle to the target over 45 degrees, held within -1 and
             // 1. For {100, -20} that is -11.3 / 45 = -0.251. From heading 350 to a target at 10
             // degrees the turn is 20 and not -340, which gives 0.444.
             Case{0, {100, 0}, 3, 0, false},             // straight ahead
             Case{0, {100, 2}, 3, 0, false},             // within a few degrees
             Case{0, {100, -20}, 3, -0.251f, false},     // a little to the left: y grows downwards
             Case{90, {0, 100}, 3, 0, false},            // straight down
             Case{350, {100, 17.6f}, 3, 0.444f, false},  // across 0 degrees
             Case{0, {0, 100}, 3, 1, true},              // a right angle, at full lock
             Case{0, {0, 100}, 1, 1, false},             // slowly enough to take it
             Case{0, {-100, -1}, 3, -1, true},           // behind, a little to the left
         }) {
        const Autopilot::Sight sight{.position = {0, 0}, .heading = heading, .speed = speed};
        for (const bool automaticGas : {false, true}) {
            const Autopilot::Wish wish = Autopilot::decide(sight, target, automaticGas);
            EXPECT_NEAR(wish.steer, steer, 0.002f) << heading << " to " << target.x;
            // The pedal is the gas, or with automatic gas the brake.
            EXPECT_EQ(wish.pedal, slows == automaticGas) << heading << " to " << target.x;
        }
    }
}

TEST(Autopilot, ReactsInWholeFramesNoSoonerThanAskedAndCanDriveStraight) {
    // Rounded up to whole frames of a thirtieth of a second: 350 ms are 10.5 frames and become 11,
    // and 34 ms are just over one and become 2. Negative times count as 0.
    for (const auto& [milliseconds, frames] :
         {std::pair{200, 6}, {350, 11}, {34, 2}, {0, 0}, {-50, 0}})
        EXPECT_EQ(Autopilot::framesFor(milliseconds), frames) << milliseconds;
    // Full ahead, whether the pedal is the gas or the brake.
    EXPECT_EQ(Autopilot::goStraight(false).steer, 0);
    EXPECT_TRUE(Autopilot::goStraight(false).pedal);
    EXPECT_FALSE(Autopilot::goStraight(true).pedal);
}

TEST_F(Drive, TheAutopilotGoesForTheNearestConeAheadThatIsStillStanding) {
    // The race has to be running before Race::getInstance() is used for its items.
    run("press Arrow_Dw\nuntil scene SceneRace");
    GameItemsManager& items = *Race::getInstance()->items();
    const Autopilot::Sight sight{.position = {500, 500}, .heading = 0, .speed = 3};
    // Gives back the placed cone itself, so that a test can mark it as hit.
    const auto cone = [&](Point at) -> Cone& { return items.place<Cone>(at); };
    cone({700, 500});             // beyond reach
    cone({420, 500});             // behind
    // This cone is 100 away, nearer than the right one at 104.4, so it is its angle that rules it
    // out and not its distance.
    cone({560, 420});             // too far to the side
    cone({540, 505}).hit = true;  // knocked down already
    cone({600, 530});             // this one
    cone({630, 470});             // ahead too, but farther
    EXPECT_EQ(Autopilot::itemAhead(sight, items.bonuses()), (Point{600, 530}));
    // Turned round, the cone that was behind is now 80 straight ahead, and those on the other side
    // no longer count.
    EXPECT_EQ(Autopilot::itemAhead({.position = {500, 500}, .heading = 180}, items.bonuses()),
              (Point{420, 500}));
}

class Autopiloting : public Drive, public testing::WithParamInterface<ControlScheme> {};

TEST_P(Autopiloting, DrivesTheCarRoundTheTrackByTheSchemesControlsAndLetsGo) {
    // Has to come before the race starts, because the race scene copies the scheme into the game
    // data while it sets itself up.
    stand_in::scheme = GetParam();
    // 2400 frames are 80 s of play, in which the car must complete at least one lap.
    run("press Arrow_Dw\nuntil scene SceneRace\nautopilot on\nwait 2400");
    const json cars = state()["cars"];
    const auto car = std::ranges::find_if(cars, [](const json& c) { return c["player"] == true; });
    ASSERT_NE(car, cars.end());
    EXPECT_GE((*car)["laps"], 1);

    run("autopilot off\nwait 1");
    // One frame after the autopilot is switched off no control may still be held, whichever scheme
    // was used to hold it.
    EXPECT_EQ(racePlayer()->controls, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, Autopiloting,
                         testing::Values(ControlScheme::Buttons, ControlScheme::ButtonsAutoGas,
                                         ControlScheme::Joystick, ControlScheme::JoystickAutoGas,
                                         ControlScheme::Tilt));

}  // namespace
}  // namespace drive
