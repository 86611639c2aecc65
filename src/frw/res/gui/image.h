#pragma once

#include "frw/res/gui/button.h"

namespace frw::res::gui {

/// A picture in a `gui::menu`, which is neither animated nor ever enabled again.
class image : public button {
public:
    image(std::string_view name, std::string_view imagePath) : button(name, imagePath, {}) {
        kind_ = ItemKind::Image;
        disable();
    }
    /// One made of a frame starts out as an enabled button.
    image(std::string_view name, engine::SpriteFrame* frame) : button(name, frame) {}

    /// Null without a frame.
    static Ref<image> create(std::string_view name, engine::SpriteFrame* frame) {
        return frame ? make<image>(name, frame) : nullptr;
    }

    void enable() override {}
    void update(float /*dt*/) override {}
};

}  // namespace frw::res::gui
