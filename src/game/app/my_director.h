#pragma once

#include <memory>

#include "frw/core/director.h"
#include "game/app/my_assets.h"
#include "game/screens/startup/my_screen.h"

/// The game's director. It makes every long-lived service, in an order that matters, and runs the
/// services that work every frame. It lives until the process ends.
class MyDirector : public frw::core::director {
public:
    static constexpr const char* kName = "MY DIRECTORY";
    static constexpr const char* kTexts = "common/texts.xml";

    MyDirector(const char* name, const frw::core::SceneDefinition* table);
    /// Lets go of the services again, the last made first.
    ~MyDirector() override;

    static inline MyDirector* _instance = nullptr;

    // The application's own comings and goings are handled by `Pause` and `Resume`.
    void OnWillResignActive() override {}
    void OnBecomeActive() override {}
    void OnDidEnterBackground() override {}
    void OnWillEnterForeground() override {}

    /// Sounds, the queued messages, the achievement banner and the floating popups.
    void onUpdate(float dt) override;

private:
    std::unique_ptr<MyScreen> screen_;
    std::unique_ptr<MyAssets> assets_;
};
