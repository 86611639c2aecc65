#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "frw/res/overlay.h"
#include "frw/res/owned.h"
#include "frw/res/text_overlay.h"

namespace frw::res {

/// A text in a font of our own: a ".font" file of glyph records beside its image. The letters are
/// sprites of one batch, laid out from the label's position.
///
/// The glyph file is a run of 21-byte little-endian records, and bytes that make no whole record
/// are ignored: the character code (1 byte), the glyph's width, height and extra advance in
/// texels (32-bit integers), and its top left corner in the image (32-bit floats). A later
/// record of a code replaces an earlier one, and the last record's size is the font's cell.
class bmfont : public overlay<engine::SpriteBatch>, public TextSetter {
public:
    struct Glyph {
        Point topLeft;
        Point bottomRight;
        int code = 0;
        int advance = 0;
    };

    explicit bmfont(std::string_view name);

    /// Null, with a log line, when the glyph file cannot be read. The name may leave out ".font".
    static Ref<bmfont> create(std::string_view name);
    /// False when the glyph file cannot be read. A missing image leaves the letters blank.
    static bool load(bmfont& label, std::string_view name);

    void addChar(uint8_t code, Point topLeft, Point bottomRight);
    const Glyph& getTable(uint8_t code) const { return glyphs_[code]; }
    /// In texels of the image.
    Rect getRectCh(uint8_t code) const;
    Size cell() const { return {cellWidth_, cellHeight_}; }
    const std::string& imageName() const { return imageName_; }
    const std::string& text() const { return text_; }
    using TextSetter::text;

    /// The batch is drawn above the manager's other elements.
    void push(manager* owner);
    void pop() override;
    using element::position;
    /// Lays the text out from that point of the design space: a blank is a cell wide, and a line
    /// is two cells high. Belongs after `text`.
    void position(Point point) override;
    using element::scale;
    /// Of each letter, and of the spaces between them.
    void scale(float factor) override;
    std::span<const Ref<engine::Sprite>> letters() const { return letters_; }

private:
    static constexpr int kOnTop = 5000;

    void showText(std::string_view plain) override;
    engine::Sprite& addChild(uint8_t code);

    std::array<Glyph, 512> glyphs_{};
    std::string imageName_;
    std::string text_;
    float cellWidth_ = 0;
    float cellHeight_ = 0;
    std::vector<Ref<engine::Sprite>> letters_;
};

}  // namespace frw::res
