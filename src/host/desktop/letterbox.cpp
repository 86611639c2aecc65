/*
 * Fits the surface into a window with one scale for both axes and maps mouse points back onto it.
 * The constructor fixes the picture's rectangle once, and both conversions go through unclamped,
 * which works against that rectangle, so a window of another size needs a new Letterbox.
 */
#include "host/desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

float fittingScale(engine::Size surface, engine::Size area) {
    return std::min(area.width / surface.width, area.height / surface.height);
}

}  // namespace

Letterbox::Letterbox(engine::Size surface, engine::Size window)
    : surface_(surface), scale_(fittingScale(surface, window)) {
    const engine::Size shown = {std::round(surface.width * scale_),
                                std::round(surface.height * scale_)};
    // An odd pixel left over goes to the right or bottom bar: 361 spare pixels give an origin of
    // 180.
    picture_ = {{std::floor((window.width - shown.width) / 2),
                 std::floor((window.height - shown.height) / 2)},
                shown};
}

std::optional<engine::Point> Letterbox::toSurface(engine::Point window) const {
    if (isEmpty() || !picture_.containsPoint(window)) return std::nullopt;
    return toSurfaceClamped(window);
}

engine::Point Letterbox::toSurfaceClamped(engine::Point window) const {
    const engine::Point point = unclamped(window);
    return {std::clamp(point.x, 0.0f, surface_.width), std::clamp(point.y, 0.0f, surface_.height)};
}

engine::Point Letterbox::unclamped(engine::Point window) const {
    if (isEmpty()) return {};
    const engine::Point inside = window - picture_.origin;
    // Dividing by the rounded size, not by scale_, takes the picture's far edge to the surface's.
    return {inside.x * surface_.width / picture_.size.width,
            inside.y * surface_.height / picture_.size.height};
}

engine::Size windowSizeFor(engine::Size surface, engine::Size usable) {
    const float fitting = fittingScale(surface, usable);
    // A 640x960 surface in 1500x2000 fits 2.08 times and gets 1280x1920; in 1280x720 it fits 0.75
    // times and gets 480x720.
    const float scale = fitting >= 1 ? std::floor(fitting) : fitting;
    // Whole pixels, and not one fewer than fit for the rounding of the scale.
    constexpr float kRounding = 1e-3f;
    return {std::floor(surface.width * scale + kRounding),
            std::floor(surface.height * scale + kRounding)};
}

}  // namespace desktop
