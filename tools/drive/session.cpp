/*
 * Runs the game frame by frame and stands in for its player and its phone. The constructor sets
 * the seed, the speaker, the platform, the alert handler and the clock before it starts the
 * application, so that the game's first calls already meet them. From then on step() raises
 * frame_, from which the host's wall clock is worked out, and the input methods pass to the engine
 * what no open alert takes first. Alerts and framework errors gather in lists on the way, through
 * the host's alert call and a log sink.
 */
#include "drive/session.h"

#include <fmt/core.h>

#include <chrono>
#include <random>
#include <stdexcept>

#include "common/seeded_random.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "host/desktop/language.h"
#include "host/desktop/locations.h"
#include "soundkit/speaker.h"

namespace drive {
namespace {

constexpr std::string_view kFrameworkTag = "QD";
constexpr std::string_view kErrorOpening = "<< ";
constexpr std::string_view kErrorClosing = " -- NATIVE ERROR -- ";

desktop::Language language(const std::string& asked) {
    const desktop::Language locale = desktop::languageOfEnvironment(desktop::processEnvironment());
    return asked.empty() ? locale : desktop::chosenLanguage(asked, locale);
}

// An argument that is absent or is no string reads as empty, so a short or odd argument list
// cannot throw here.
std::string text(std::span<const engine::JavaValue> arguments, size_t index) {
    const std::string* value =
        index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return value ? *value : std::string();
}

/// No browser is opened for a game that nobody watches.
void noteWebPage(const std::string& url) {
    engine::log(engine::LogPriority::Info, "drive", fmt::format("the game opens {}", url));
}

}  // namespace

Session::Session(const Setup& setup, std::unique_ptr<engine::Application> application)
    : surface_(setup.surface) {
    // The optional is tested and not its value, so a seed of 0 counts as given.
    tools::seedRandom(setup.seed ? *setup.seed : std::random_device()());
    // Nothing is heard, and no sound runs on by the wall clock while the frames race ahead.
    soundkit::setOutput(soundkit::Output::ByHand);
    std::filesystem::path home = setup.home;
    // The directory is kept in a member declared before platform_, so it outlives the platform
    // that works in it.
    if (home.empty()) home = temporaryHome_.emplace().path();
    platform_ = std::make_unique<desktop::Platform>(
        desktop::Platform::Setup{.surface = setup.surface,
                                 .language = language(setup.language),
                                 .locations = {.package = setup.package, .home = home},
                                 .services = {.player = kPlayerName, .openPage = noteWebPage}});
    if (!setup.mix.empty()) mix_.emplace(setup.mix, setup.mixParts);
    answerAlerts();
    keepTimeByTheFrames();
    alertBox_.emplace(platform_->host().alerts());
    if (!application || !platform_->engine().run(std::move(application)))
        throw std::runtime_error("the game could not start");
}

// The sink holds this object's address, which is why the class cannot be copied; the sink it
// replaces is kept for passing messages on.
Session::LogWatch::LogWatch()
    : previous_(engine::setLogSink(
          [this](engine::LogPriority priority, std::string_view tag, std::string_view message) {
              listen(priority, tag, message);
          })) {}

// Puts the earlier sink back. The session destroys its platform first, so what the platform logs
// while closing still comes through here.
Session::LogWatch::~LogWatch() {
    engine::setLogSink(std::move(previous_));
}

void Session::answerAlerts() {
    desktop::DesktopHost& host = platform_->host();
    host.answer(engine::java::kShowAlert, [this, &host](std::span<const engine::JavaValue> args) {
        desktop::Alert alert{.title = text(args, 0), .message = text(args, 1)};
        // Noted and logged before the alert is moved into the host's list, after which its strings
        // can no longer be relied on.
        alerts_.push_back(fmt::format("{}: {}", alert.title, alert.message));
        engine::log(engine::LogPriority::Info, "host",
                    fmt::format("alert box \"{}\": {}", alert.title, alert.message));
        host.alerts().open(std::move(alert));
        return engine::JavaValue();
    });
}

void Session::keepTimeByTheFrames() {
    using namespace std::chrono;
    // Counted exactly, so that 60 frames are two seconds to the millisecond.
    using Frames = duration<int64_t, std::ratio<1, 30>>;
    // A thirtieth of a second cuts to 33,333,333 ns; the platform's step must be the same, or the
    // clock and the game's steps would part.
    static_assert(duration_cast<nanoseconds>(Frames(1)) == desktop::kStepInterval);
    // Read once, then only frames are added. The total is converted, not each frame, so cut
    // fractions do not pile up: frames 1, 2 and 3 stand at 33, 66 and 100 ms.
    const milliseconds start = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    platform_->host().useWallClock(
        [this, start] { return (start + duration_cast<milliseconds>(Frames(frame_))).count(); });
}

void Session::LogWatch::listen(engine::LogPriority priority, std::string_view tag,
                               std::string_view message) {
    // An error comes as two messages under this tag: the signature between the markers, then the
    // text. Signature "a" followed by "bad index" is kept as "a: bad index". Messages under other
    // tags may come between them without breaking the pair.
    if (tag == kFrameworkTag) {
        if (message.starts_with(kErrorOpening) && message.ends_with(kErrorClosing)) {
            message.remove_prefix(kErrorOpening.size());
            message.remove_suffix(kErrorClosing.size());
            failing_ = std::string(message);
        } else if (failing_) {
            errors_.push_back(fmt::format("{}: {}", *failing_, message));
            failing_.reset();
        }
    }
    previous_(priority, tag, message);
}

void Session::step() {
    // Counted first, so that the game already sees this frame's time during its step.
    ++frame_;
    if (inBackground_ || ended()) {
        platform_->services().deliver();
    } else {
        // A phone lying on its back: gravity along -z, and x as the player holds it.
        if (tilt_) platform_->engine().accelerate({.x = *tilt_, .y = 0, .z = -1});
        platform_->step();
    }
    if (mix_) mix_->frame();
}

bool Session::ended() const {
    return platform_->host().finished() || engine::director().hasEnded();
}

engine::Point Session::toView(engine::Point design) const {
    // The design is 320 units wide, and the width sets the scale on both axes: on a 640-point
    // surface (160, 240) becomes (320, 480).
    return design * (surface_.width / 320);
}

void Session::touch(engine::TouchPhase phase, int id, engine::Point view) {
    if (phase == engine::TouchPhase::Began && alertOpen()) {
        closeAlert();
        swallowed_.insert(id);
        return;
    }
    // The finger's moves are dropped until it lifts or is cancelled; then its id is free for a new
    // touch. A finger that was down before the alert opened is not in the set, so the game still
    // gets its end.
    if (swallowed_.contains(id)) {
        if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled)
            swallowed_.erase(id);
        return;
    }
    platform_->engine().touch(phase, id, view);
}

void Session::back() {
    if (alertOpen())
        closeAlert();
    else
        platform_->engine().backKey();
}

void Session::closeAlert() {
    platform_->host().alerts().closeFront();
}

void Session::tilt(double x) {
    tilt_ = x;
}

void Session::background() {
    // A repeated call does nothing, so the engine gets one enterBackground for each
    // enterForeground.
    if (std::exchange(inBackground_, true)) return;
    platform_->engine().enterBackground();
}

void Session::foreground() {
    if (!std::exchange(inBackground_, false)) return;
    platform_->engine().enterForeground();
}

void Session::loseContext() {
    // Before the first draw() there is no context to lose, but the engine reloads its graphics all
    // the same.
    if (gl_) gl_->loseContext();
    platform_->engine().reloadGraphics();
}

engine::Image Session::draw() {
    // Made at the first drawing, so a session that draws nothing goes without an offscreen
    // surface.
    if (!gl_) gl_.emplace(int(surface_.width), int(surface_.height));
    alertBox_->refresh();
    platform_->engine().draw(&*alertBox_);
    return engine::Renderer::readPixels(surface_);
}

}  // namespace drive
