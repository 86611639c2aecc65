#pragma once

#include <string_view>

#include "game/race/items/base_game_item.h"
#include "game/race/widgets/elements.h"

class Event;

/// A thing on the track that cars can touch. What the touch does to a car is the car's business.
class Bonus : public BaseGameItem {
public:
    /// Without a sprite. It becomes the item of `event`, which may be null.
    explicit Bonus(Event* event, ItemType type = ItemType::PlainBonus);

    /// True when the item is finished, and may be deleted.
    virtual bool onUpdate(float dt);

    /// Where its sprite is now, in world units.
    Point position() const { return sprite_ ? sprite_->position() : Point{}; }
    /// Before its scale.
    float frameWidth() const { return frameWidth_; }
    const frw::res::sprite* sprite() const { return sprite_.get(); }
    /// Null when it lies on none, or the track has gone.
    Event* event() const { return event_.get(); }

protected:
    void show(frw::res::managerBatch& batch, std::string_view frame, Point point, float priority,
              float collisionScale = 1.8f);
    void take();
    /// A random place to be knocked to: up to twice `reach` from the sprite on each axis.
    Point landingPlace(int reach) const;

    Owned<frw::res::sprite> sprite_;

private:
    WeakRef<Event> event_;
    float frameWidth_ = 0;
    bool taken_ = false;
    float takenTime_ = 0;
};
