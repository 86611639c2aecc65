#pragma once

#include <string>

/// How one kind of visual effect fades and grows.
struct fxParameter {
    std::string name;
    double alphaIn = 0;
    double alphaOut = 0;
    /// The time given to the opacity path.
    double speedAlpha = 0;
    double scaleIn = 0;
    double scaleOut = 0;
    /// The time given to the scale path.
    double speedScale = 0;
    /// Seconds between two of these effects from one car.
    double timetocreate = 0;
    /// Whether the effect's size follows the factor that the car gives it.
    bool useFactorSpeed = false;
};
