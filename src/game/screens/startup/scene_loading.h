#pragma once

#include <string>

#include "frw/core/scene.h"
#include "frw/res/owned.h"
#include "frw/res/sprite.h"

/// One splash picture faded in and shown for two seconds. A tablet shows a picture of its own,
/// stretched to its height; every later scene has the game's metrics again.
class SceneLoading : public frw::core::scene {
public:
    static constexpr const char* kName = "SceneLoading";
    static constexpr const char* kSplash = "Loading.jpg";
    static constexpr float kShown = 2.0f;

    /// Chooses the metrics of the splash.
    SceneLoading();
    static Ref<frw::core::scene> createit_() { return make<SceneLoading>(); }

    /// Where the splash is looked for: "logo/", or "ipad/" on a tablet.
    static inline std::string loadingImageFolder = "logo/";

protected:
    void update(float dt) override;
    void initialize() override;
    void finalize() override;

private:
    enum class State { FadingIn = 0, Showing = 1, Leaving = 4, Gone = 5 };

    Owned<frw::res::manager> layer_;
    Owned<frw::res::sprite> splash_;
    State state_ = State::FadingIn;
    float timer_ = 0;
};
