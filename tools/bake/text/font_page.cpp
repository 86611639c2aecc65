#include "bake/text/font_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

namespace bake {
namespace {

constexpr int kPageWidth = 512;
constexpr int kGap = 1;
constexpr int kOutline = 1;
constexpr int kShadow = 1;
/// A row of room above and below the glyphs of every line, so that the outline of a character as
/// tall as the line, as a Chinese one is, stays on its own line. More would not fit a briefing of
/// three lines on the tallest screens.
constexpr int kLeading = 1;
constexpr int kSpacedLine = kLineHeight + 2 * kLeading;
constexpr int kShelfHeight = kLineHeight + 2 * kOutline + kShadow + kGap;

/// A glyph's picture, and where its corner stands from the pen and the top of the line.
struct Tile {
    Image image;
    int left = 0;
    int top = 0;
};

Tile outlined(const Glyph& glyph, Colour face, Colour ink) {
    if (glyph.dots.empty()) return {};
    const auto [first, last] = std::ranges::minmax(glyph.dots, {}, &Glyph::Dot::x);
    // A character too tall for its shadow to stay on its own line goes without it.
    const int shadow = glyph.bottom() + kOutline + kShadow < kLineHeight + kLeading ? kShadow : 0;
    Tile tile{Image(last.x - first.x + 1 + 2 * kOutline,
                    glyph.bottom() - glyph.top() + 1 + 2 * kOutline + shadow),
              first.x - kOutline, glyph.top() - kOutline};
    const Image halo(1 + 2 * kOutline, 1 + 2 * kOutline + shadow, ink);
    for (const auto [y, x] : glyph.dots) tile.image.stamp(halo, x - first.x, y - glyph.top());
    for (const auto [y, x] : glyph.dots) tile.image.set(x - tile.left, y - tile.top, face);
    return tile;
}

}  // namespace

FontPage makeFontPage(const Glyphs& glyphs, std::string_view imageName, Colour face, Colour ink) {
    struct Placed {
        Image image;
        int x, y;
    };
    std::vector<Placed> placed;
    std::string description =
        fmt::format("common lineHeight={}\npage file=\"{}\"\n", kSpacedLine, imageName);
    int x = kGap;
    int y = kGap;
    for (const auto& [code, glyph] : glyphs) {
        const auto [image, left, top] = outlined(glyph, face, ink);
        if (x + image.width() + kGap > kPageWidth) {
            x = kGap;
            y += kShelfHeight;
        }
        description += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={}\n",
            uint32_t{code}, x, y, image.width(), image.height(), left, top + kLeading,
            glyph.advance);
        placed.push_back({image, x, y});
        x += image.width() + kGap;
    }

    Image page(kPageWidth, static_cast<int>(std::bit_ceil<unsigned>(y + kShelfHeight)));
    for (const Placed& tile : placed) page.stamp(tile.image, tile.x, tile.y);
    return {page, description};
}

}  // namespace bake
