#pragma once

/// The numbers that set how the game drives. "vx_config.xml" overrides them.
struct Tuning {
    /// A car's top speed is `defaultSpeed`, plus `additionSpeed` for a five-star rating.
    float defaultSpeed = 1;
    float additionSpeed = 0.5f;
    float defaultAcceleration = 1;
    /// Off the road a car is held to half this share of its top speed.
    float grass = 0.7f;
    float drift = 0;

    /// Seconds that nitro and both kinds of tyres last.
    float nitroTimer = 5;
    float nitroSpeed = 3;
    float waterEffect = 1;

    float collisionTime = 0.5f;
    float collisionDecrement = 1;
    float collisionPower = 1;

    /// The chance that an opponent's engine breaks, and the seconds between its puffs of smoke.
    float engineBroken = 0;
    float smokeEngine = 0;

    /// The joystick's dead zone and its travel to full lock, in design units.
    float joystickValue = 15;
    float joystickLength = 10;
    /// Ten times the tilt at which the car starts to turn.
    float tiltValue = 1.5f;
    float tiltLength = 0.5f;
    /// The tilts between which steering grows from nothing to full lock.
    float tiltMax = 0.5f;
    float tiltMin = 0.1f;

    bool unlockCars = false;
    bool unlockTracks = false;
};
