#pragma once

#include "frw/math/spline.h"
#include "game/race/widgets/elements.h"

/// A hot-air balloon that drifts along a line of the track. Nothing touches it.
class Mongolfiera {
public:
    /// The keys of its lines, before their numbers.
    static constexpr const char* kLineStem = "baloon";

    explicit Mongolfiera(frw::res::managerBatch* batch) : batch_(*batch) {}

    /// Launches it on that line of the current track, if there is one to fly along.
    void initialize(int lineNumber);
    void update(float dt);
    void position(float x, float y);
    /// Of the balloon, in world units; (0, 0) when it flies nowhere.
    Point position() const { return balloon_ ? balloon_->position() : Point{}; }

private:
    frw::res::managerBatch& batch_;
    frw::math::spline line_;
    float progress_ = 0;
    Owned<frw::res::sprite> balloon_;
    Owned<frw::res::sprite> shadow_;
};
