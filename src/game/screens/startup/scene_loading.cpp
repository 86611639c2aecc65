/*
 * Shows a splash picture in metrics that suit the screen's shape, then moves on. The constructor
 * picks the folder and may change the shared screen ratios and content scale; initialize then
 * builds the picture, still transparent, and update steps through fade-in, hold and departure. The
 * shared metrics are put back just before the next scene is asked for.
 */
#include "game/screens/startup/scene_loading.h"

#include "engine/director.h"
#include "engine/render/texture_cache.h"
#include "frw/core/director.h"
#include "game/race/widgets/elements.h"
#include "game/screens/startup/fake_scenes.h"
#include "game/screens/startup/my_screen.h"

namespace {

/// The width in texels of the tablets' splash.
constexpr float kTabletTexelsAcross = 768;

// Null when the current screen is not a MyScreen; both callers check for it.
MyScreen* myScreen() {
    return dynamic_cast<MyScreen*>(frw::dsp::screen::getInstance());
}

}  // namespace

SceneLoading::SceneLoading() : scene(kName) {
    MyScreen* screen = myScreen();
    const Size pixels = screenPixels();
    // 768 x 1024 gives 1.33 and counts as a tablet; 640 x 960 gives exactly 1.5 and does not.
    const bool tablet = pixels.height / pixels.width < 1.5f;
    loadingImageFolder = tablet ? "ipad/" : "logo/";
    if (!screen || !tablet) return;
    // A tablet's picture fills its height, at the cost of a taller unit than a wide one.
    screen->setRatioPosition({MyScreen::unitOf(pixels.width), pixels.height / 480});
    engine::director().setContentScaleFactor(kTabletTexelsAcross / pixels.width);
}

void SceneLoading::initialize() {
    layer_ = make<frw::res::manager>("sprite manager loading");
    push(layer_.get());
    splash_ = pictureSprite(
        loadingImageFolder + kSplash,
        {.in = layer_.get(), .at = {160, 240}, .scale = 1, .alpha = 0, .stretched = true});
    timer_ = kShown;
    // Two keys: full after half of the time.
    splash_->pathAlpha({0, 1}, 1.0f);
}

void SceneLoading::update(float dt) {
    switch (state_) {
        case State::FadingIn:
            // The hold is counted only once the fade has ended, so kShown comes on top of the
            // fade.
            if (!splash_->isPathAlpha()) state_ = State::Showing;
            break;
        case State::Showing:
            timer_ -= dt;
            if (timer_ < 0) state_ = State::Leaving;
            break;
        case State::Leaving:
            if (MyScreen* screen = myScreen()) screen->restore();
            frw::core::director::getInstance()->setNextScene(
                SceneFakeToIntro::kName, frw::core::director::TransitionType::Fade, 1.0f);
            // Updates may go on during the fade out; this state keeps the request from being made
            // again.
            state_ = State::Gone;
            break;
        case State::Gone: break;
    }
    layer_->update(dt);
}

void SceneLoading::finalize() {
    splash_.reset();
    layer_.reset();
    // Comes after the splash and its layer are released, or their texture could still count as
    // used.
    engine::textureCache().removeUnusedTextures();
}
