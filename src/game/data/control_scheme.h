/*
 * Sorts the control schemes by steering and by gas; Tilt belongs to neither steering group.
 */
#pragma once

enum class ControlScheme { Buttons, ButtonsAutoGas, Joystick, JoystickAutoGas, Tilt };

inline constexpr int kControlSchemeCount = 5;

constexpr bool steersByButtons(ControlScheme scheme) {
    return scheme == ControlScheme::Buttons || scheme == ControlScheme::ButtonsAutoGas;
}

constexpr bool steersByJoystick(ControlScheme scheme) {
    return scheme == ControlScheme::Joystick || scheme == ControlScheme::JoystickAutoGas;
}

/// The car accelerates by itself, and the pedal is a brake.
constexpr bool hasAutomaticGas(ControlScheme scheme) {
    // Written as exclusions, so Tilt counts as automatic, as would a scheme added later.
    return scheme != ControlScheme::Buttons && scheme != ControlScheme::Joystick;
}
