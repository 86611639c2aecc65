#pragma once

#include "engine/scene/menu_item.h"
#include "frw/res/gui/item.h"

namespace frw::res::gui {

/// A rectangle of one colour in a `gui::menu`. It is never touchable.
class quad : public engine::MenuItemImage, public item {
public:
    /// As large as the screen.
    quad(std::string_view name, Rgb8 colour);
    /// The white image scaled by the area's size over its own 32 texels, as a sprite of it
    /// would be: a 32 x 32 area covers 16 x 16 design units. The origin is not used.
    quad(std::string_view name, Rgb8 colour, const Rect& area);

    void color(unsigned red, unsigned green, unsigned blue) {
        item::color(int(red), int(green), int(blue));
    }
    void update(float /*dt*/) override {}
    bool isVisible() const override { return engine::MenuItemImage::isVisible(); }

private:
    friend class menu;
    friend class menuext;
    /// Of the 32 x 32 white image, to that many points.
    void stretchTo(Size points);
};

}  // namespace frw::res::gui
