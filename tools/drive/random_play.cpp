#include "drive/random_play.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "drive/buttons.h"
#include "drive/game.h"
#include "drive/session.h"

namespace drive {
namespace {

using engine::Point;
using engine::TouchPhase;

/// The race scene while the cars race.
constexpr int kRacing = 6;
/// The design space, in which random points are drawn.
constexpr float kWidth = 320;
constexpr float kHeight = 480;
/// The fingers of the random player; the autopilot has fingers of its own.
constexpr int kFinger = 1;
constexpr int kSecondFinger = 2;
/// The share of races that the autopilot drives.
constexpr double kDrivenRaces = 0.7;
/// While it drives, this share of frames gets some other action as well.
constexpr double kInterruptions = 0.003;

constexpr const char* kLeaveQuestion = "Exit_and_No";
constexpr const char* kYes = "Confirm";
constexpr const char* kMenuScene = "SceneMenu";

const char* nameOf(int action) {
    static constexpr const char* names[] = {"press",      "tap",          "drag", "hold", "back",
                                            "background", "lose-context", "draw", "wait", "tilt"};
    return names[action];
}

/// The first button showing that frame, enabled ones first.
const ShownButton* shown(const std::vector<ShownButton>& buttons, std::string_view frame) {
    const ShownButton* found = nullptr;
    for (const ShownButton& button : buttons)
        if (button.frame == frame && (!found || (button.enabled && !found->enabled)))
            found = &button;
    return found;
}

}  // namespace

RandomPlayer::RandomPlayer(Session& session, uint32_t seed, std::function<void()> frame)
    : session_(session), frame_(std::move(frame)), random_(seed), autopilot_(session) {}

RandomPlayer::~RandomPlayer() {
    autopilot_.stop();
}

void RandomPlayer::play(int frames) {
    left_ = frames;
    while (left_ > 0) {
        if (session_.ended())
            throw std::runtime_error(
                fmt::format("the game ended with {} random frames still to play", left_));
        followRace();
        if (driving_ && !chance(kInterruptions))
            step();
        else
            act();
    }
    autopilot_.stop();
    driving_ = false;
}

void RandomPlayer::act() {
    // Weights, in the order of `Action`. Around a race the player mostly waits, or every race
    // would be paused and started again before its lights went green.
    static constexpr std::array<int, 10> inMenus = {45, 10, 9, 4, 6, 2, 1, 1, 22, 1};
    static constexpr std::array<int, 10> inRaces = {8, 6, 5, 4, 2, 1, 1, 1, 72, 2};
    const auto& weights = readGame().sceneState ? inRaces : inMenus;
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    const auto action = static_cast<Action>(pick(random_));
    ++actions_[action];
    switch (action) {
        case Action::Press: press(); break;
        case Action::Tap: tapAnywhere(); break;
        case Action::Drag: drag(between(2, 30), false); break;
        // Long enough at times to be a long press, which cancels a button.
        case Action::Hold: drag(between(5, 80), true); break;
        case Action::Back: back(); break;
        case Action::Background: visitBackground(); break;
        case Action::LoseContext: loseContext(); break;
        case Action::Draw: draw(); break;
        case Action::Wait: wait(between(1, 40)); break;
        case Action::Tilt:
            session_.tilt(std::uniform_real_distribution<double>(-1, 1)(random_));
            step();
            break;
    }
}

void RandomPlayer::press() {
    const std::vector<ShownButton> buttons = shownButtons();
    std::vector<const ShownButton*> pressable;
    for (const ShownButton& button : buttons)
        if (button.enabled) pressable.push_back(&button);
    if (leavingAsked()) {
        const ShownButton* no = shown(buttons, kLeaveQuestion);
        pressable.assign(1, no);
    }
    if (pressable.empty()) return wait(1);
    // The less a button has been pressed, the likelier it is to be pressed now, so that the
    // buttons that lead deeper are soon found behind those that are always there.
    std::vector<double> weights;
    for (const ShownButton* button : pressable) {
        const auto times = pressed_.find(button->frame);
        weights.push_back(1.0 / (1 + (times == pressed_.end() ? 0 : times->second)));
    }
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    const ShownButton& button = *pressable[pick(random_)];
    ++pressed_[button.frame];
    session_.touch(TouchPhase::Began, kFinger, button.centre);
    // Released at once, or after a while as a player who hesitates.
    const int held = chance(0.8) ? 1 : between(2, 20);
    for (int i = 0; i < held && left_ > 0; ++i) step();
    session_.touch(TouchPhase::Ended, kFinger, button.centre);
}

void RandomPlayer::tapAnywhere() {
    if (leavingAsked()) return press();
    const Point at = anywhere();
    touch(TouchPhase::Began, kFinger, at);
    step();
    touch(TouchPhase::Ended, kFinger, at);
}

void RandomPlayer::drag(int frames, bool still) {
    if (leavingAsked()) return press();
    const Point from = anywhere();
    const Point to = still ? from : anywhere();
    const bool twoFingers = chance(0.2);
    const Point other = anywhere();
    touch(TouchPhase::Began, kFinger, from);
    if (twoFingers) touch(TouchPhase::Began, kSecondFinger, other);
    Point at = from;
    for (int i = 1; i <= frames && left_ > 0; ++i) {
        step();
        at = from + (to - from) * (float(i) / float(frames));
        if (!still) touch(TouchPhase::Moved, kFinger, at);
    }
    // Now and then the system takes a touch away rather than the finger leaving.
    touch(chance(0.1) ? TouchPhase::Cancelled : TouchPhase::Ended, kFinger, at);
    if (twoFingers) touch(TouchPhase::Ended, kSecondFinger, other);
    step();
}

void RandomPlayer::back() {
    if (leavingAsked()) return press();
    session_.back();
    step();
}

void RandomPlayer::visitBackground() {
    session_.background();
    wait(between(1, 60));
    session_.foreground();
    step();
}

void RandomPlayer::loseContext() {
    session_.loseContext();
    draw();
}

void RandomPlayer::draw() {
    session_.draw();
    step();
}

void RandomPlayer::wait(int frames) {
    for (int i = 0; i < frames && left_ > 0; ++i) step();
}

void RandomPlayer::step() {
    if (driving_) autopilot_.drive();
    frame_();
    --left_;
    const GameReading game = readGame();
    ++sceneFrames_[game.scene];
    if (game.sceneState) raceStates_.insert(*game.sceneState);
}

void RandomPlayer::touch(TouchPhase phase, int finger, Point design) {
    session_.touch(phase, finger, session_.toView(design));
}

void RandomPlayer::followRace() {
    const GameReading game = readGame();
    const bool racing = game.sceneState == kRacing;
    if (racing && !raceDecided_) {
        ++races_;
        driving_ = chance(kDrivenRaces);
    }
    // Decided again when a race starts over, as it does from the pause.
    raceDecided_ = game.sceneState && *game.sceneState >= kRacing;
    if (!racing && driving_) {
        autopilot_.stop();
        driving_ = false;
    }
}

bool RandomPlayer::leavingAsked() const {
    if (readGame().scene != kMenuScene) return false;
    // Both answers stay shown once asked, faded out and disabled; the yes is dangerous only when
    // it can be pressed.
    const std::vector<ShownButton> buttons = shownButtons();
    const ShownButton* yes = shown(buttons, kYes);
    return shown(buttons, kLeaveQuestion) && yes && yes->enabled;
}

Point RandomPlayer::anywhere() {
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight);
    return {x(random_), y(random_)};
}

int RandomPlayer::between(int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(random_);
}

bool RandomPlayer::chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

std::string RandomPlayer::summary() const {
    std::string text = fmt::format("random play: {} races", races_);
    text += "\n  frames in scenes:";
    for (const auto& [scene, frames] : sceneFrames_)
        text += fmt::format(" {}={}", scene.empty() ? "(none)" : scene, frames);
    text += "\n  race states:";
    for (const int state : raceStates_) text += fmt::format(" {}", state);
    text += "\n  actions:";
    for (const auto& [action, count] : actions_)
        text += fmt::format(" {}={}", nameOf(static_cast<int>(action)), count);
    text += fmt::format("\n  {} buttons pressed:", pressed_.size());
    for (const auto& [frame, count] : pressed_) text += fmt::format(" {}={}", frame, count);
    return text + "\n";
}

}  // namespace drive
