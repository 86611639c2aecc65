#pragma once

#include <array>

#include "frw/core/types.h"
#include "game/data/control_scheme.h"

/// Where the three on-screen buttons stand, in design units stretched over the screen.
struct ControlLayout {
    /// Left and right in the bottom left corner, the pedal in the bottom right. The sizes are the
    /// buttons' `size()`.
    static ControlLayout standard(Size leftButton, Size pedalButton);

    bool operator==(const ControlLayout&) const = default;

    Point left;
    Point right;
    Point pedal;
};

/// The file "controller.bin": a layout for each control scheme.
class ControlLayouts {
public:
    ControlLayouts() = default;
    /// Reads the file. `fallback` stands in for every layout that is missing or damaged.
    static ControlLayouts load(const ControlLayout& fallback);
    /// False when the file could not be written.
    bool save() const;

    ControlLayout& operator[](ControlScheme scheme) { return layouts_[static_cast<int>(scheme)]; }

private:
    std::array<ControlLayout, 16> layouts_{};
};
