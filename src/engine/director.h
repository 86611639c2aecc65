#pragma once

#include <optional>

#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

namespace engine {

/// Runs one scene at a time, or two while a transition leads from one to the other.
///
/// A replacement goes: the outgoing scene's `onExitTransitionDidStart`, the incoming scene's
/// `onEnter`, the transition with both scenes updated, the outgoing scene's `onExit`, and the
/// incoming scene's `onEnterTransitionDidFinish`. Without a transition the outgoing scene exits
/// before the incoming one enters.
class Director {
public:
    /// Enters the first scene at once.
    void runWithScene(Ref<Scene> scene);
    /// Takes effect at the end of the step, or once a transition that is under way has ended.
    void replaceScene(Ref<Scene> scene, std::optional<Transition> transition = {});
    /// In a transition, the incoming one.
    Scene* getRunningScene() const { return running_.get(); }
    bool isInTransition() const { return static_cast<bool>(outgoing_); }

    /// While paused, steps change nothing and the scene is still drawn.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// At the end of the step the running scene exits, and the host is asked to close.
    void end() { ending_ = true; }
    bool hasEnded() const { return ended_; }

    /// Whether the drawing surface has been given its size.
    bool hasView() const { return winSize_.width > 0; }
    void setFrameSize(Size pixels) { winSize_ = pixels; }
    /// A point is one pixel of the surface, so the two sizes are the same.
    Size getWinSize() const { return winSize_; }
    Size getWinSizeInPixels() const { return winSize_; }
    /// From view coordinates (y downwards) to the scene's (y upwards), and back.
    Point convertToGL(Point view) const { return {view.x, winSize_.height - view.y}; }
    Point convertToUI(Point scene) const { return convertToGL(scene); }

    /// Texels to a point, for the pictures and texts that are set from now on.
    float getContentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float factor) { contentScale_ = factor; }

    /// The seconds between two steps that the host is asked to keep to.
    double getAnimationInterval() const { return interval_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }

    /// Only remembered: transitions are flat, and later drawing always covers earlier drawing.
    bool isDepthTest() const { return depthTest_; }
    void setDepthTest(bool on) { depthTest_ = on; }

    void step(float dt);
    void draw(Renderer& renderer);
    /// Has every scene exit now.
    void stop();

private:
    void tickScenes(float dt);
    void startReplacement();
    void finishTransition();
    void dropOutgoing();

    Ref<Scene> running_;
    Ref<Scene> outgoing_;
    Transition transition_;
    float transitionTime_ = 0;
    TransitionStage::Pictures pictures_;
    Ref<Scene> next_;
    std::optional<Transition> nextTransition_;

    Size winSize_;
    float contentScale_ = 1;
    double interval_ = 1.0 / 60;
    bool depthTest_ = false;
    bool paused_ = false;
    bool ending_ = false;
    bool ended_ = false;
};

Director& director();

}  // namespace engine
