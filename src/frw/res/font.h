#pragma once

#include "engine/scene/bitmap_label.h"
#include "frw/res/text_overlay.h"

namespace frw::res {

/// A text in a bitmap font. It wraps so as to be at most its width, in design units, as drawn.
class font : public textoverlay<engine::BitmapLabel> {
public:
    explicit font(std::string_view name = "font") : textoverlay(name, OverlayKind::BitmapLabel) {}

    static Ref<font> create() { return make<font>(); }
    /// Empty, and off the screen until it is placed. Null unless the path is that of a ".fnt"
    /// file that loads.
    static Ref<font> create(std::string_view path, FontAlign align, float width,
                            FontAlignV alignV = FontAlignV::Centre);
    /// The same, from the font's folder for the device's language, or else from `alternative`.
    static Ref<font> create(std::string_view alternative, std::string_view path, FontAlign align,
                            float width, FontAlignV alignV);

    bool load(std::string_view fntFile, FontAlign align, float width, FontAlignV alignV);
    Size size() const override;

private:
    float bandHeight() const override;
};

}  // namespace frw::res
