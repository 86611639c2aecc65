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
    // Rounded up, since a remainder of 0.4 ms cut to 0 would make the loop poll without pause
    // until the step is due. With a step already due the wait is zero or negative, and the queue
    // is only polled.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(clock.nextStep() - Clock::now());
    return wait.count() > 0 ? SDL_WaitEventTimeout(&event, int(wait.count())) != 0
                            : SDL_PollEvent(&event) != 0;
}

/// One run of the game in the window, from the first frame until the player closes the window or
/// the game ends itself.
class Session {
public:
    // Members are initialised in the order of their declaration, so alerts_ is bound before
    // alertBox_ takes it. The window's size is read here once, for the translator.
    Session(Window& window, Platform& platform, engine::Size surface)
        : window_(window),
          platform_(platform),
          engine_(platform.engine()),
          alerts_(platform.host().alerts()),
          alertBox_(alerts_),
          translator_(surface, window.size()),
          surface_(surface),
          clock_(kStepInterval, Clock::now()) {}

    void run() {
        show();
        // Three things end the run: a Quit input, the host being finished, or the director having
        // ended.
        while (open_ && !platform_.host().finished() && !engine::director().hasEnded()) {
            const bool exposed = takeEvents();
            // A phone gives a game in the background no frames.
            const int steps = translator_.inBackground() ? 0 : clock_.takeDueSteps(Clock::now());
            for (int i = 0; i < steps; ++i) {
                // Repeated before each step, so that when several are due at once every one of
                // them follows the keys.
                driveByKeys(driver_, engine_, surface_);
                platform_.step();
            }
            // A mouse event that arrives between two steps draws nothing by itself; its effect
            // shows after the next step.
            if (open_ && (steps > 0 || exposed)) show();
        }
    }

private:
    void show() {
        alertBox_.refresh();
        window_.present(&alertBox_);
    }

    /// Waits for the window's events, and hands on what they mean. Whether the window needs
    /// drawing again.
    bool takeEvents() {
        SDL_Event event;
        bool exposed = false;
        // The first call may sleep; the later ones only drain the queue, so that waiting events
        // are handed on before the next step.
        for (bool any = waitForEvent(event, clock_, translator_.inBackground()); any;
             any = SDL_PollEvent(&event)) {
            exposed = exposed || (event.type == SDL_WINDOWEVENT &&
                                  event.window.event == SDL_WINDOWEVENT_EXPOSED);
            // The alerts are asked again for each event, because an earlier one in the same pass
            // may have closed or opened a box.
            for (const Input& input : translator_.translate(event, !alerts_.empty())) {
                // Once false it stays false; events still in the queue are delivered all the same.
                open_ = open_ && !std::holds_alternative<input::Quit>(input);
                deliver(input);
            }
        }
        return exposed;
    }

    // Quit has no branch here, as takeEvents has already noted it in open_.
    void deliver(const Input& input) {
        if (const auto* touch = std::get_if<input::Touch>(&input)) {
            engine_.touch(touch->phase, kMouseFinger, touch->view);
            // By now a button under the mouse has said that it was pressed, if it was.
            if (touch->phase == engine::TouchPhase::Ended)
                engine::log(engine::LogPriority::Debug, "host", "the mouse button is released");
        } else if (std::holds_alternative<input::BackKey>(input)) {
            engine_.backKey();
        } else if (const auto* drive = std::get_if<input::Drive>(&input)) {
            driver_.set(drive->key, drive->held);
        } else if (const auto* background = std::get_if<input::Background>(&input)) {
            background->entered ? enterBackground() : enterForeground();
        } else if (std::holds_alternative<input::CloseAlert>(input)) {
            if (!alerts_.empty()) alerts_.closeFront();
        }
    }

    void enterBackground() {
        engine::log(engine::LogPriority::Info, "host", "the game goes to the background");
        // The keys' fingers lift with the focus, as the mouse's does.
        driver_.releaseAll();
        // The lifts go to the engine at once, before it is told of the background: no steps run
        // there, so run() would not pass them on until the return.
        driveByKeys(driver_, engine_, surface_);
        engine_.enterBackground();
    }

    void enterForeground() {
        engine::log(engine::LogPriority::Info, "host", "the game is back in the foreground");
        engine_.enterForeground();
        // No steps were taken while away, so timing starts again from now, not from a moment long
        // past.
        clock_.restart(Clock::now());
    }

    Window& window_;
    Platform& platform_;
    // This reference and alerts_ come from platform_, which must outlive the session, as must
    // window_.
    engine::Engine& engine_;
    Alerts& alerts_;
    AlertBox alertBox_;
    InputTranslator translator_;
    KeyDriver driver_;
    engine::Size surface_;
    FrameClock clock_;
    bool open_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    // With an argc of 0 both ends are argv, which gives an empty list; otherwise the program's
    // name is skipped.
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
        // The platform is declared after the window and so destroyed before it; the Session, a
        // temporary, is gone by the end of its own statement.
        Window window(options.surface);
        Platform platform({.surface = options.surface,
                           .language = options.language.empty()
                                           ? locale
                                           : chosenLanguage(options.language, locale),
                           .locations = {.package = *package, .home = *home}});
        if (!platform.runGame()) return fail("the game could not start");
        Session(window, platform, options.surface).run();
    } catch (const std::runtime_error& error) {
        return fail(error.what());
    }
    return 0;
}
