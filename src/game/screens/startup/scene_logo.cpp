/*
 * Reveals five pictures in turn over white with a sound, then asks for the loading scene. Two
 * countdowns run in update: the start delay, armed when the entry transition finishes, leads to
 * startAnimation, and the scene's remaining time leads to the exit. A touch only shortens the
 * remaining time, so update stays the one place that requests the next scene.
 */
#include "game/screens/startup/scene_logo.h"

#include <fmt/core.h>

#include "frw/core/director.h"
#include "frw/file/shortcuts.h"
#include "frw/platform/platform.h"
#include "frw/res/manager.h"
#include "frw/snd/manager.h"
#include "game/data/sounds.h"
#include "game/race/widgets/elements.h"
#include "game/screens/startup/scene_loading.h"

namespace {

using Channel = frw::callback::manager;

/// When each picture starts to fade in after the start delay, and how long it takes.
struct Reveal {
    float delay;
    float time;
};
// The last picture is done at most 6 seconds after startAnimation; with the start delay of 1
// second that makes 7 of the scene's 9.
constexpr std::array<Reveal, 5> kReveals{
    {{0.1f, 0.1f}, {1.2f, 0.1f}, {2.4f, 0.1f}, {3.0f, 1.0f}, {5.0f, 1.0f}}};

/// The middle of the design space; a screen held on its side shows it turned.
Point centre() {
    const Size screen = screenPixels();
    // A square screen takes the second point, since the width has to be strictly smaller for the
    // first.
    return screen.width < screen.height ? Point{160, 240} : Point{24, 160};
}

}  // namespace

void SceneLogo::initialize() {
    touches_ = {*this, {Channel::TouchBegan()}};
    frw::res::manager::addSpriteDataSheet(kSheet);
    layer_ = make<frw::res::manager>("Layer render");
    background_ = screenQuad(
        "background",
        {.in = layer_.get(), .scale = 2, .priority = kPriorityLow, .colour = Rgb8{255, 255, 255}});
    background_->position(centre());
    // Picture names count from 1 and the array from 0. All five start transparent and stay so
    // until startAnimation.
    for (size_t i = 0; i < frames_.size(); ++i)
        frames_[i] = pixelSprite(
            fmt::format("Wyndmoor_Frame{}.png", i + 1),
            {.in = layer_.get(), .at = centre(), .scale = 1, .alpha = 0, .stretched = true});
    push(layer_.get(), 1);

    // The marker is written as the scene opens, not as it ends, so a first showing that is cut
    // short still lets the next one be skipped.
    if (frw::file::exists(kMarker))
        skipArmed_ = true;
    else
        frw::file::writeMarker(kMarker);
}

void SceneLogo::update(float dt) {
    // Once the time has run out nothing more happens here, so the next scene is requested once and
    // the pictures stand still during the fade.
    if (timeLeft_ < 0) return;
    // Zero until transitionFinish sets it, so the pictures wait for the entry transition while
    // timeLeft_ already runs.
    if (startDelay_ > 0) {
        startDelay_ -= dt;
        if (startDelay_ < 0) startAnimation();
    }
    timeLeft_ -= dt;
    if (timeLeft_ < 0) {
        // It has asked to leave: a touch during the fade must not ask a second time.
        skipArmed_ = false;
        frw::platform::SocialSystem_Connect();
        frw::core::director::getInstance()->setNextScene(
            SceneLoading::kName, frw::core::director::TransitionType::Fade, 1.0f);
    }
    layer_->update(dt);
}

void SceneLogo::startAnimation() {
    for (size_t i = 0; i < frames_.size(); ++i)
        frames_[i]->pathAlpha({0, 1}, kReveals[i].time, kOnce, {}, kReveals[i].delay);
    frw::snd::play(Sound::Logo);
}

void SceneLogo::onCallback(Channel* channel) {
    if (channel != Channel::TouchBegan() || !skipArmed_) return;
    // Disarmed at once, so that further touches cannot keep setting the remaining time back to
    // kAfterSkip.
    skipArmed_ = false;
    frw::snd::manager::getInstance()->stopMusic();
    timeLeft_ = kAfterSkip;
}

void SceneLogo::finalize() {
    // Also needed without a touch, as leaving by the countdown does not stop the music.
    frw::snd::manager::getInstance()->stopMusic();
    touches_.reset();
    background_.reset();
    for (auto& frame : frames_) frame.reset();
    layer_.reset();
    // The sheet goes last, after the sprites made from it have been let go.
    frw::res::manager::removeSpritesFromDataSheet(kSheet);
}
