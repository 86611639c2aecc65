// vexoria: the game in a window of its own.

#include <SDL.h>
#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/director.h"
#include "host/desktop/alerts.h"
#include "host/desktop/drive_keys.h"
#include "host/desktop/frame_clock.h"
#include "host/desktop/input.h"
#include "host/desktop/options.h"
#include "host/desktop/platform.h"
#include "host/desktop/window.h"

namespace {

using namespace desktop;
using Clock = FrameClock::Clock;

int fail(const std::string& why) {
    std::fputs(fmt::format("vexoria: {}\n", why).c_str(), stderr);
    return 1;
}

/// Until the next step is due, or for ever while the game is in the background.
bool waitForEvent(SDL_Event& event, const FrameClock& clock, bool inBackground) {
    if (inBackground) return SDL_WaitEvent(&event) != 0;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(clock.nextStep() - Clock::now());
    return wait.count() > 0 ? SDL_WaitEventTimeout(&event, int(wait.count())) != 0
                            : SDL_PollEvent(&event) != 0;
}

/// Runs the game until the player closes the window or the game ends itself.
void play(Window& window, Platform& platform, engine::Size surface) {
    engine::Engine& engine = platform.engine();
    Alerts& alerts = platform.host().alerts();
    AlertBox alertBox(alerts);
    InputTranslator translator(surface, window.size());
    KeyDriver driver;
    FrameClock clock(kStepInterval, Clock::now());

    const auto show = [&] {
        alertBox.refresh();
        window.present(&alertBox);
    };
    const auto deliver = [&](const Input& input) {
        if (const auto* touch = std::get_if<input::Touch>(&input)) {
            engine.touch(touch->phase, kMouseFinger, touch->view);
        } else if (std::holds_alternative<input::BackKey>(input)) {
            engine.backKey();
        } else if (const auto* drive = std::get_if<input::Drive>(&input)) {
            driver.set(drive->key, drive->held);
        } else if (const auto* background = std::get_if<input::Background>(&input)) {
            if (background->entered) {
                engine::log(engine::LogPriority::Info, "host", "the game goes to the background");
                // The keys' fingers lift with the focus, as the mouse's does.
                driver.releaseAll();
                driveByKeys(driver, engine, surface);
                engine.enterBackground();
            } else {
                engine::log(engine::LogPriority::Info, "host",
                            "the game is back in the foreground");
                engine.enterForeground();
                clock.restart(Clock::now());
            }
        } else if (std::holds_alternative<input::CloseAlert>(input)) {
            if (!alerts.empty()) alerts.closeFront();
        }
    };

    show();
    bool open = true;
    while (open && !platform.host().finished() && !engine::director().hasEnded()) {
        SDL_Event event;
        bool exposed = false;
        for (bool any = waitForEvent(event, clock, translator.inBackground()); any;
             any = SDL_PollEvent(&event)) {
            exposed = exposed || (event.type == SDL_WINDOWEVENT &&
                                  event.window.event == SDL_WINDOWEVENT_EXPOSED);
            for (const Input& input : translator.translate(event, !alerts.empty())) {
                open = open && !std::holds_alternative<input::Quit>(input);
                deliver(input);
            }
        }
        // A phone gives a game in the background no frames.
        const int steps = translator.inBackground() ? 0 : clock.takeDueSteps(Clock::now());
        for (int i = 0; i < steps; ++i) {
            driveByKeys(driver, engine, surface);
            platform.step();
        }
        if (open && (steps > 0 || exposed)) show();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const auto parsed = parseOptions(arguments);
    if (const auto* finish = std::get_if<Finish>(&parsed)) {
        std::fputs(finish->output.c_str(), stdout);
        std::fputs(finish->error.c_str(), stderr);
        return finish->status;
    }
    const Options& options = std::get<Options>(parsed);

    const Environment environment = processEnvironment();
    const std::filesystem::path executable = executablePath();
    const std::optional<std::filesystem::path> package = packageBeside(executable);
    if (!package)
        return fail(fmt::format("the game's files are missing: there is no package in {}",
                                executable.parent_path().string()));
    const std::optional<std::filesystem::path> home = homeDirectory(options.home, environment);
    if (!home) return fail("there is no home directory: give one with --home");
    const Language locale = languageOfEnvironment(environment);

    try {
        Window window(options.surface);
        Platform platform({.surface = options.surface,
                           .language = options.language.empty()
                                           ? locale
                                           : chosenLanguage(options.language, locale),
                           .locations = {.package = *package, .home = *home}});
        if (!platform.runGame()) return fail("the game could not start");
        play(window, platform, options.surface);
    } catch (const std::runtime_error& error) {
        return fail(error.what());
    }
    return 0;
}
