#pragma once

/// The first three equal the finishing place, counted from 0.
enum class RaceCup { Gold, Silver, Bronze, None };

constexpr RaceCup cupForPlace(int place) {
    return place >= 0 && place < static_cast<int>(RaceCup::None) ? RaceCup{place} : RaceCup::None;
}

/// What the player has achieved in one race.
struct RaceInfo {
    static constexpr float kNoTime = 9999;

    bool operator==(const RaceInfo&) const = default;
    void setLastBest(float seconds) { lastReported = seconds; }

    bool unlocked = false;
    RaceCup bestCup = RaceCup::None;
    /// News for the menu, which clears each flag once it has shown it.
    bool improved = false;
    bool firstGold = false;
    bool rewardPending = false;
    /// The best lap in seconds, and the one that the leaderboard was last sent.
    float bestTime = kNoTime;
    float lastReported = kNoTime;
};
