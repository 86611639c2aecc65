#include "game/screens/startup/scene_intro.h"

#include <fmt/core.h>

#include <array>

#include "frw/core/director.h"
#include "frw/file/manager.h"
#include "frw/file/shortcuts.h"
#include "frw/math/random.h"
#include "frw/res/manager.h"
#include "frw/res/placement.h"
#include "frw/snd/manager.h"
#include "game/data/sounds.h"
#include "game/race/widgets/elements.h"
#include "game/screens/startup/fake_scenes.h"

namespace {

using Channel = frw::callback::manager;
using frw::math::random;

constexpr const char* kBatchTexture = "vexoria_intro.png";
/// A path of two keys reaches its end in half of the time it is given.
constexpr float kTwoKeyTime = 2;
constexpr std::array<const char*, 3> kLineFrames{"Line1", "Line2", "Line3"};
constexpr std::array<const char*, 3> kCarFrames{"Car1", "Car2", "Car3"};

template <class Streak>
void dropFinished(std::vector<Ref<Streak>>& streaks) {
    for (size_t i = streaks.size(); i-- > 0;)
        if (streaks[i]->isFinished()) streaks.erase(streaks.begin() + std::ptrdiff_t(i));
}

/// Where a point of the backdrop, given as it stands on a 2:3 screen, is drawn by an element placed
/// with the design space stretched over the screen. The backdrop keeps its shape about the middle
/// of the screen, so a streak keeps to the same part of it on every screen only when its height is
/// measured from that middle in the backdrop's own units.
Point onBackdrop(Point design) {
    using namespace frw::res::placement;
    return {design.x, kDesignCentre.y + fromStretched(byRatio(design - kDesignCentre)).y};
}

/// The marker lies in the writable directory alone.
std::string markerPath() {
    return frw::file::manager::getWriteablePath() + SceneIntro::kMarker;
}

}  // namespace

IntroStreak::IntroStreak(frw::res::managerBatch& batch, std::string_view frame)
    : sprite_(pixelSprite(frame, {.priority = kPriorityNormal, .stretched = true})), batch_(batch) {
    batch_.push(sprite_.get());
}

IntroStreak::~IntroStreak() {
    sprite_->stopAllPaths();
    batch_.pop(sprite_.get());
}

Line::Line(frw::res::managerBatch& batch)
    : IntroStreak(batch, kLineFrames[size_t(random::Range(0, 2))]) {
    const float y = random::Range(168.0f, 312.0f);
    const float w = sprite_->size().width * kPixelScale;
    const float time = random::Range(0.5f, 1.5f);
    sprite_->pathPosition({onBackdrop({-w, y}), onBackdrop({320 + w, y})}, time, kOnce,
                          CallAction(*this, &IntroStreak::finished));
    sprite_->pathAlpha({1, 0}, time);
}

Car::Car(frw::res::managerBatch& batch)
    : IntroStreak(batch, kCarFrames[size_t(random::Range(0, 2))]) {
    // On the road, whatever the screen's shape.
    const float y = random::Range(315.0f, 340.0f);
    const float w = sprite_->size().width * kPixelScale;
    sprite_->pathPosition({onBackdrop({320 + w, y}), onBackdrop({-w, y})},
                          random::Range(0.5f, 1.5f), kOnce,
                          CallAction(*this, &IntroStreak::finished));
}

void SceneIntro::initialize() {
    frw::res::manager::addSpriteDataSheet(kSheet);
    batch_ = make<frw::res::managerBatch>(kBatchTexture);
    layer_ = make<frw::res::manager>("MANAGER SPRITES");
    backdrop_ = pixelSprite("Bkg", {.priority = kPriorityLow, .stretched = true});
    batch_->push(backdrop_.get());
    layer_->push(batch_.get());
    push(layer_.get(), 1);

    // From its near edge on the screen's left to its far edge on the screen's right. Measured
    // with `size()`, the pan is the same on every screen.
    const float w = backdrop_->size().width;
    const float end = 320 - float(int(w * kPixelScale) / 2);
    backdrop_->pathPosition({Point{w * 2, 240}, Point{end, 240}}, kPanSeconds * kTwoKeyTime, kOnce,
                            CallAction(*this, &SceneIntro::finished));

    frw::snd::play(Sound::IntroMusic);
    carTimer_ = float(random::Range(0, 2));
    lineTimer_ = 0;
    if (frw::file::exists(markerPath())) {
        skipArmed_ = true;
        taps_ = {*this, {Channel::TouchTap()}};
    }
}

void SceneIntro::update(float dt) {
    lineTimer_ -= dt;
    if (lineTimer_ < 0 && running_) {
        lineTimer_ = random::Range(0.1f, 0.5f);
        lines_.push_back(make<Line>(*batch_));
    }
    carTimer_ -= dt;
    if (carTimer_ < 0 && running_) {
        carTimer_ = random::Range(0.5f, 1.0f);
        cars_.push_back(make<Car>(*batch_));
    }
    dropFinished(lines_);
    dropFinished(cars_);
    layer_->update(dt);
}

void SceneIntro::finished() {
    // The pan's end and a tap may both come; the menu is asked for once.
    if (std::exchange(over_, true)) return;
    frw::snd::manager::getInstance()->stop(soundId(Sound::IntroMusic));
    lines_.clear();
    running_ = false;
    frw::file::writeMarker(kMarker);
    frw::core::director::getInstance()->setNextScene(
        SceneFakeToMenu::kName, frw::core::director::TransitionType::Fade, 1.0f);
}

void SceneIntro::onCallback(Channel* channel) {
    if (channel != Channel::TouchTap() || !running_ || !skipArmed_) return;
    running_ = false;
    backdrop_->stopAllPaths();
    finished();
}

void SceneIntro::finalize() {
    taps_.reset();
    lines_.clear();
    cars_.clear();
    backdrop_.reset();
    if (batch_) batch_->pop();
    batch_.reset();
    layer_.reset();
    frw::res::manager::removeSpritesFromDataSheet(kSheet);
}
