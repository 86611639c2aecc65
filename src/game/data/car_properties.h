#pragma once

#include <string>

/// One car of the configuration. The race knows this record as `BaseCar::properties`.
struct CarProperties {
    /// Gold cups the player must hold before the car unlocks.
    int cups = 0;
    std::string name;
    /// The sprite frames: the body, the driver's portrait and icon, and the menu's picture.
    std::string gfx;
    std::string pilot;
    std::string iconPilot;
    std::string iconCar;

    /// Ratings out of five.
    double speedmax = 0;
    double acceleration = 0;
    int tire = 0;

    double deacceleration = 0;
    /// Degrees a second.
    double speedrotation = 0;
    double attrito = 1;
    /// A factor on both acceleration and top speed.
    double power = 1;
    /// How fast, together with `tire`, a slide dies down.
    float drift = 0.3f;
    /// Shrinks a long name in the cars menu.
    float scalename = 1;
    bool forceEnable = false;
};

/// Race lists count cars from 1, and `GameData::cars` from 0.
constexpr int carIndex(int carNumber) {
    return carNumber > 0 ? carNumber - 1 : 0;
}
