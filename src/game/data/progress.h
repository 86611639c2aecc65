#pragma once

#include <array>
#include <cstdint>

#include "game/data/control_scheme.h"
#include "game/data/race_info.h"

/// The player's score, cups and choices: what the save files keep.
struct Progress {
    bool operator==(const Progress&) const = default;

    /// The race index of each `GameMode`, one byte each from the lowest.
    uint32_t trackCursors = 0;
    int lastCar = 0;
    ControlScheme controlScheme = ControlScheme::ButtonsAutoGas;
    int totalScore = 0;
    /// Points that the menu has yet to count into the total.
    int pendingScore = 0;
    int goldCount = 0;
    /// Indexed like the race list.
    std::array<RaceInfo, 1024> raceInfos{{{.unlocked = true}}};
    /// Indexed like the car list.
    std::array<bool, 128> carUnlockShown{};
};
