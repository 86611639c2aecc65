#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/base/geometry.h"
#include "game/data/control_scheme.h"

namespace stand_in {

/// What the stand-in game heard of its player.
struct Record {
    std::vector<std::string> presses;
    std::vector<std::string> touches;  // "began 3 at 10,20", in view points
    std::vector<double> tilts;
    int backKeys = 0;
    int backgrounds = 0;
    int foregrounds = 0;
};

Record& record();

/// The scheme of the next race.
inline ControlScheme scheme = ControlScheme::Buttons;

/// A small game of two scenes, built as the real one is. "SceneButtons" has the buttons below,
/// hears the back key, the tilt and every touch. "SceneRace" races on the game's first track
/// with the player's controls, and goes back by the back key.
std::unique_ptr<engine::Application> makeApplication();

/// The buttons of "SceneButtons", by the frame they show, at their places in design units.
inline constexpr const char* kCounted = "Points";       // recorded, at (160, 240)
inline constexpr const char* kAlerting = "Arrow_Left";  // opens an alert and logs an error
inline constexpr const char* kHidden = "Grip";          // not shown
inline constexpr const char* kDisabled = "Arrow_Up";    // shown but deaf
inline constexpr const char* kToRace = "Arrow_Dw";      // leads to "SceneRace"
inline constexpr engine::Point kCountedAt{160, 240};
inline constexpr engine::Point kAlertingAt{60, 400};

}  // namespace stand_in
