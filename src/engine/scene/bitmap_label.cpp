/*
 * Lays a text out as one textured quad per letter. layOut measures in font texels and stores
 * letters in points, and draw only replays that list. Without a font the list stays empty, so draw
 * never touches the missing font.
 */
#include "engine/scene/bitmap_label.h"

#include "engine/base/text.h"
#include "engine/director.h"
#include "engine/render/renderer.h"

namespace engine {

bool BitmapLabel::initWithString(std::string_view text, std::string_view fntFile, float width,
                                 TextAlign align) {
    font_ = bitmapFontCache().get(fntFile);
    text_ = text;
    width_ = width;
    align_ = align;
    layOut();
    return static_cast<bool>(font_);
}

void BitmapLabel::layOut() {
    letters_.clear();
    if (!font_) return;

    // A text that fits exactly must fit on every screen, however the divisions round.
    constexpr float kTolerance = 1.0001f;
    const float texelsPerPoint = director().getContentScaleFactor();
    const float scale = std::abs(getScaleX());
    // A width of 100 points at 2 texels per point and a scale of 0.5 leaves room for 400 texels. A
    // scale of 0 gives 0, which means no wrapping.
    const float room = scale > 0 ? width_ * texelsPerPoint / scale * kTolerance : 0;
    const std::u32string text = decodeUtf8(text_);
    const std::vector<TextLine> lines =
        breakIntoLines(text, room, [&](char32_t c) { return font_->glyph(c).advance; });

    const Size block{widestOf(lines), font_->lineHeight() * static_cast<float>(lines.size())};
    Point pen{0, block.height};
    for (const TextLine& line : lines) {
        // Whole texels keep centred lines on the font's grid: an offset of 10.5 becomes 10.
        pen.x = std::floor(alignedOffset(align_, block.width - line.width));
        for (const char32_t character : line.text) {
            const BitmapFont::Glyph& glyph = font_->glyph(character);
            const Size size = glyph.rect.size;
            // The pen is at the line's top and y grows upwards: from 40, an offset of 3 and a
            // height of 12 put the lower edge at 25.
            const Point corner = pen + Point{glyph.offset.x, -glyph.offset.y - size.height};
            letters_.push_back({glyph.rect, {corner / texelsPerPoint, size / texelsPerPoint}});
            pen.x += glyph.advance;
        }
        pen.y -= font_->lineHeight();
    }
    setContentSize(block / texelsPerPoint);
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toScreen) {
    if (outline_) {
        // The letters' silhouettes, one font texel aside in each of the eight ways, behind them.
        const float texel = 1 / director().getContentScaleFactor();
        // Taking the alpha from the tint lets the rim fade along with the text.
        const Rgba8 rim{outline_->r, outline_->g, outline_->b, tint().a};
        for (const int dy : {-1, 0, 1})
            for (const int dx : {-1, 0, 1})
                for (const Letter& letter : letters_) {
                    if (dx == 0 && dy == 0) continue;
                    const Rect area{letter.area.origin + Point{dx * texel, dy * texel},
                                    letter.area.size};
                    renderer.drawQuad(*font_->texture(), letter.texels, toScreen, area, rim);
                }
    }
    // Letters come after all the rims, or one letter's rim would cover its neighbour.
    for (const Letter& letter : letters_)
        renderer.drawQuad(*font_->texture(), letter.texels, toScreen, letter.area, tint());
}

}  // namespace engine
