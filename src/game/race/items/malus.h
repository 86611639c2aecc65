#pragma once

#include "game/race/items/bonus.h"

/// A puddle that lies on the track for the whole race.
class Malus : public Bonus {
protected:
    /// The frame is `frameStem` with one of four numbers.
    Malus(ItemType type, const char* frameStem, Event* event, frw::res::managerBatch* batch,
          Point point);
};

struct MalusOil : Malus {
    MalusOil(Event* event, frw::res::managerBatch* batch, Point point)
        : Malus(ItemType::Oil, "Oil", event, batch, point) {}
};

struct MalusWater : Malus {
    MalusWater(Event* event, frw::res::managerBatch* batch, Point point)
        : Malus(ItemType::Water, "Water", event, batch, point) {}
};
