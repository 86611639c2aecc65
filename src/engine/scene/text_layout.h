#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class TextAlignV { Top, Centre, Bottom };

struct TextLine {
    std::u32string_view text;
    float width = 0;
};

/// Cuts a text at its line feeds and, to stay within a positive `maxWidth`, at blanks and between
/// Chinese characters. A word that is wider than that by itself is cut where it overflows.
std::vector<TextLine> breakIntoLines(std::u32string_view text, float maxWidth,
                                     const std::function<float(char32_t)>& advance);

float widestOf(const std::vector<TextLine>& lines);

/// How far in something stands that leaves `slack` of its room unused.
template <class Align>
constexpr float alignedOffset(Align align, float slack) {
    return slack * static_cast<float>(align) / 2;
}

}  // namespace engine
