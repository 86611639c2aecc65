/*
 * Draws the arrow controls, reports their presses as messages, and settles which of several
 * overlapping controls a finger belongs to. A press lights the control and sends its down message;
 * a release or a cancelled press dims it and sends the up message. `takes` decides ownership of a
 * point, and `pressPoint` searches with it for a place where a press would work.
 */
#include "game/race/controls/control_buttons.h"

#include <algorithm>

#include "engine/director.h"
#include "frw/res/placement.h"
#include "game/race/widgets/elements.h"

namespace {

constexpr int kLit = 255;
constexpr int kDim = 128;
/// The steps across a control at which a finger looks for a place that shows.
constexpr int kSearchSteps = 8;

}  // namespace

ControlButton::ControlButton(const char* name, const char* frame, PlayerMessage down,
                             PlayerMessage up)
    : button(name, findFrame(frame)), down_(down), up_(up) {
    color(kDim, kDim, kDim);
    scale(kPixelScale);
    priority(static_cast<int>(kPriorityHigh));
    disableBilinearFilter();
    disableBlackBand();
}

void ControlButton::onPress() {
    color(kLit, kLit, kLit);
    send(down_);
}

void ControlButton::letGo() {
    color(kDim, kDim, kDim);
    send(up_);
}

bool ControlButton::takes(Point view) const {
    const Point world = engine::director().convertToGL(view);
    if (!answersAt(world)) return false;
    // A control above that no longer exists is skipped, and one that does not answer at this point
    // does not block it.
    return std::ranges::none_of(above_, [world](const WeakRef<ControlButton>& over) {
        const ControlButton* button = over.get();
        return button && button->answersAt(world);
    });
}

std::optional<Point> ControlButton::pressPoint() const {
    const Size screen = frw::res::placement::screenPixels();
    const Size size = getContentSize();
    const Point middle =
        engine::director().convertToUI(convertToWorldSpace({size.width / 2, size.height / 2}));
    const Size drawn = size * getScaleX();
    std::optional<Point> nearest;
    // Tries a grid of 9 by 9 points, edges included. For a control drawn 80 wide, columns lie 10
    // apart from -40 to 40, and column 4 is the exact middle, which wins whenever it can be
    // pressed. The result is the nearest grid point, so a visible sliver between grid points is
    // not found.
    for (int row = 0; row <= kSearchSteps; ++row) {
        for (int column = 0; column <= kSearchSteps; ++column) {
            const Point at = middle + Point{drawn.width * (float(column) / kSearchSteps - 0.5f),
                                            drawn.height * (float(row) / kSearchSteps - 0.5f)};
            const bool onScreen =
                at.x >= 0 && at.x < screen.width && at.y >= 0 && at.y < screen.height;
            if (onScreen && takes(at) &&
                (!nearest || distance(at, middle) < distance(*nearest, middle)))
                nearest = at;
        }
    }
    return nearest;
}
