#pragma once

#include <memory>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_layout.h"

namespace engine {

class TrueTypeFace;

/// A text in a TrueType font, drawn in white into a texture of its own, one texel to a point.
class TrueTypeLabel : public Sprite, public Label {
public:
    /// The text wraps and is aligned within `box`, which becomes the content size; a side of 0
    /// fits the text. Sizes are in points. False when the font is missing or damaged.
    bool initWithString(std::string_view text, std::string_view fontFile, float fontSize,
                        Size box = {}, TextAlign align = TextAlign::Centre,
                        TextAlignV alignV = TextAlignV::Top);

private:
    void layOut() override;

    std::shared_ptr<TrueTypeFace> face_;
    Size box_;
    TextAlign align_ = TextAlign::Centre;
    TextAlignV alignV_ = TextAlignV::Top;
};

}  // namespace engine
