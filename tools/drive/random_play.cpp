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
/// The glass's width in design units; its height follows from the surface's shape.
constexpr float kWidth = 320;
/// The fingers of the random player; the autopilot has fingers of its own.
constexpr int kFinger = 1;
constexpr int kSecondFinger = 2;
/// The share of races that the autopilot drives.
constexpr double kDrivenRaces = 0.7;
/// While it drives, this share of frames gets some other action as well.
constexpr double kInterruptions = 0.003;

/// The leave question's no, and the pause popup's way out: one frame serves both.
constexpr const char* kExitOrNo = "Exit_and_No";
constexpr const char* kYes = "Confirm";
constexpr const char* kPauseKey = "Pause";
constexpr const char* kMenuScene = "SceneMenu";
constexpr const char* kNext = "Key_Right";
constexpr const char* kPrevious = "Key_Left";

/// The share of new cups during whose zoom the arrows are tapped as they wake, of time-attack laps
/// after which the race is left, and of the player's actions in the editor that move a control.
constexpr double kHurried = 0.5;
constexpr double kAttacksLeft = 0.3;
constexpr double kControlDrags = 0.4;
/// How far from a control's centre the editor's finger takes it, in design units.
constexpr float kControlGrip = 6;
/// Long enough for a cup to zoom in and its rewards to be counted.
constexpr int kSettleFrames = 150;
/// How long a player waits for a button to show.
constexpr int kButtonWait = 60;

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
    : session_(session),
      frame_(std::move(frame)),
      random_(seed),
      autopilot_(session),
      checks_(session) {}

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
        if (leaving_)
            leaveByPause();
        else if (driving_ && !chance(kInterruptions))
            step();
        else
            act();
    }
    autopilot_.stop();
    driving_ = false;
    finalCheck();
}

void RandomPlayer::finalCheck() {
    if (readGame().scene == kMenuScene)
        for (int i = 0; i < kSettleFrames && !session_.ended(); ++i) step();
    checks_.check("at the end");
    if (checks_.findings() > 0)
        throw std::runtime_error(fmt::format(
            "the checks found {} things that the game did not keep", checks_.findings()));
}

