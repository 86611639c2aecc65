#pragma once

#include <array>
#include <cstdint>
#include <string>

/// What the player does that counts towards achievements.
enum class Feat {
    SocialPageVisit,
    WebSiteVisit,
    MoreGamesVisit,
    FirstGoldCup,
    NitroPickup,
    PointsPickup,
    GripPickup,
    CarUnlockSeen,
    ChickenHit,  ///< by any car
    ConeHit,     ///< by any car
    SocialPost,
};

struct AchievementRow {
    /// How many of its feat complete it.
    int target;
    Feat countedBy;
};

inline constexpr int kAchievementCount = 26;
/// The banner text of achievement i is this id plus i.
inline constexpr int kAchievementTextBase = 10'000;

/// Each row counts its own feats, so that a row with a larger target than another of the same
/// feat goes on counting once the other is complete.
inline constexpr std::array<AchievementRow, kAchievementCount> kAchievementRows{{
    {1, Feat::SocialPageVisit}, {1, Feat::WebSiteVisit},  {1, Feat::MoreGamesVisit},
    {1, Feat::FirstGoldCup},    {5, Feat::FirstGoldCup},  {10, Feat::FirstGoldCup},
    {20, Feat::FirstGoldCup},   {40, Feat::FirstGoldCup}, {50, Feat::FirstGoldCup},
    {1, Feat::NitroPickup},     {10, Feat::NitroPickup},  {50, Feat::NitroPickup},
    {100, Feat::NitroPickup},   {25, Feat::PointsPickup}, {75, Feat::PointsPickup},
    {15, Feat::GripPickup},     {65, Feat::GripPickup},   {1, Feat::CarUnlockSeen},
    {3, Feat::CarUnlockSeen},   {5, Feat::CarUnlockSeen}, {10, Feat::ChickenHit},
    {60, Feat::ChickenHit},     {120, Feat::ChickenHit},  {80, Feat::ConeHit},
    {140, Feat::ConeHit},       {1, Feat::SocialPost},
}};

/// "Ach01" for the first.
std::string achievementIcon(int index);
/// The achievement's identifier at the online game service, from the settings.
std::string achievementIdentifier(int index);

/// One more of the feat, for each achievement that counts it. The store is anything with a
/// `uint32_t& progress(int index)`; it clamps the values to the targets itself.
template <class Store>
void countFeat(Store& store, Feat feat) {
    for (int row = 0; row < kAchievementCount; ++row)
        if (kAchievementRows[row].countedBy == feat) ++store.progress(row);
}
