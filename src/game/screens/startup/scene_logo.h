#pragma once

#include <array>

#include "frw/callback/listener.h"
#include "frw/callback/subscription.h"
#include "frw/core/scene.h"
#include "frw/res/owned.h"
#include "frw/res/quad.h"
#include "frw/res/sprite.h"

/// The maker's logo: five pictures that fade in one after another over white, with the maker's
/// jingle, then the loading scene. From the second run on, a touch leaves it at once.
class SceneLogo : public frw::core::scene, public frw::callback::listener {
public:
    static constexpr const char* kName = "SceneLogo";
    /// Written at the first run; while it is there, a touch skips the logo.
    static constexpr const char* kMarker = "logo.bin";
    static constexpr const char* kSheet = "logo/Resources_Logo.plist";
    static constexpr float kStartDelay = 1.0f;
    /// From the first update, the start delay included.
    static constexpr float kDuration = 9.0f;
    /// What is left of the scene after a touch.
    static constexpr float kAfterSkip = 0.1f;

    SceneLogo() : scene(kName) {}
    static Ref<frw::core::scene> createit_() { return make<SceneLogo>(); }

    bool skipArmed() const { return skipArmed_; }

    void onCallback(frw::callback::manager* channel) override;

protected:
    void update(float dt) override;
    void initialize() override;
    void finalize() override;
    void transitionFinish() override { startDelay_ = kStartDelay; }

private:
    void startAnimation();

    Owned<frw::res::manager> layer_;
    Owned<frw::res::quad> background_;
    std::array<Owned<frw::res::sprite>, 5> frames_;
    frw::callback::Subscription touches_;
    bool skipArmed_ = false;
    float startDelay_ = 0;
    float timeLeft_ = kDuration;
};
