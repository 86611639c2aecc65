#pragma once

#include <vector>

#include "frw/callback/listener.h"
#include "frw/callback/subscription.h"
#include "frw/core/scene.h"
#include "frw/res/manager_batch.h"
#include "frw/res/owned.h"
#include "frw/res/sprite.h"

/// Something that crosses the intro once: a car from the right, or a speed line from the left.
class IntroStreak : public engine::Object {
public:
    ~IntroStreak() override;

    /// The end of its crossing.
    void finished() { finished_ = true; }
    bool isFinished() const { return finished_; }
    const frw::res::sprite& sprite() const { return *sprite_; }

protected:
    IntroStreak(frw::res::managerBatch& batch, std::string_view frame);

    Ref<frw::res::sprite> sprite_;

private:
    frw::res::managerBatch& batch_;
    bool finished_ = false;
};

class Line : public IntroStreak {
public:
    explicit Line(frw::res::managerBatch& batch);
};

class Car : public IntroStreak {
public:
    explicit Car(frw::res::managerBatch& batch);
};

/// The attract sequence: a long evening panorama pans by for 26 seconds while cars and speed
/// lines cross it, then the menu. From the second run on, a tap goes straight to the menu.
class SceneIntro : public frw::core::scene, public frw::callback::listener {
public:
    static constexpr const char* kName = "SceneIntro";
    /// Written when the intro ends; while it is there, a tap skips the intro.
    static constexpr const char* kMarker = "intro";
    static constexpr const char* kSheet = "vexoria_intro.plist";
    static constexpr float kPanSeconds = 26;

    SceneIntro() : scene(kName) {}
    static Ref<frw::core::scene> createit_() { return make<SceneIntro>(); }

    /// Ends the intro and asks for the menu.
    void finished();

    bool skipArmed() const { return skipArmed_; }
    const frw::res::sprite* backdrop() const { return backdrop_.get(); }
    size_t liveLines() const { return lines_.size(); }
    size_t liveCars() const { return cars_.size(); }
    const std::vector<Ref<Car>>& cars() const { return cars_; }

    void onCallback(frw::callback::manager* channel) override;

protected:
    void update(float dt) override;
    void initialize() override;
    void finalize() override;
    void transitionFinish() override { running_ = true; }

private:
    bool running_ = false;
    bool skipArmed_ = false;
    bool over_ = false;
    float lineTimer_ = 0;
    float carTimer_ = 0;
    Owned<frw::res::sprite> backdrop_;
    Owned<frw::res::manager> layer_;
    Ref<frw::res::managerBatch> batch_;
    std::vector<Ref<Line>> lines_;
    std::vector<Ref<Car>> cars_;
    frw::callback::Subscription taps_;
};
