#pragma once

#include "frw/res/button.h"
#include "frw/res/menu_popup.h"

namespace frw::res {

/// A ready-made question with a yes and a no button under a caption that bobs.
class menuExit : public menuPopup {
public:
    /// The caption is the sprite when there is one, else the text in that font. Everything starts
    /// hidden, and the buttons disabled.
    menuExit(std::string_view caption, std::string_view fontPath, Ref<button> yes, Ref<button> no,
             Ref<sprite> captionSprite = nullptr);

    void bouncecaption();
    button* yes() const { return yes_.get(); }
    button* no() const { return no_.get(); }
    font* captionLabel() const { return captionLabel_.get(); }

private:
    Owned<button> yes_;
    Owned<button> no_;
    Owned<font> captionLabel_;
    Owned<sprite> captionSprite_;
};

}  // namespace frw::res