void RandomPlayer::act() {
    // Weights, in the order of `Action`. Around a race the player mostly waits, or every race
    // would be paused and started again before its lights went green.
    static constexpr std::array<int, 10> inMenus = {45, 10, 9, 4, 6, 2, 1, 1, 22, 1};
    static constexpr std::array<int, 10> inRaces = {8, 6, 5, 4, 2, 1, 1, 1, 72, 2};
    if (hurrying_) return hurry();
    if (readEditor() && chance(kControlDrags)) return dragControl();
    // A popup over the race, as the pause, is played as a menu.
    const auto& weights = readGame().sceneState && !underPopup_ ? inRaces : inMenus;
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
        if (button.enabled && onGlass(button.centre)) pressable.push_back(&button);
    if (leavingAsked()) {
        const ShownButton* no = shown(buttons, kExitOrNo);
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
    slide(from, to, frames, chance(0.2));
}

void RandomPlayer::slide(Point from, Point to, int frames, bool twoFingers) {
    const bool still = from == to;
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

void RandomPlayer::dragControl() {
    const std::optional<EditorReading> editor = readEditor();
    if (!editor) return wait(1);
    // Taken a little off its centre, and let go on an edge of the glass, so that the control's
    // centre may end a little beyond it.
    std::uniform_real_distribution<float> grip(-kControlGrip, kControlGrip);
    const Point centre = editor->onScreen[size_t(between(0, 2))];
    // No finger touches beyond the glass, whatever part of a control lies there.
    const Point from{std::clamp(centre.x + grip(random_), 0.0f, kWidth),
                     std::clamp(centre.y + grip(random_), 0.0f, glassHeight())};
    Point to = anywhere();
    switch (between(0, 3)) {
        case 0: to.x = 0; break;
        case 1: to.x = kWidth; break;
        case 2: to.y = 0; break;
        default: to.y = glassHeight(); break;
    }
    slide(from, to, between(5, 20), false);
}

void RandomPlayer::hurry() {
    hurrying_ = false;
    for (int i = 0; i < kButtonWait && left_ > 0; ++i) {
        for (const char* arrow : {kNext, kPrevious})
            if (findButton(arrow)) {
                pressWhenShown(arrow, 1);
                return;
            }
        step();
    }
}

void RandomPlayer::leaveByPause() {
    leaving_ = false;
    back();
    if (pressWhenShown(kExitOrNo, kButtonWait)) pressWhenShown(kYes, kButtonWait);
}

bool RandomPlayer::pressWhenShown(std::string_view frame, int frames) {
    for (int i = 0; i < frames && left_ > 0; ++i) {
        if (const std::optional<Point> centre = findButton(frame); centre && onGlass(*centre)) {
            ++pressed_[std::string(frame)];
            session_.touch(TouchPhase::Began, kFinger, *centre);
            step();
            session_.touch(TouchPhase::Ended, kFinger, *centre);
            step();
            return true;
        }
        step();
    }
    return false;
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
    checks_.follow();
    followScenes(game);
    underPopup_ = game.sceneState && popupOverRace();
    popupFrames_ += underPopup_;
    popupStretch_ = underPopup_ ? popupStretch_ + 1 : 0;
    longestPopup_ = std::max(longestPopup_, popupStretch_);
}

bool RandomPlayer::popupOverRace() const {
    // The race's one key is its pause: any other that can be pressed belongs to something over
    // the race, as the pause's own keys, its briefing or its results.
    return std::ranges::any_of(shownButtons(), [](const ShownButton& key) {
        return key.enabled && key.frame != kPauseKey;
    });
}

void RandomPlayer::followScenes(const GameReading& game) {
    const bool inRace = game.sceneState.has_value();
    if (inRace != inRaceScene_)
        checks_.check(inRace ? fmt::format("as race {} starts", races_ + 1)
                             : fmt::format("after race {}", races_));
    inRaceScene_ = inRace;

    const auto player = std::ranges::find(game.cars, true, &CarReading::player);
    const int laps = player == game.cars.end() ? 0 : player->laps;
    if (game.timeAttack && game.sceneState == kRacing && laps > playerLaps_ && chance(kAttacksLeft))
        leaving_ = true;
    playerLaps_ = laps;

    const MenuView view = game.scene == kMenuScene ? readArcade().menu : MenuView::None;
    if (view == MenuView::Tracks && lastView_ != MenuView::Tracks) {
        const ArcadeReading arcade = readArcade();
        const bool zooming = arcade.race < int(arcade.races.size()) &&
                             arcade.races[size_t(arcade.race)].rewardPending;
        hurrying_ = zooming && chance(kHurried);
    }
    lastView_ = view;
}

void RandomPlayer::touch(TouchPhase phase, int finger, Point design) {
    session_.touch(phase, finger, session_.toView(design));
}

void RandomPlayer::followRace() {
    const GameReading game = readGame();
    const bool racing = game.sceneState == kRacing;
    if (racing && !raceDecided_) {
        ++races_;
        drivesRace_ = chance(kDrivenRaces);
    }
    // Decided again when a race starts over, as it does from the pause.
    raceDecided_ = game.sceneState && *game.sceneState >= kRacing;
    // The fingers leave the controls while a popup stands over the race, and go back to them
    // once the race runs again.
    const bool driving = drivesRace_ && racing && !underPopup_;
    if (driving_ && !driving) autopilot_.stop();
    driving_ = driving;
}

bool RandomPlayer::leavingAsked() const {
    if (readGame().scene != kMenuScene) return false;
    // Both answers stay shown once asked, faded out and disabled; the yes is dangerous only when
    // it can be pressed.
    const std::vector<ShownButton> buttons = shownButtons();
    const ShownButton* yes = shown(buttons, kYes);
    return shown(buttons, kExitOrNo) && yes && yes->enabled;
}

Point RandomPlayer::anywhere() {
    std::uniform_real_distribution<float> x(0, kWidth), y(0, glassHeight());
    return {x(random_), y(random_)};
}

float RandomPlayer::glassHeight() const {
    const engine::Size surface = session_.surface();
    return kWidth * surface.height / surface.width;
}

bool RandomPlayer::onGlass(Point view) const {
    const engine::Size surface = session_.surface();
    return view.x >= 0 && view.x <= surface.width && view.y >= 0 && view.y <= surface.height;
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
    text += fmt::format("\n  {} frames under a popup over the race, {} at most in a row",
                        popupFrames_, longestPopup_);
    return text + "\n" + checks_.summary();
}

}  // namespace drive
