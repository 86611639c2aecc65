/*
 * Starts the built program as a process of its own and checks what a player at a terminal gets:
 * the exit status, the output and the error text. Both tests use runs that end by themselves,
 * either after the help or because the game cannot start.
 */
#include <gmock/gmock.h>

#include "common/temporary_directory.h"
#include "run_program.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// The program run to its end, from a working directory of its own.
class ProgramTest : public testing::Test {
protected:
    // Runs the program and waits for its end, so the caller can read status and texts at once. The
    // reference is good until the next run(), which replaces the Program held in program_.
    Program& run(const std::vector<std::string>& arguments, std::vector<std::string> changes = {},
                 const std::string& program = VEXORIA_PROGRAM) {
        std::vector<std::string> command{program};
        command.insert(command.end(), arguments.begin(), arguments.end());
        // HOME points to the temporary directory, so that a run leaves the files of the real user
        // alone.
        changes.push_back("HOME=" + directory_.path().string());
        program_.emplace(command, changes, directory_.path());
        EXPECT_TRUE(program_->started());
        EXPECT_NE(program_->wait(), std::nullopt) << "it has ended";
        return *program_;
    }

    tools::TemporaryDirectory directory_;
    std::optional<Program> program_;
};

TEST_F(ProgramTest, TellsItsOptions) {
    Program& program = run({"--help"});
    EXPECT_EQ(program.wait(), 0);
    EXPECT_THAT(program.output(), HasSubstr("--size WxH"));
    EXPECT_EQ(program.error(), "");
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
    // The copy lies in a directory with no package beside it, which is what the last case needs.
    const std::string copy = (directory_.path() / "vexoria").string();
    std::filesystem::copy_file(VEXORIA_PROGRAM, copy);
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        std::string program;
        std::string why;
    };
    // Each case breaks one thing, and its last field is a word that the message has to contain.
    // That word becomes part of a regular expression, so a new one must not hold special
    // characters.
    for (const auto& [arguments, environment, program, why] : {
             Case{{"--size", "wide"}, {}, VEXORIA_PROGRAM, "no size"},
             Case{{"--size", "600x600"}, {}, VEXORIA_PROGRAM, "wider than 3:4"},
             Case{{"--volume", "3"}, {}, VEXORIA_PROGRAM, "--volume"},
             Case{
                 {}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, VEXORIA_PROGRAM, "display"},
             Case{{}, {}, copy, "package"},
         }) {
        Program& ended = run(arguments, environment, program);
        EXPECT_NE(ended.wait(), 0) << why;
        // The whole error text has to match, so a further line from the program or a library would
        // fail the test.
        EXPECT_THAT(ended.error(), MatchesRegex("vexoria: [^\n]*" + why + "[^\n]*\n"));
    }
}

}  // namespace
}  // namespace test
