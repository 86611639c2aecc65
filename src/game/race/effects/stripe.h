#pragma once

#include <array>

#include "game/race/widgets/elements.h"

class GameItemsManager;

/// The left and the right wheel of an axle, for a car that points along `direction`.
constexpr std::array<Point, 2> wheelsAt(Point axle, Point direction) {
    constexpr float kHalfAxle = 10;
    const Point toLeft = Point{direction.y, -direction.x} * kHalfAxle;
    return {axle + toLeft, axle - toLeft};
}

/// A pair of wheel marks, which lies on the ground for a while and then fades.
class Stripe {
public:
    /// Under the rear wheels of a car at `position`.
    Stripe(const char* name, GameItemsManager* items, Point position, Point direction, float angle);
    virtual ~Stripe() = default;

    /// True once the marks have gone.
    bool onUpdate(float dt);
    void done() { done_ = true; }

private:
    /// Seconds before the marks begin to fade.
    float life_ = 5;
    bool fading_ = false;
    bool done_ = false;
    std::array<Owned<frw::res::sprite>, 2> marks_;
};

struct StripeTyres : Stripe {
    StripeTyres(GameItemsManager* items, Point position, Point direction, float angle)
        : Stripe("Stripe_Tyres", items, position, direction, angle) {}
};

struct StripeDirty : Stripe {
    StripeDirty(GameItemsManager* items, Point position, Point direction, float angle)
        : Stripe("Stripe_Dirty", items, position, direction, angle) {}
};

struct StripeOil : Stripe {
    StripeOil(GameItemsManager* items, Point position, Point direction, float angle)
        : Stripe("Stripe_Oil", items, position, direction, angle) {}
};
