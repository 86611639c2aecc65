/*
 * Wraps a ttffont in an engine menu item, so that a text can be placed, coloured and layered like
 * the other items of a menu. New text comes in through TextSetter and ends in showText.
 */
#pragma once

#include "engine/scene/menu_item.h"
#include "frw/res/gui/item.h"
#include "frw/res/ttffont.h"

namespace frw::res::gui {

/// A TrueType text in a `gui::menu`. It is never touchable.
class label : public engine::MenuItemLabel, public item, public TextSetter {
public:
    label(std::string_view text, std::string_view fontPath, float fontSize, FontAlign align);
    label(std::string_view fontPath, float fontSize) : label({}, fontPath, fontSize, {}) {}

    void color(unsigned red, unsigned green, unsigned blue) {
        item::color(int(red), int(green), int(blue));
    }
    const std::string& text() const { return label_->getString(); }
    using TextSetter::text;
    void update(float /*dt*/) override {}
    bool isVisible() const override { return engine::MenuItemLabel::isVisible(); }

private:
    void showText(std::string_view plain) override;

    // Shared with the engine item, so that text() can read the string back.
    Ref<ttffont> label_;
};

}  // namespace frw::res::gui
