#pragma once

#include <array>

#include "game/race/items/bonus.h"

/// A chicken, which strolls about until a car runs it over.
class Gallina : public Bonus {
public:
    Gallina(Event* event, frw::res::managerBatch* batch, Point point);

    bool onUpdate(float dt) override;
    void beginContact(BaseGameItem* other, void* data) override;

    /// Set by the car, which hears of the contact after the chicken.
    bool hit = false;

private:
    enum class State { Standing, Walking, Dead };

    void startWalking();
    void endMove();

    State state_ = State::Standing;
    float standingTime_ = 0;
    /// It goes each of the four ways once before any of them again, and so never strays far.
    std::array<bool, 4> usedDirections_{};
};
