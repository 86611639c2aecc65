/*
 * Sets up TrueType labels: create and load each work out a font size in pixels and pass it to
 * start, which sets the anchor and has the engine build the text. Only create then adjusts the
 * anchor for bottom alignment and moves the label off the screen.
 */
#include "frw/res/ttffont.h"

#include "frw/dsp/screen.h"
#include "frw/res/placement.h"

namespace frw::res {

Ref<ttffont> ttffont::create(std::string_view fontFile, FontAlign align, float fontSize,
                             float width, FontAlignV alignV) {
    if (fontFile.find(".ttf") == fontFile.npos) return nullptr;
    const auto made = make<ttffont>(fontFile);
    const float pixels = fontSize * dsp::screen::getInstance()->getRatioContent().x;
    if (!made->start(" ", fontFile, align, pixels, width, alignV)) return nullptr;
    // Has to follow start, which puts the anchor at half height whatever the vertical alignment.
    if (alignV == FontAlignV::Bottom) made->setAnchorPoint({made->getAnchorPoint().x, 0});
    made->position(kOffScreen);
    return made;
}

bool ttffont::load(std::string_view fontFile, FontAlign align, float fontSize, float width,
                   FontAlignV alignV) {
    const float pixels = placement::byRatio(placement::byRatio({fontSize, 0})).x;
    return start("     ", fontFile, align, pixels, width, alignV);
}

// The vertical alignment inside the box counts the other way round from FontAlignV: Bottom (0)
// becomes 2, Centre stays 1 and Top (2) becomes 0.
bool ttffont::start(std::string_view blanks, std::string_view fontFile, FontAlign align,
                    float pixels, float width, FontAlignV alignV) {
    const Size box{placement::byRatio({width, 0}).x, placement::screenPixels().height};
    // The text lies at the edge of its box that the anchor is on.
    const auto inBox = static_cast<engine::TextAlignV>(2 - static_cast<int>(alignV));
    setAnchorPoint({align == FontAlign::Left ? 0 : 0.5f, 0.5f});
    // The font file is also its own fallback, so a language without a folder uses it directly.
    return initWithString(blanks, labels::fontForLanguage(fontFile, fontFile), pixels, box,
                          static_cast<engine::TextAlign>(align), inBox);
}

float ttffont::bandHeight() const {
    return static_cast<float>(dsp::screen::getBlackBandSize());
}

}  // namespace frw::res
