/*
 * Lays a text out and paints it into a texture of its own. `initWithString` stores the settings
 * before `layOut` reads them; `layOut` breaks the text into lines, sizes the image by the box or
 * the text, paints from the top line down and hands the image over as the sprite's texture.
 */
#include "engine/scene/truetype_label.h"

#include "engine/base/text.h"
#include "engine/render/truetype_face.h"

namespace engine {
namespace {

int wholePixels(float wanted, float ofText) {
    return std::max(1, static_cast<int>(std::ceil(wanted > 0 ? wanted : ofText)));
}

}  // namespace

bool TrueTypeLabel::initWithString(std::string_view text, std::string_view fontFile, float fontSize,
                                   Size box, TextAlign align, TextAlignV alignV) {
    face_ = TrueTypeFace::load(fontFile, fontSize);
    text_ = text;
    box_ = box;
    align_ = align;
    alignV_ = alignV;
    layOut();
    return face_ != nullptr;
}

void TrueTypeLabel::layOut() {
    if (!face_) return;
    // The lines are views into this string, so it has to live until they are painted.
    const std::u32string text = decodeUtf8(text_);
    const std::vector<TextLine> lines =
        breakIntoLines(text, box_.width, [&](char32_t c) { return face_->advance(c); });
    const auto textHeight = static_cast<float>(face_->lineHeight() * lines.size());

    Image image{wholePixels(box_.width, widestOf(lines)), wholePixels(box_.height, textHeight)};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    // Taken before the image is moved into the texture.
    const Size size{static_cast<float>(image.width), static_cast<float>(image.height)};
    // A text 40 high, centred in a box of 100, starts at 60 * 1 / 2 = 30.
    auto top = static_cast<int>(alignedOffset(alignV_, size.height - textHeight));
    for (const TextLine& line : lines) {
        float pen = alignedOffset(align_, size.width - line.width);
        for (const char32_t character : line.text) {
            face_->paint(character, image, static_cast<int>(pen), top);
            pen += face_->advance(character);
        }
        top += face_->lineHeight();
    }
    initWithTexture(make<Texture>(std::move(image)));
    setContentSize(size);
}

}  // namespace engine
