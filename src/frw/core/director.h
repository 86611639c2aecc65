#pragma once

#include <string>
#include <string_view>

#include "frw/core/types.h"

namespace frw::ipt {
class managerext;
}
namespace frw::res {
class font;
}

namespace frw::core {

class scene;

/// One row of a scene table. A row with a null name ends the table.
struct SceneDefinition {
    const char* name = nullptr;
    Ref<scene> (*create)() = nullptr;
};

/// The frame clock and the scene switcher. It also owns the message manager and the gesture
/// recogniser. A game derives its own and hands it to `create`.
class director : public engine::Object {
public:
    /// Any other value means none.
    enum class TransitionType : int {
        None = 0,
        CrossFade,
        Fade,
        FadeTilesFromBottomLeft,
        FadeTilesFromTopRight,
        FadeRowsUp,
        FadeRowsDown,
        FlipAngular,
        FlipHorizontal,
        FlipVertical,
        JumpZoom,
        MoveInFromBottom,
        MoveInFromLeft,
        MoveInFromRight,
        MoveInFromTop,
        PageTurnForwards,   ///< a fade on a small screen
        PageTurnBackwards,  ///< a fade on a small screen
        Reveal,
        RevealHorizontal,
        RevealInsideOut,
        RevealOutsideIn,
        RevealCounterClockwise,
        RevealClockwise,
        RevealVertical,
        RotateZoom,
        ShrinkGrow,
        SlideInFromBottom,
        SlideInFromLeft,
        SlideInFromRight,
        SlideInFromTop,
        SplitColumns,
        SplitRows,
        TurnOffTiles,
        ZoomFlipAngular,
        ZoomFlipHorizontal,  ///< shown as FlipHorizontal
        ZoomFlipVertical,    ///< shown as FlipVertical
        Plain,
        DefaultFade,  ///< shown as Fade
    };

    /// The table must outlive the director.
    director(const char* name, const SceneDefinition* table);
    /// Also puts the frame clock and the gesture switches back as they were at program start.
    ~director() override;

    static void create(Ref<director> instance);
    static director* getInstance();
    static void destroy(const SceneDefinition* = nullptr);

    /// Switches in the fourth update from now, unless a newer request replaces this one. The very
    /// first request is carried out at once, without transition and without data.
    void setNextScene(std::string_view name, TransitionType type = TransitionType::Fade,
                      float duration = 1, void* userData = nullptr);
    /// The scene that was created last, and its name in the table.
    scene* runningScene() const { return running_.get(); }
    std::string_view runningSceneName() const { return runningName_; }

    /// Called by the engine's scheduler, every frame.
    void _update(float dt);
    /// Ends the application.
    void close();

    /// A call of `member` on `target`, skipped if the target has gone by then; none for no target.
    template <std::derived_from<engine::Object> Target, class Base>
    static CallAction createCallbackWithoutAutorelease(Target* target, void (Base::*member)()) {
        return target ? CallAction(*target, member) : CallAction();
    }

    /// Takes the label out of its layer and lets go of it. Always 0.
    int setFileTextInfo(Ref<res::font> label);

    /// Raises `PauseOn`, then stops the engine.
    virtual void Pause();
    /// Restarts the engine, then raises `PauseOff`.
    virtual void Resume();

    /// The game's own pause, a mere flag: the engine keeps running.
    virtual void pause(bool on) { gamePaused_ = on; }
    virtual bool pause() const { return gamePaused_; }

    virtual void OnWillResignActive() {}
    virtual void OnBecomeActive() {}
    virtual void OnDidEnterBackground() {}
    virtual void OnWillEnterForeground() {}

    virtual void OnSocialSystemConnected();
    virtual void OnSocialSystemErrorConnection() {}
    virtual void OnSocialSystemLeaderboardReportError(const char* first, const char* second,
                                                      int number);
    virtual void OnSocialSystemLeaderboardReportDone() {}
    virtual void OnSocialSystemLeaderboardRank(int rank);
    virtual void OnSocialSystemLeaderboardItem(const char*, const char*, int) {}
    virtual void OnSocialSystemAchievementsEarned(const char*, double) {}
    virtual void OnSocialSystemAchievementsEarnedDone() {}
    virtual void OnSocialSystemAchievementsReset() {}
    virtual void OnSocialSystemAchievementsEarnedError(const char* id);
    virtual void OnAppDoRate_WantToRateIt() {}
    virtual void OnGrabFileDownloadCompleted(std::string, void*, int) {}
    virtual void OnGrabFileDownloadCompletedError(std::string) {}

    virtual void onInitialize() {}
    virtual void onFinalize() {}
    /// The end of every update but the one that switches scenes.
    virtual void onUpdate(float /*dt*/) {}
    virtual void onRender(float) {}
    /// In a switch: the old scene's listeners and messages have gone, the new one is not yet made.
    virtual void onCallbackCleared() {}

private:
    /// A request walks down this list, one step an update.
    enum class State { Requested, Pending, Waiting, Due, Switched, Idle };

    struct Request {
        std::string name;
        TransitionType type = TransitionType::Fade;
        float duration = 1;
        void* userData = nullptr;
    };

    const SceneDefinition* findScene(std::string_view name) const;
    Ref<scene> createScene(const SceneDefinition& definition);
    void runFirstScene(std::string_view name);
    /// Whether the scene was switched in this step.
    bool stepSwitch();
    bool switchScene();

    const SceneDefinition* table_;
    State state_ = State::Waiting;
    Request request_;
    WeakRef<scene> running_;
    std::string_view runningName_;
    Ref<ipt::managerext> gestures_;
    bool gamePaused_ = false;
};

}  // namespace frw::core
