#pragma once

#include <array>
#include <initializer_list>

#include "frw/core/types.h"
#include "game/data/control_scheme.h"

/// Where the three on-screen buttons stand, in design units stretched over the screen.
struct ControlLayout {
    /// Left and right in the bottom left corner, the pedal in the bottom right, wholly on the
    /// screen. The sizes are the buttons' `size()`.
    static ControlLayout standard(Size leftButton, Size pedalButton);

    bool operator==(const ControlLayout&) const = default;

    Point left;
    Point right;
    Point pedal;
};

/// The nearest place to `centre` where a control of that `size()`, drawn at scale 4, stands wholly
/// on the screen; both in design units stretched over the screen.
Point onGlass(Point centre, Size control);

/// The smallest size that holds each of them.
Size holdingEach(std::initializer_list<Size> sizes);

/// The file "controller.bin": a layout for each control scheme.
class ControlLayouts {
public:
    ControlLayouts() = default;
    /// Reads the file. `fallback` stands in for every layout that is missing or damaged: one with
    /// a point that no drag in the controls editor could have put there on this screen, with
    /// arrows whose `size()` is at most `arrow`.
    static ControlLayouts load(const ControlLayout& fallback, Size arrow);
    /// Where the controls editor can drag the centre of such an arrow on this screen, in design
    /// units.
    static Rect reach(Size arrow);
    /// False when the file could not be written.
    bool save() const;

    ControlLayout& operator[](ControlScheme scheme) { return layouts_[static_cast<int>(scheme)]; }

private:
    std::array<ControlLayout, 16> layouts_{};
};
