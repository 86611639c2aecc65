// vexoria-drive: the whole game without a window, played by a script.

#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "drive/game.h"
#include "drive/options.h"
#include "drive/runner.h"
#include "drive/session.h"

namespace {

// Returns the exit status, so that main can print the reason and leave in one statement.
int fail(const std::string& why) {
    std::fputs(fmt::format("vexoria-drive: {}\n", why).c_str(), stderr);
    return 1;
}

void report(const drive::Runner::Timing& timing) {
    const double seconds = timing.stepping.count();
    // Goes to the error stream, as the runner writes to standard output. 900 frames in 1.5 s give
    // 600 a second; a time of zero gives 0 rather than a division by it.
    std::fputs(fmt::format("vexoria-drive: {} frames in {:.2f} s, {:.0f} a second; {} drawn in "
                           "{:.2f} s\n",
                           timing.frames, seconds, seconds > 0 ? timing.frames / seconds : 0.0,
                           timing.drawn, timing.drawing.count())
                   .c_str(),
               stderr);
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's name; the min keeps the range valid, and empty, when argc is 0.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const auto parsed = drive::parseOptions(arguments);
    if (const auto* finish = std::get_if<desktop::Finish>(&parsed)) {
        std::fputs(finish->output.c_str(), stdout);
        std::fputs(finish->error.c_str(), stderr);
        return finish->status;
    }
    const drive::Options& options = std::get<drive::Options>(parsed);
    if (options.setup.package.empty())
        return fail("the game's files are missing: give them with --package");

    // Stays unopened when the script comes from standard input.
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) return fail(fmt::format("cannot read the script {}", options.script));
    }
    try {
        // The whole script is parsed before the game is made, so a mistake in its last line shows
        // before any frame runs.
        const std::vector<drive::Step> steps =
            drive::parseScript(options.script == "-" ? std::cin : file);
        std::unique_ptr<engine::Application> game = makeGameApplication();
        if (!game) return fail("this build has no game to play");
        drive::Session session(options.setup, std::move(game));
        // Declared after the session it refers to, and so destroyed before it.
        drive::Runner runner(session, std::cout);
        runner.run(steps);
        report(runner.timing());
    } catch (const drive::ScriptError& error) {
        // Puts the script's name before the message, which the handler below does not.
        return fail(
            fmt::format("{}: {}", options.script == "-" ? "-" : options.script, error.what()));
    } catch (const std::runtime_error& error) {
        return fail(error.what());
    }
    return 0;
}
