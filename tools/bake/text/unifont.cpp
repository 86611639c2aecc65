/*
 * Parses 'code:bitmap' lines and turns the wanted characters into sets of dots. Cyrillic goes
 * through unpack and then embolden, which changes its weight, position and spacing; Chinese and
 * Korean keep the unpacked form and its full width. Wanted characters of other scripts, or absent
 * from the file, get no entry.
 */
#include "bake/text/unifont.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "bake/core/files.h"

namespace bake {
namespace {

constexpr int kRows = 16;
constexpr int kBitsPerDigit = 4;
/// Unifont's letters stand one row lower than ours.
constexpr int kBaselineShift = -1;

uint32_t hexadecimal(std::string_view digits) {
    uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

// The length gives the width: 32 digits over 16 rows make 2 digits, so 8 dots, a row. The highest
// bit is the leftmost dot.
Glyph unpack(std::string_view bitmap) {
    const size_t digitsPerRow = bitmap.size() / kRows;
    const int width = static_cast<int>(digitsPerRow) * kBitsPerDigit;
    Glyph glyph{.advance = width};
    for (int y = 0; y < kRows; ++y) {
        const uint32_t bits = hexadecimal(bitmap.substr(y * digitsPerRow, digitsPerRow));
        for (int x = 0; x < width; ++x)
            if (bits >> (width - 1 - x) & 1) glyph.dots.insert({y, x});
    }
    return glyph;
}

/// Doubles the stems, except where that would close a gap, and sets the letter tight.
Glyph embolden(const Glyph& thin) {
    const int left = std::ranges::min(thin.dots, {}, &Glyph::Dot::x).x;
    Glyph bold;
    for (const auto [y, x] : thin.dots) {
        bold.dots.insert({y + kBaselineShift, x - left});
        // With a dot two columns on, filling the column between would join two strokes. Dots at 3
        // and 5 become 0, 2 and 3.
        if (!thin.dots.contains({y, x + 2})) bold.dots.insert({y + kBaselineShift, x - left + 1});
    }
    // Leaves one blank column: a last dot at 3 gives an advance of 5.
    bold.advance = std::ranges::max(bold.dots, {}, &Glyph::Dot::x).x + 2;
    return bold;
}

}  // namespace

Glyphs borrowGlyphs(const std::filesystem::path& hexFile, const std::set<char32_t>& wanted) {
    Glyphs glyphs;
    std::istringstream stream(readFile(hexFile));
    for (std::string name, bitmap;
         std::getline(stream, name, ':') && std::getline(stream, bitmap);) {
        const char32_t code = hexadecimal(name);
        if (!wanted.contains(code)) continue;
        if (isCyrillic(code)) glyphs[code] = embolden(unpack(bitmap));
        if (isChinese(code) || isKorean(code)) glyphs[code] = unpack(bitmap);
    }
    return glyphs;
}

}  // namespace bake
