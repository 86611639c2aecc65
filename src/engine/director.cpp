#include "engine/director.h"

#include "engine/device.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/action.h"
#include "engine/scheduler.h"

namespace engine {

void Director::runWithScene(Ref<Scene> scene) {
    replaceScene(std::move(scene));
    if (!running_) startReplacement();
}

void Director::replaceScene(Ref<Scene> scene, std::optional<Transition> transition) {
    next_ = std::move(scene);
    nextTransition_ = std::move(transition);
}

void Director::step(float dt) {
    if (!paused_ && !ending_) {
        scheduler().update(dt);
        actionRunner().update(dt);
        tickScenes(dt);
        if (outgoing_ && (transitionTime_ += dt) >= transition_.duration) finishTransition();
        if (next_ && !outgoing_) startReplacement();
    }
    if (ending_ && !std::exchange(ended_, true)) {
        stop();
        host().callStatic(java::kFinish, {});
    }
}

void Director::tickScenes(float dt) {
    for (const Ref<Scene>& scene : {outgoing_, running_})
        if (scene) scene->tick(dt);
}

void Director::startReplacement() {
    const Ref<Scene> incoming = std::exchange(next_, nullptr);
    std::optional<Transition> transition = std::exchange(nextTransition_, std::nullopt);
    outgoing_ = std::exchange(running_, incoming);
    if (outgoing_) outgoing_->onExitTransitionDidStart();

    if (outgoing_ && transition && transition->effect && transition->duration > 0) {
        transition_ = std::move(*transition);
        transitionTime_ = 0;
        incoming->onEnter();
    } else {
        dropOutgoing();
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
}

void Director::finishTransition() {
    dropOutgoing();
    running_->onEnterTransitionDidFinish();
}

void Director::dropOutgoing() {
    if (!outgoing_) return;
    outgoing_->onExit();
    outgoing_.reset();
    for (std::optional<RenderTarget>& picture : pictures_) picture.reset();
    // Only now that the scene is gone are the textures that it held to the last unused.
    textureCache().removeUnusedTextures();
}

void Director::stop() {
    dropOutgoing();
    if (running_) running_->onExit();
    running_.reset();
    next_.reset();
}

void Director::draw(Renderer& renderer) {
    if (outgoing_) {
        TransitionStage stage(renderer, winSize_, *outgoing_, *running_, pictures_);
        transition_.effect(stage, transitionTime_ / transition_.duration);
    } else if (running_) {
        running_->visit(renderer);
    }
}

}  // namespace engine
