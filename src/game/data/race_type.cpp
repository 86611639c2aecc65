/*
 * Ties each race type to its race-list name and its caption in one table, which both lookups scan
 * from the top.
 */
#include "game/data/race_type.h"

namespace {

struct TypeNames {
    RaceType type;
    std::string_view inFiles;
    const char* caption;
};

constexpr TypeNames kTypes[] = {
    {RaceType::Race, "race", "RACE"},
    {RaceType::Endurance, "endurance", "ENDURANCE"},
    {RaceType::HeadToHead, "headtohead", "HEADtoHEAD"},
    {RaceType::Attack, "attack", "ATTACK"},
    {RaceType::Eliminator, "eliminator", "ELIMINATOR"},
    {RaceType::Overtake, "overtake", "ELIMINATOR"},
    {RaceType::Precision, "precision", "PRECISION"},
    {RaceType::Chicken, "chicken", "CHICKEN"},
};

}  // namespace

// Eliminator and Overtake share a caption, so a caption does not identify its type.
const char* getStringType(RaceType type) {
    for (const TypeNames& names : kTypes)
        if (names.type == type) return names.caption;
    // None has no row and ends here.
    return "RACE";
}

RaceType raceTypeNamed(std::string_view name) {
    for (const TypeNames& names : kTypes)
        if (names.inFiles == name) return names.type;
    // The comparison is exact, so "Race" with a capital gives None.
    return RaceType::None;
}
