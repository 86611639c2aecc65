/*
 * Builds the text node first and gives it to the menu item as its content, then sends later
 * changes of text through the item's setString.
 */
#include "frw/res/gui/label.h"

namespace frw::res::gui {

label::label(std::string_view text, std::string_view fontPath, float fontSize, FontAlign align)
    : item(static_cast<engine::Node&>(*this), fontPath, ItemKind::Label),
      label_(make<ttffont>(fontPath)) {
    label_->initWithString(text, fontPath, fontSize, {}, static_cast<engine::TextAlign>(align));
    setLabel(label_);
    setEnabled(false);
}

void label::showText(std::string_view plain) {
    setString(plain);
}

}  // namespace frw::res::gui
