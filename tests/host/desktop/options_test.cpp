/*
 * Checks what parseOptions() makes of a command line: either Options to start with, or a Finish
 * with the exit status and the text for output and error. A refusal and a call for help are both a
 * Finish and differ in the status and in which text is filled.
 */
#include <gmock/gmock.h>

#include "host/desktop/options.h"

namespace desktop {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

std::variant<Options, Finish> parse(std::vector<std::string> arguments) {
    return parseOptions(arguments);
}

TEST(Options, HaveDefaultsAndTakeWhatIsGiven) {
    const Options defaults = std::get<Options>(parse({}));
    EXPECT_EQ(defaults.surface, (engine::Size{640, 960}));
    EXPECT_EQ(defaults.language, "");
    EXPECT_EQ(defaults.home, "");

    // A value may follow its option as the next argument or after an equals sign; both forms are
    // mixed here.
    const Options chosen =
        std::get<Options>(parse({"--size", "320x480", "--lang=pt_BR", "--home", "saves"}));
    EXPECT_EQ(chosen.surface, (engine::Size{320, 480}));
    EXPECT_EQ(chosen.language, "pt_BR");
    EXPECT_EQ(chosen.home, "saves");

    // The widest screen that the layouts fit.
    EXPECT_EQ(std::get<Options>(parse({"--size", "768x1024"})).surface, (engine::Size{768, 1024}));
}

TEST(Options, RefuseWhatTheyCannotUseInOneLine) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--size", "640"},
             {"--size", "640x"},
             {"--size", "0x960"},
             {"--size", "-640x960"},
             {"--size", "640x960x2"},
             {"--size", "99999x960"},
             {"--size", "960x640"},
             {"--size", "600x600"},
             {"--size", "769x1024"},
             {"--lang", "portuguese"},
             {"--lang", "p"},
             {"--home"},
             {"--fullscreen"},
             {"track01"},
         }) {
        const auto parsed = parse(arguments);
        // This has to stop the test, because std::get would throw if the arguments had been
        // accepted.
        ASSERT_TRUE(std::holds_alternative<Finish>(parsed)) << arguments[0];
        const Finish& finish = std::get<Finish>(parsed);
        EXPECT_NE(finish.status, 0);
        EXPECT_EQ(finish.output, "");
        // The expression has to match the whole text: the program's name, one message and one line
        // break at the end, with no second line.
        EXPECT_THAT(finish.error, MatchesRegex("vexoria: [^\n]+\n")) << arguments[0];
    }
}

TEST(Options, SayThatTheGameIsHeldUpright) {
    // A size is refused when four times its width is more than three times its height. For
    // 769x1024 that is 3076 against 3072, while 768x1024 comes out even and is accepted above.
    for (const char* size : {"961x960", "600x600", "769x1024"}) {
        const Finish wide = std::get<Finish>(parse({"--size", size}));
        // The exact status is fixed here, where the test before only asks that it is not 0.
        EXPECT_EQ(wide.status, 105) << size;
        EXPECT_THAT(wide.error, HasSubstr(std::string(size) + " is wider than 3:4")) << size;
    }
}

TEST(Options, HelpTellsEachOptionAndSucceeds) {
    const Finish help = std::get<Finish>(parse({"--help"}));
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.error, "");
    for (const char* option : {"--size WxH", "--lang CODE", "--home DIR", "no wider than 3:4"})
        EXPECT_THAT(help.output, HasSubstr(option));
}

}  // namespace
}  // namespace desktop
