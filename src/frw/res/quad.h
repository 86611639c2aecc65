#pragma once

#include "engine/scene/sprite.h"
#include "frw/res/overlay.h"
#include "frw/res/owned.h"

namespace frw::res {

/// The plain white image that every coloured rectangle is made of.
inline constexpr std::string_view kWhiteImage = "common/bianco.png";

/// A rectangle of one colour.
class quad : public overlay<engine::Sprite> {
public:
    /// As large as `area`, in design units. It is neither centred nor positioned by ratio.
    quad(std::string_view name, Rgb8 colour, const Rect& area);
    /// As large as the screen, centred and positioned by ratio.
    quad(std::string_view name, Rgb8 colour);

    static Ref<quad> create(std::string_view name, const Rect& area, Rgb8 colour) {
        return make<quad>(name, colour, area);
    }

    using overlay::position;
    void position(Point point) override;
    void update(float dt) override { animate(dt); }
    /// The point is in view coordinates.
    bool touch(float x, float y) const { return rect().containsPoint({x, y}); }

    /// Off, the design space is stretched over the screen instead of keeping its shape.
    bool ratioPositioning = false;
    /// Off, the position is that of the top left corner.
    bool centred = false;
};

}  // namespace frw::res
