#pragma once

#include "frw/core/scene.h"
#include "frw/res/manager_batch.h"
#include "frw/res/owned.h"
#include "game/race/controls/player.h"

/// A car picture that turns while the player's left or right button is held: a check of the
/// controls without a race.
class SceneTestTouch : public frw::core::scene {
public:
    explicit SceneTestTouch(std::string_view name) : scene(name) {}
    ~SceneTestTouch() override;
    static Ref<frw::core::scene> createit_();

    void update(float dt) override;
    /// The scene's controls, which steer no car; null while no such scene runs.
    static Player* player() { return player_.get(); }

protected:
    void initialize() override;
    void finalize() override;

private:
    static inline Ref<Player> player_;

    Owned<frw::res::manager> layer_;
    Ref<frw::res::managerBatch> batch_;
    Owned<frw::res::sprite> car_;
    float angle_ = 0;
};
