/*
 * Runs a scene's life between the engine's callbacks and the hooks of derived scenes. Entering
 * initializes it and adds the black bands, each tick runs the update between two channels, and
 * leaving finalizes it and trims the caches. Layers and menus are told which scene holds them when
 * they are pushed, and released from it when popped.
 */
#include "frw/core/scene.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/render/animation.h"
#include "engine/render/texture_cache.h"
#include "frw/callback/manager.h"
#include "frw/dsp/screen.h"
#include "frw/res/gui/menu.h"
#include "frw/res/quad.h"

namespace frw::core {
namespace {

// After a stall of 0.5 seconds the scene still advances by only 1/15, about 0.067.
constexpr float kLongestFrame = 1.0f / 15;
constexpr int kBlackBandsDepth = 9999;

}  // namespace

void scene::push(res::manager* layer, int z) {
    if (layer) layer->scene_ = this;
    // The cast picks the engine::Node overload; without it this method would call itself without
    // end.
    push(static_cast<engine::Node*>(layer), z);
}

void scene::push(res::gui::menu* menu, int z) {
    if (menu) menu->manager(this, z);
    push(static_cast<engine::Node*>(menu), z);
}

void scene::push(engine::Node* node, int z) {
    if (node) addChild(*node, z);
}

void scene::pop(res::manager* layer) {
    // A shared layer may already have moved on to the next scene.
    if (layer && layer->getScene() == this) layer->scene_ = {};
    pop(static_cast<engine::Node*>(layer));
}

void scene::pop(res::gui::menu* menu) {
    if (menu && menu->manager() == this) menu->manager(nullptr, 0);
    pop(static_cast<engine::Node*>(menu));
}

void scene::pop(engine::Node* node) {
    if (node) removeChild(*node, /*cleanup=*/false);
}

void scene::_update(float dt) {
    using Channel = callback::manager;
    dt = std::min(dt, kLongestFrame);
    // Both channels get the limited time before either runs, so a BeforeUpdate listener already
    // sees it.
    Channel::AfterUpdate()->floats[0] = Channel::BeforeUpdate()->floats[0] = dt;
    Channel::BeforeUpdate()->run();
    update(dt);
    Channel::AfterUpdate()->run();
}

void scene::onEnter() {
    // onExit() clears the flag, so a scene that is entered again is initialized again.
    if (!std::exchange(initialized_, true)) initialize();
    showBlackBands();
    Scene::onEnter();
}

void scene::onEnterTransitionDidFinish() {
    transitionFinish();
    Scene::onEnterTransitionDidFinish();
    engine::director().setDepthTest(false);
}

void scene::onExit() {
    // Goes before the cache is trimmed, so that textures released here can count as unused.
    finalize();
    initialized_ = false;
    engine::textureCache().removeUnusedTextures();
    engine::animationCache().purge();
    Scene::onExit();
}

void scene::showBlackBands() {
    const dsp::screen* screen = dsp::screen::getInstance();
    if (!screen || !screen->isGfxBlackBand()) return;
    // An offset of 88 at a content ratio of 2 gives 44. Each quad is then 88 high, and the one
    // centred on 0 spans -44 to 44.
    const float height = screen->getBlackBand().y / screen->getRatioContent().y;
    if (height <= 0) return;

    blackBands_ = make<res::manager>("BLACK BANDS MANAGER");
    push(blackBands_.get(), kBlackBandsDepth);
    // Each straddles its edge of the screen, so half of it shows.
    constexpr Size kDesign = dsp::screen::kDesignSize;
    for (const auto& [name, y] :
         {std::pair{"BLACKBANDS UP", 0.0f}, std::pair{"BLACKBANDS DOWN", kDesign.height}}) {
        const auto band =
            res::quad::create(name, {{}, {kDesign.width, 2 * height}}, engine::kBlack);
        band->centred = true;
        band->position(kDesign.width / 2, y);
        band->push(blackBands_.get());
    }
}

}  // namespace frw::core
