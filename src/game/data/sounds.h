#pragma once

/// The ids of the game's sound table.
enum class Sound {
    // Music and jingles of the menus.
    Logo = 0,
    IntroMusic = 1,
    MainMenuMusic = 2,
    SelectionMusic = 3,
    DriverLocked = 4,
    DriverUnlocked = 5,
    GoldCupWin = 6,
    SilverBronzeCupWin = 7,

    // Music and jingles of a race.
    Achievement = 8,
    RaceWon = 9,
    RaceLost = 10,
    Standings = 11,
    Pause = 12,
    GridMusic = 13,
    ChickenMusic = 14,
    ConeMusic = 15,
    RaceMusic1 = 16,
    RaceMusic2 = 17,
    RaceMusic3 = 18,
    RaceMusic4 = 19,
    RaceMusic5 = 20,
    TimeAttackMusic = 21,

    // Effects.
    ConeHit = 22,
    ChickenHit = 23,
    Water = 24,
    Oil = 25,
    ChickenAmbient = 26,
    BonusNitro = 27,
    BonusPoints = 28,
    BonusTyre = 29,
    LastLap = 30,
    Bump = 31,
    FirstLight = 32,
    NextLight = 33,
    StartTone = 34,
    Back = 35,
    Tap = 36,
    LapCheer = 37,
    EngineExplosion = 38,

    /// The first of `kEngineSlots` ids each, so that every car has voices of its own.
    Engine = 39,
    EngineIdle = 51,

    // The bonus game.
    Crowd = 63,
    BonusFailed = 64,
    BonusIntro = 65,
    BonusSuccess = 66,
};

inline constexpr int kEngineSlots = 12;

constexpr int soundId(Sound sound) {
    return static_cast<int>(sound);
}

void play(Sound sound);
void stop(Sound sound);
