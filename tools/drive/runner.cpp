/*
 * Carries out parsed commands by calling the session, the autopilot, a campaign or the random
 * player. Waits, taps, campaign races and random play all step the game through frame(), so the
 * autopilot's turn and the timing are the same for them. Points that a script gives are in design
 * units and are turned into view points before they reach the session. A command that fails ends
 * the run with a ScriptError; the plain runtime errors of the campaign and the random player are
 * caught here and thrown again with the script's line.
 */
#include "drive/runner.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <ostream>

#include "drive/buttons.h"
#include "drive/campaign.h"
#include "drive/session.h"
#include "drive/state.h"

namespace drive {
namespace {

using Clock = std::chrono::steady_clock;

// Gathers the call operators of several lambdas into one overload set for std::visit. A command
// type that gains no lambda in execute() fails to compile, so none can be forgotten.
template <class... Visits>
struct Overloaded : Visits... {
    using Visits::operator()...;
};

/// What a player would see to press instead, for the message of a press that found nothing.
std::string shownFrames() {
    std::string listed;
    // The list is still empty at the first button, which therefore gets no comma before it.
    for (const ShownButton& button : shownButtons())
        listed += fmt::format("{}{}{}", listed.empty() ? "" : ", ", button.frame,
                              button.enabled ? "" : " (disabled)");
    return listed.empty() ? "no buttons are shown" : "shown: " + listed;
}

}  // namespace

Runner::Runner(Session& session, std::ostream& out, int pressLimit)
    : session_(session), out_(out), autopilot_(session), pressLimit_(pressLimit) {}

// A step that throws leaves the loop, so the steps after it are not carried out.
void Runner::run(const std::vector<Step>& steps) {
    for (const Step& step : steps) run(step);
}

void Runner::run(const Step& step) {
    execute(step.command, step.line);
}

void Runner::frame() {
    const Clock::time_point start = Clock::now();
    // The autopilot has its turn before the step, and its time counts as stepping time.
    if (autopiloting_) autopilot_.drive();
    session_.step();
    timing_.stepping += Clock::now() - start;
    ++timing_.frames;
}

void Runner::tap(engine::Point view) {
    // A finger of its own, so that a tap never ends a touch that the script holds.
    constexpr int kTapFinger = 99;
    // The frame between down and up lets the game step once with the finger on the glass. No frame
    // follows the release; the next step is left to whatever the script does next.
    session_.touch(engine::TouchPhase::Began, kTapFinger, view);
    frame();
    session_.touch(engine::TouchPhase::Ended, kTapFinger, view);
}

void Runner::execute(const Command& command, int line) {
    std::visit(Overloaded{
                   [&](const Wait& wait) {
                       for (int i = 0; i < wait.frames; ++i) frame();
                   },
                   [&](const Until& until) { this->until(until, line); },
                   [&](const Press& press) { this->press(press, line); },
                   [&](const Tap& tap) { this->tap(session_.toView(tap.at)); },
                   [&](const Touch& touch) {
                       session_.touch(touch.phase, touch.id, session_.toView(touch.at));
                   },
                   [&](const Tilt& tilt) { session_.tilt(tilt.x); },
                   [&](const Back&) { session_.back(); },
                   [&](const Background&) { session_.background(); },
                   [&](const Foreground&) { session_.foreground(); },
                   [&](const LoseContext&) { session_.loseContext(); },
                   [&](const AutopilotSwitch& autopilot) {
                       // The settings go in before the switch and outlast it, since races() drives
                       // with the same autopilot. An `autopilot off` carries the defaults, so it
                       // also puts the reaction back to 200 and steering back on.
                       autopilot_.react(autopilot.reaction);
                       autopilot_.steer(autopilot.steers);
                       drive(autopilot.on);
                   },
                   [&](const PlayRaces& races) { this->races(races, line); },
                   [&](const Shot& shot) { this->shot(shot, line); },
                   [&](const State&) { out_ << stateOf(session_).dump() << std::endl; },
                   [&](const RandomPlay& random) { this->random(random, line); },
               },
               command);
}

void Runner::drive(bool on) {
    autopiloting_ = on;
    // Switching on needs no more than the flag, as the next frame() then calls the autopilot.
    if (!on) autopilot_.stop();
}

void Runner::races(const PlayRaces& command, int line) {
    // The campaign hands the car to the autopilot for each race, as set by `autopilot`.
    const bool wasOn = std::exchange(autopiloting_, false);
    autopilot_.stop();
    // The campaign's frames come back through frame(), so the switch it flips by its autopilot
    // callback takes effect from its next frame.
    Campaign campaign({.frame = [this] { frame(); },
                       .tap = [this](engine::Point view) { tap(view); },
                       .back = [this] { session_.back(); },
                       .autopilot = [this](bool on) { drive(on); },
                       .middle = session_.toView({160, 240})},
                      out_);
    try {
        campaign.play(command);
    } catch (const std::runtime_error& error) {
        throw ScriptError(line, error.what());
    }
    // Goes through drive() and not straight to the flag, so that the autopilot is also stopped if
    // it was off before.
    drive(wasOn);
}

void Runner::until(const Until& command, int line) {
    for (int waited = 0;; ++waited) {
        // The state is read before any step, so a condition that already holds costs no frame. A
        // limit of 3 means three steps at most and four looks; a limit of 0 is a single look.
        const nlohmann::json value = valueAt(stateOf(session_), command.key);
        if (matches(value, command.value)) return;
        if (waited == command.limit)
            throw ScriptError(line, fmt::format("{} is still {} after {} frames, not {}",
                                                command.key, value.dump(), waited, command.value));
        frame();
    }
}

void Runner::press(const Press& command, int line) {
    for (int waited = 0;; ++waited) {
        // The button is looked up afresh in each round, so one that appears or moves while waiting
        // is tapped where it stands now. The centre goes to tap() without conversion.
        if (const std::optional<engine::Point> centre = findButton(command.frame)) {
            tap(*centre);
            return;
        }
        if (waited == pressLimit_)
            throw ScriptError(
                line, fmt::format("no button showing {} could be pressed in {} "
                                  "frames{}; {}",
                                  command.frame, waited,
                                  session_.alertOpen() ? ": an alert is open" : "", shownFrames()));
        frame();
    }
}

void Runner::random(const RandomPlay& command, int line) {
    // The player steps through frame(), so its frames are counted in the timing too.
    RandomPlayer player(session_, command.seed, [this] { frame(); });
    try {
        player.play(command.frames);
    } catch (const std::runtime_error& error) {
        throw ScriptError(line, fmt::format("{}; {}", error.what(), player.summary()));
    }
    // The summary goes to stderr, apart from the state lines and race reports in `out_`.
    std::fputs(player.summary().c_str(), stderr);
}

void Runner::shot(const Shot& command, int line) {
    const Clock::time_point start = Clock::now();
    const engine::Image drawn = session_.draw();
    // The clock is read before the picture is encoded, which keeps PNG encoding and disk time out
    // of the drawing figure.
    timing_.drawing += Clock::now() - start;
    ++timing_.drawn;
    const std::string picture = drawn.encodePng();
    std::ofstream file(command.file, std::ios::binary);
    file.write(picture.data(), std::streamsize(picture.size()));
    // Flushing here brings a failed write to light while the line is still known. A file that
    // could not be opened ends here too, as its stream is already in a failed state.
    if (!file.flush()) throw ScriptError(line, fmt::format("cannot write {}", command.file));
}

}  // namespace drive
