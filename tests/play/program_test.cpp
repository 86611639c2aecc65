#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "common/temporary_directory.h"
#include "host/desktop/run_program.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The program on the stand-in game, with a script of these lines.
class Program : public testing::Test {
protected:
    // A status of -1 stands for a program that had not ended within the 60 s it is given.
    struct Run {
        int status = -1;
        std::string output;
        std::string error;
    };

    Run run(const std::string& script, std::vector<std::string> options = {"--seed", "7"}) {
        const std::filesystem::path file = directory_.path() / "script";
        std::ofstream(file) << script;
        std::vector<std::string> arguments = {VEXORIA_STAND_IN};
        // The small default size is added only if the options name none, so a test of --size
        // passes its own value alone. The script file comes last, after all the options.
        if (std::ranges::find(options, "--size") == options.end())
            arguments.insert(arguments.end(), {"--size", "320x480"});
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(file.string());
        test::Program program(arguments, {}, directory_.path());
        const std::optional<int> status = program.wait(std::chrono::seconds(60));
        return {status.value_or(-1), program.output(), program.error()};
    }

    tools::TemporaryDirectory directory_;
};

TEST_F(Program, PlaysAScriptAndPrintsTheStateOnItsOutput) {
    const Run played =
        run("# to the race, and round it\npress Arrow_Dw\nuntil scene SceneRace\n"
            "autopilot on\nwait 300\nstate\n");
    EXPECT_EQ(played.status, 0) << played.error;
    // The keys come in alphabetical order because nlohmann's json objects are sorted, so the start
    // of the line can be compared as text.
    EXPECT_THAT(played.output, StartsWith("{\"alerts\":[],\"bonusOnZone\":false,\"cars\":[{"));
    EXPECT_EQ(std::ranges::count(played.output, '\n'), 1);
    EXPECT_THAT(played.error, HasSubstr(" frames in "));

    // The same seed plays the same race.
    EXPECT_EQ(run("press Arrow_Dw\nuntil scene SceneRace\nautopilot on\nwait 300\nstate\n").output,
              played.output);
}

TEST_F(Program, StopsAtTheFirstCommandThatFailsAndNamesItsLine) {
    struct Case {
        const char* script;
        const char* says;
    };
    // Both scripts contain a state command and both must print nothing, for different reasons: in
    // the first it comes after the failure, and in the second the whole script is refused before
    // its first line runs. The prefix "script" is the name of the file.
    for (const auto [script, says] : {
             Case{"wait 1\nuntil scene Nowhere 3\nstate\n",
                  "script: line 2: scene is still \"SceneButtons\" after 3 frames, not Nowhere\n"},
             // A script that cannot be read is not started.
             Case{"state\nwait soon\n", "script: line 2: soon is no count of frames\n"},
         }) {
        const Run played = run(script);
        EXPECT_EQ(played.status, 1) << script;
        EXPECT_EQ(played.output, "") << script;
        EXPECT_THAT(played.error, HasSubstr(says)) << script;
    }
}

TEST_F(Program, RefusesOptionsThatMakeNoSense) {
    struct Case {
        std::vector<std::string> options;
        const char* says;
    };
    // The widest shape allowed is 3:4, or 0.75. 960x640 is 1.5 and 600x600 is 1, so both are
    // refused, while 640 alone has no height.
    for (const auto& [options, says] :
         {Case{{"--size", "640"}, "640 is no size"},
          Case{{"--size", "960x640"}, "960x640 is wider than 3:4"},
          Case{{"--size", "600x600"}, "600x600 is wider than 3:4"},
          Case{{"--lang", "1"}, "1 is no language"}, Case{{"--package", "/nowhere"}, "/nowhere"},
          Case{{"--seed", "minus"}, "minus"}}) {
        const Run played = run("state\n", options);
        EXPECT_NE(played.status, 0) << options[0];
        EXPECT_THAT(played.error, HasSubstr(says)) << options[0];
        EXPECT_THAT(played.error, HasSubstr("(see vexoria-drive --help)")) << options[0];
    }
}

}  // namespace
