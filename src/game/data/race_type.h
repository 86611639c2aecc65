#pragma once

#include <string_view>

enum class RaceType {
    None = -1,
    Race,
    Endurance,
    HeadToHead,
    Attack,
    Eliminator,
    Overtake,
    Precision,
    Chicken,
};

/// The caption of a race type.
const char* getStringType(RaceType type);

/// The type that a race list calls `name`, in lower case; None for any other text.
RaceType raceTypeNamed(std::string_view name);

/// Races against other cars, in which the finishing place is the cup.
constexpr bool isRacedForPlace(RaceType type) {
    return type == RaceType::Race || type == RaceType::Endurance || type == RaceType::HeadToHead;
}

/// Races whose best lap is kept and goes to the track's leaderboard.
constexpr bool keepsBestLap(RaceType type) {
    return isRacedForPlace(type) || type == RaceType::Attack;
}

/// Races against the clock for cones or chickens.
constexpr bool isMission(RaceType type) {
    return type == RaceType::Precision || type == RaceType::Chicken;
}
