/*
 * Checks the script language by itself: text goes into parseScript, and typed commands with their
 * line numbers, or a ScriptError, come out. Nothing is run, so no game or session is needed. The
 * helpers turn a string into steps, or one line into its one command. The tests then cover the
 * arguments and defaults of the commands, the counting of lines, and the exact wording of the
 * refusals.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/script.h"

namespace drive {
namespace {

// A ScriptError passes through to the caller, which the test of refusals relies on.
std::vector<Step> parse(const std::string& text) {
    std::istringstream stream(text);
    return parseScript(stream);
}

// An ASSERT cannot be used in a function that returns a value. So a line without a step is
// reported and a State stands in for it, which keeps steps[0] from being read out of an empty
// vector.
Command only(const std::string& line) {
    const std::vector<Step> steps = parse(line);
    EXPECT_EQ(steps.size(), 1u) << line;
    return steps.empty() ? Command{State{}} : steps[0].command;
}

TEST(Script, ReadsEachCommandWithItsArguments) {
    // std::get also checks the kind of command: it throws if the line was read as another one.
    EXPECT_EQ(std::get<Wait>(only("wait 12")).frames, 12);

    // The key is a path through the state, with numbers as places in a list, and the value stays
    // text whatever it looks like.
    const auto until = std::get<Until>(only("until cars.0.laps 3"));
    EXPECT_EQ(until.key, "cars.0.laps");
    EXPECT_EQ(until.value, "3");
    EXPECT_EQ(until.limit, kDefaultLimit);
    EXPECT_EQ(std::get<Until>(only("until scene SceneMenu 90")).limit, 90);

    // Spaces around and between the words do not count.
    EXPECT_EQ(std::get<Press>(only("press  Key_Right  ")).frame, "Key_Right");
    EXPECT_EQ(std::get<Tap>(only("tap 160 240.5")).at, (engine::Point{160, 240.5f}));

    // Negative coordinates are taken: whether a point lies on the surface is not the parser's
    // concern.
    const auto touch = std::get<Touch>(only("touch 2 move 10 -4"));
    EXPECT_EQ(touch.id, 2);
    EXPECT_EQ(touch.phase, engine::TouchPhase::Moved);
    EXPECT_EQ(touch.at, (engine::Point{10, -4}));
    EXPECT_EQ(std::get<Touch>(only("touch 0 down 1 1")).phase, engine::TouchPhase::Began);
    EXPECT_EQ(std::get<Touch>(only("touch 0 up 1 1")).phase, engine::TouchPhase::Ended);

    EXPECT_DOUBLE_EQ(std::get<Tilt>(only("tilt -0.25")).x, -0.25);
    EXPECT_TRUE(std::get<AutopilotSwitch>(only("autopilot on")).on);
    // Without a number the reaction is 200 ms.
    EXPECT_EQ(std::get<AutopilotSwitch>(only("autopilot on")).reaction, 200);
    EXPECT_EQ(std::get<AutopilotSwitch>(only("autopilot on 350")).reaction, 350);
    EXPECT_FALSE(std::get<AutopilotSwitch>(only("autopilot off")).on);
    // Driving straight is an autopilot that is on but does not steer, not a third state of the
    // switch.
    const auto straight = std::get<AutopilotSwitch>(only("autopilot straight"));
    EXPECT_TRUE(straight.on);
    EXPECT_FALSE(straight.steers);
    // The file is the rest of the line, so a path may contain spaces.
    EXPECT_EQ(std::get<Shot>(only("shot out/the menu.png")).file, "out/the menu.png");
    for (const char* plain : {"back", "background", "foreground", "lose-context", "state"})
        EXPECT_NO_THROW(only(plain)) << plain;
    EXPECT_TRUE(std::holds_alternative<LoseContext>(only("lose-context")));
}

TEST(Script, ReadsTheRacesToPlayAndWhatTheyMustComeTo) {
    // Ranges include both ends and may be mixed with single numbers: 1-3,7 gives 1, 2, 3 and 7.
    // With no options the race is tried up to 5 times for gold, with no car chosen.
    const auto campaign = std::get<PlayRaces>(only("race 1-3,7"));
    EXPECT_EQ(campaign.races, (std::vector<int>{1, 2, 3, 7}));
    EXPECT_EQ(campaign.car, std::nullopt);
    EXPECT_EQ(campaign.tries, 5);
    EXPECT_EQ(campaign.expect, Expect::Gold);

    const auto chosen = std::get<PlayRaces>(only("race 12 car=1 tries=2"));
    EXPECT_EQ(chosen.car, 1);
    EXPECT_EQ(chosen.tries, 2);
    // Asking for the best car is the same as naming none.
    EXPECT_EQ(std::get<PlayRaces>(only("race 12 car=best")).car, std::nullopt);
    // Only gold is tried for more than once.
    for (auto [line, expect] : {std::pair{"race 4 expect=none", Expect::NoCup},
                                {"race 4 expect=beaten", Expect::Beaten},
                                {"race 4 expect=any tries=1", Expect::Any}}) {
        const auto once = std::get<PlayRaces>(only(line));
        EXPECT_EQ(once.expect, expect) << line;
        EXPECT_EQ(once.tries, 1) << line;
    }
}

TEST(Script, SkipsBlankLinesAndCommentsAndKeepsTheLineNumbers) {
    const std::vector<Step> steps = parse("# a race\n\nwait 1\r\n   \n  # more\nstate\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].line, 6);
}

TEST(Script, RefusesALineThatIsNoCommandAndNamesIt) {
    struct Case {
        const char* line;
        const char* says;
    };
    // The messages quote the offending word as it was written. In "race 1,,2" that word is empty,
    // so the message begins with a space.
    for (const auto [line, says] : {
             Case{"jump 3", "\"jump\" is no command"},
             Case{"wait", "wait takes 1 argument, not 0"},
             Case{"wait 3 4", "wait takes 1 argument, not 2"},
             Case{"wait -1", "-1 is no count of frames"},
             Case{"wait 2.5", "2.5 is no count of frames"},
             Case{"until scene", "until takes 2 or 3 arguments, not 1"},
             Case{"until scene SceneMenu soon", "soon is no count of frames"},
             Case{"press", "press needs a sprite frame"},
             Case{"tap 3", "tap takes 2 arguments, not 1"},
             Case{"tap x 3", "x is no number"},
             Case{"touch 1 press 3 4", "press is not down, move or up"},
             Case{"touch one down 3 4", "one is no finger"},
             Case{"autopilot maybe", "autopilot is on [MS], off or straight, not maybe"},
             Case{"autopilot off 200", "autopilot is on [MS], off or straight, not off 200"},
             Case{"autopilot on soon", "soon is no reaction in milliseconds"},
             Case{"race", "race takes 1 to 4 arguments, not 0"},
             Case{"race 0", "0 is no race number"},
             Case{"race 9-3", "9-3 runs backwards"},
             Case{"race 1,,2", " is no race number"},
             Case{"race 3 car=red", "red is no car number"},
             Case{"race 3 tries=0", "0 is no number of tries"},
             Case{"race 3 expect=silver", "expect is gold, none, beaten or any, not silver"},
             Case{"race 3 fast", "fast is not car=, tries= or expect="},
             Case{"race 3 expect=none tries=3", "only gold is worth more than one try"},
             Case{"shot picture.jpg", "picture.jpg is no .png file"},
             Case{"back now", "back takes 0 arguments, not 1"},
         }) {
        try {
            parse("wait 1\n" + std::string(line));
            ADD_FAILURE() << line << " was taken";
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.line(), 2) << line;
            // Compares the whole message and not a part of it, so any change of wording has to be
            // made here as well.
            EXPECT_EQ(error.what(), "line 2: " + std::string(says));
        }
    }
}

}  // namespace
}  // namespace drive
