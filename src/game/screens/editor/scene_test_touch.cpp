/*
 * Runs a bare scene that feeds the player's left and right buttons into one angle and turns a car
 * picture by it each update.
 */
#include "game/screens/editor/scene_test_touch.h"

#include "game/race/controls/player.h"

namespace {

constexpr float kTurnRate = 100;

}  // namespace

SceneTestTouch::~SceneTestTouch() = default;

Ref<frw::core::scene> SceneTestTouch::createit_() {
    return make<SceneTestTouch>("SceneTestTouch");
}

void SceneTestTouch::initialize() {
    layer_ = make<frw::res::manager>("manager");
    batch_ = make<frw::res::managerBatch>("vexoria_game.png");
    player_ = make<Player>(this, batch_.get(), nullptr);
    car_ = pixelSprite("Pers21", {.at = {160, 200}, .stretched = true});
    batch_->push(car_.get());
    layer_->push(batch_.get());
    push(layer_.get());
}

void SceneTestTouch::update(float dt) {
    layer_->update(dt);
    // Holding both buttons cancels out. At a rate of 100, half a second on the right adds 50.
    if (player_->holds(Player::kLeft)) angle_ -= kTurnRate * dt;
    if (player_->holds(Player::kRight)) angle_ += kTurnRate * dt;
    car_->rotation(angle_);
}

void SceneTestTouch::finalize() {
    // The controls are static, so without this reset player() would still return them after the
    // scene ends.
    player_.reset();
    car_.reset();
    layer_.reset();
    batch_.reset();
}
