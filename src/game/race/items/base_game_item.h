#pragma once

#include "engine/scene/node.h"
#include "frw/core/types.h"

enum class ItemType {
    PlainBonus = -1,
    Car,
    Oil,
    Water,
    Nitro,
    GripTyres,
    Points,
    SuperTyres,
    Cone,
    Chicken,
};

/// Something on the track that can touch or be touched: a car or a track item.
class BaseGameItem : public engine::Node {
public:
    explicit BaseGameItem(ItemType type) : itemType(type) {}

    /// Called again in every frame for as long as the two touch.
    virtual void beginContact(BaseGameItem* /*other*/, void* /*data*/) {}
    virtual void endContact(BaseGameItem* /*other*/, void* /*data*/) {}

    const ItemType itemType;
    /// In world units.
    Rect collisionRect;
    /// An item that is not active is touched by nothing.
    bool active = true;
};
