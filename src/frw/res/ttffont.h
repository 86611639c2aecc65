#pragma once

#include "engine/scene/truetype_label.h"
#include "frw/res/text_overlay.h"

namespace frw::res {

/// A text in a TrueType font, in a box as high as the screen. Its `size` is in pixels.
class ttffont : public textoverlay<engine::TrueTypeLabel> {
public:
    explicit ttffont(std::string_view name = "font")
        : textoverlay(name, OverlayKind::TrueTypeLabel) {}

    static Ref<ttffont> create() { return make<ttffont>(); }
    /// Off the screen until it is placed. Null unless the path is that of a ".ttf" file that
    /// loads. The font's folder for the device's language is tried first.
    static Ref<ttffont> create(std::string_view fontFile, FontAlign align, float fontSize,
                               float width, FontAlignV alignV = FontAlignV::Centre);

    bool load(std::string_view fontFile, FontAlign align, float fontSize, float width,
              FontAlignV alignV);

private:
    bool start(std::string_view blanks, std::string_view fontFile, FontAlign align, float pixels,
               float width, FontAlignV alignV);
    float bandHeight() const override;
};

}  // namespace frw::res
