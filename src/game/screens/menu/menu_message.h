/*
 * Lists the requests that the menu's buttons can send, and ties their type to the name of the
 * listener that receives them.
 */
#pragma once

#include <string_view>

#include "game/data/messages.h"

/// To the main menu scene, from the buttons of its panels.
enum class MenuMessage : unsigned {
    ModeChosen,
    Play,
    BackFromModes,
    Leaderboard,
    Achievements,
    Options,
    SocialPage,
    WebSite,
    Exit,
    Credits,
    ExitYes,
    ExitNo,
    ScanlinesOn,
    ScanlinesOff,
    TrackPrev,
    TrackPlay,
    TrackNext,
    CarPrev,
    CarPlay,
    CarNext,
    OptionsBack,
    TracksBack,
    CarsBack,
    EditControls,
    Nothing,
    ReviewYes,
    ReviewNo,
    SchemeNext,
    SchemePrev,
};

// Must stay equal to the name that SceneMenu registers under in initialize.
constexpr std::string_view listenerName(MenuMessage) {
    return "MENU";
}
