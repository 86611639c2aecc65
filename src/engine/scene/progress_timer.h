#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// Shows a part of a sprite's picture, in the timer's own colour and opacity, anchored at its
/// centre.
class ProgressTimer : public Node {
public:
    enum class Type {
        Radial,  ///< sweeps clockwise round the midpoint, from straight up
        Bar,     ///< grows from the midpoint along the axes of the bar change rate
    };

    ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

    /// False without a sprite.
    bool initWithSprite(Ref<Sprite> sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    float getPercentage() const { return percentage_; }
    /// Held between 0 and 100.
    void setPercentage(float percentage);

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    /// A fraction of the picture, from its bottom left corner.
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    /// 1 on an axis that grows, 0 on one that is always whole.
    void setBarChangeRate(Point rate) { barChangeRate_ = rate; }
    /// Makes the sweep counter-clockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    Ref<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
