#pragma once

#include "game/race/widgets/elements.h"

class BaseCar;

/// Keeps a car in the middle of the screen by scrolling the world, but never past its edges.
/// The cars must outlive the camera's updates.
class CarCamera {
public:
    /// The last three describe the track's picture. Every world has one size, so they go unused.
    CarCamera(BaseCar* car, float width = 0, float height = 0, float scale = kPixelScale);
    /// Sweeps from the first car to the second, which it then follows.
    CarCamera(BaseCar* first, BaseCar* second, float width = 0, float height = 0,
              float scale = kPixelScale);

    void update(float dt);
    /// Leaves the scroll where it is from now on.
    void disable() { enabled_ = false; }
    /// True while the sweep runs.
    bool isFollow() const { return sweeping_; }
    /// Ends the sweep at once.
    void ghostEndPath();

private:
    /// In pixels, but for `ratio`, which is pixels to a world unit.
    struct Axis {
        void start(float followed, float designCentre);
        void follow(float followed);

        float ratio;
        float limit;
        float last = 0;
        float offset = 0;
        /// The offset as it would be without limits. The axis rests while this is outside them.
        float accumulator = 0;
        bool moves = true;
    };

    void start(Point ratio, float centreY);
    void updateGhost(float dt);
    void applyScroll() const;

    BaseCar* target_;
    BaseCar* destination_ = nullptr;
    /// What is followed during the sweep.
    Owned<frw::res::quad> ghost_;
    Axis x_{};
    Axis y_{};
    bool sweeping_ = false;
    bool enabled_ = true;
};
