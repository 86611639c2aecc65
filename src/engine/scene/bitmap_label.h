#pragma once

#include <optional>
#include <vector>

#include "engine/render/bitmap_font.h"
#include "engine/scene/label.h"
#include "engine/scene/node.h"
#include "engine/scene/text_layout.h"

namespace engine {

/// A text in a bitmap font, anchored at its centre. Its content size is that of the text: the
/// widest line by the height of all lines. An empty text is one line high.
class BitmapLabel : public Node, public Label {
public:
    BitmapLabel() { setAnchorPoint({0.5f, 0.5f}); }

    /// Lines wrap so that as drawn, the label's scale included, they are at most `width` points
    /// wide; a width of 0 never wraps. False when the font is missing or damaged.
    bool initWithString(std::string_view text, std::string_view fntFile, float width = 0,
                        TextAlign align = TextAlign::Left);

    Texture* getTexture() const { return font_ ? font_->texture().get() : nullptr; }

    /// Rims every letter with a further texel of the font in this colour, so that the text reads
    /// over a busy picture; none to draw the font as it is.
    void setOutline(std::optional<Rgb8> colour) { outline_ = colour; }

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;
    void onScaleXChanged() override { layOut(); }

private:
    struct Letter {
        Rect texels;
        Rect area;
    };

    void layOut() override;

    Ref<BitmapFont> font_;
    float width_ = 0;
    TextAlign align_ = TextAlign::Left;
    std::vector<Letter> letters_;
    std::optional<Rgb8> outline_;
};

}  // namespace engine
