#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace desktop {

/// Where the surface lies in a window that shows it as large as it fits, whole and undistorted,
/// with black bars on the two sides that are left over. Coordinates are window pixels from the top
/// left, y downwards, like the mouse's.
class Letterbox {
public:
    Letterbox(engine::Size surface, engine::Size window);

    /// Whole pixels, so that the picture's edges stay sharp.
    const engine::Rect& picture() const { return picture_; }
    /// Window pixels for one surface pixel.
    float scale() const { return scale_; }

    /// The surface's view coordinates (y downwards) of a point of the window, or nothing on a bar.
    std::optional<engine::Point> toSurface(engine::Point window) const;
    /// The same, with a point on a bar taken to the nearest edge of the surface: a finger that
    /// slides off the screen stays on its edge.
    engine::Point toSurfaceClamped(engine::Point window) const;

private:
    /// As a minimised window's is.
    bool isEmpty() const { return picture_.size.width <= 0 || picture_.size.height <= 0; }
    engine::Point unclamped(engine::Point window) const;

    engine::Size surface_;
    float scale_;
    engine::Rect picture_;
};

/// The largest size with the surface's proportions that fits in `usable`: a whole multiple of the
/// surface when that fits, or else as much of it as fits.
engine::Size windowSizeFor(engine::Size surface, engine::Size usable);

}  // namespace desktop
