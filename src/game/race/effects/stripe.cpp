/*
 * Lays two wheel marks behind a car, waits, then fades them and reports the end through onUpdate.
 */
#include "game/race/effects/stripe.h"

#include "game/race/items/game_items_manager.h"

namespace {

constexpr float kRearAxle = 20;
constexpr float kMarkAlpha = 0.5f;
/// Given to the fade, which ends after half of it.
constexpr float kFadeTime = 1;

}  // namespace

Stripe::Stripe(const char* name, GameItemsManager* items, Point position, Point direction,
               float angle) {
    // For a car at (100, 100) facing (1, 0), the axle is (80, 100) and the marks lie at (80, 90)
    // and (80, 110); direction must have length 1.
    const auto wheels = wheelsAt(position - direction * kRearAxle, direction);
    for (size_t i = 0; i < marks_.size(); ++i) {
        marks_[i] = worldSprite(*items, name,
                                {.at = wheels[i], .priority = kPriorityLow, .alpha = kMarkAlpha});
        marks_[i]->rotation(angle + 90);
    }
}

bool Stripe::onUpdate(float dt) {
    life_ -= dt;
    if (life_ < 0 && !std::exchange(fading_, true))
        for (const auto& mark : marks_) mark->pathAlpha({kMarkAlpha, 0}, kFadeTime);
    // Both fades start together, so one mark speaks for the pair.
    if (fading_ && !marks_[0]->isPathAlpha()) done_ = true;
    return done_;
}
