#pragma once

#include <compare>
#include <map>
#include <set>

namespace bake {

constexpr int kLineHeight = 16;

/// The strokes of one character, before it is outlined.
struct Glyph {
    /// From the pen, and from the top of the line. Dots sort in reading order.
    struct Dot {
        int y = 0;
        int x = 0;

        auto operator<=>(const Dot&) const = default;
    };

    std::set<Dot> dots;
    /// Includes the one column of outline that neighbours share.
    int advance = 0;

    int top() const { return dots.empty() ? 0 : dots.begin()->y; }
    int bottom() const { return dots.empty() ? 0 : dots.rbegin()->y; }
};

using Glyphs = std::map<char32_t, Glyph>;

/// Chinese characters and their punctuation, between which a line may break.
constexpr bool isChinese(char32_t code) {
    return (code >= 0x3000 && code <= 0x303f) || (code >= 0x4e00 && code <= 0x9fff) ||
           (code >= 0xff00 && code <= 0xff5e);
}

constexpr bool isCyrillic(char32_t code) {
    return code >= 0x400 && code <= 0x4ff;
}

constexpr bool isKorean(char32_t code) {
    return code >= 0xac00 && code <= 0xd7a3;
}

}  // namespace bake
