#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/race_type.h"

/// What the `data` of a cone or chicken race says.
struct Mission {
    /// Seconds, never negative.
    float timeLimit = 0;
    int items = 0;
    int hitsNeeded = 0;
    /// Counted from 1. Without it the mission can be shown but not played.
    std::optional<int> carNumber;
};

/// What the `data` of an attack race says.
struct TimeTrial {
    float targetLap = 0;
    /// Counted from 1.
    int carNumber = 0;
};

/// One race of a race list.
struct RaceProperties {
    /// Nothing when `data` has too few fields.
    std::optional<Mission> mission() const;
    std::optional<TimeTrial> timeTrial() const;

    /// Whether the player may race with the car at this index of `GameData::cars`.
    bool allowsCar(int index) const;
    int opponentCount() const { return static_cast<int>(cars.size()); }

    RaceType type = RaceType::None;
    /// The heading of the cars on the grid, in degrees.
    int direction = -90;
    /// A text id.
    int name = -1;
    /// Fields separated by ';'.
    std::string data;
    int laps = 0;
    /// A car that finishes in a place below this number has qualified.
    int rank = 0;
    /// The most pickups on the track at once, and the number of hazards.
    int maxbonus = 0;
    int maxmalus = 0;
    /// The computer drivers' share of their top speed.
    float ai = 1;
    /// The grid points down the screen.
    bool inverse = false;
    std::string file;
    std::string icon;
    /// The opponents and the cars barred to the player, as car numbers counted from 1.
    std::vector<int> cars;
    std::vector<int> notavailable;
};

/// Tells the player that the `data` of a race has too few fields.
void alertBadRaceData(const char* title);
