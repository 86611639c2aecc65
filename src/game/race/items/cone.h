#pragma once

#include "game/race/items/bonus.h"

/// A traffic cone, which the first car to touch it sends flying.
class Cone : public Bonus {
public:
    Cone(Event* event, frw::res::managerBatch* batch, Point point);

    void beginContact(BaseGameItem* other, void* data) override;

    /// Set by the car, which hears of the contact after the cone.
    bool hit = false;

private:
    frw::res::managerBatch& batch_;
    Owned<frw::res::sprite> shadow_;
};
