/*
 * Track items that a single contact uses up: the touch goes straight to take(), and the structs
 * differ only in the item type and frame name they hand to Pickup.
 */
#pragma once

#include "game/race/items/bonus.h"

/// Bobs on the track until the first car takes it.
class Pickup : public Bonus {
public:
    // The items manager calls this before the car's own beginContact, so the car meets an item
    // that is already taken.
    void beginContact(BaseGameItem* /*other*/, void* /*data*/) override { take(); }

protected:
    Pickup(ItemType type, const char* frame, Event* event, frw::res::managerBatch* batch,
           Point point);
};

struct BonusNitro : Pickup {
    BonusNitro(Event* event, frw::res::managerBatch* batch, Point point)
        : Pickup(ItemType::Nitro, "NitroBonus", event, batch, point) {}
};

struct BonusTire : Pickup {
    BonusTire(Event* event, frw::res::managerBatch* batch, Point point)
        : Pickup(ItemType::GripTyres, "Grip", event, batch, point) {}
};

struct BonusSuperTire : Pickup {
    BonusSuperTire(Event* event, frw::res::managerBatch* batch, Point point)
        : Pickup(ItemType::SuperTyres, "NoMalus", event, batch, point) {}
};

struct BonusPoints : Pickup {
    BonusPoints(Event* event, frw::res::managerBatch* batch, Point point)
        : Pickup(ItemType::Points, "Points", event, batch, point) {}
};
