/*
 * Cuts UTF-32 text into lines and measures them with a width function from the caller.
 * `breakIntoLines` takes the text up to the next line feed, lets `fittingLength` say how much of
 * it fits, and removes that from the front. The lines are views into the caller's text, which must
 * outlive them.
 */
#include "engine/scene/text_layout.h"

namespace engine {
namespace {

using Advance = std::function<float(char32_t)>;

bool isChinese(char32_t c) {
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

/// Whether a line may begin with `next` when the line before ends with `last`.
bool mayBreakBetween(char32_t last, char32_t next) {
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。、！？：；）”";
    constexpr std::u32string_view kNeverLast = U"(（“";
    if (kNeverFirst.find(next) != kNeverFirst.npos) return false;
    if (kNeverLast.find(last) != kNeverLast.npos) return false;
    return last == U' ' || isChinese(last) || isChinese(next);
}

/// How many characters of a paragraph go on its first line. Blanks may hang over the edge.
size_t fittingLength(std::u32string_view text, float maxWidth, const Advance& advance) {
    if (maxWidth <= 0) return text.size();
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += advance(text[i]);
        // The first character is taken even when it is too wide, or the caller's loop would not
        // advance. With a width of 5 and advances of 1, "ab cd ef" overflows at the `e` and is cut
        // at 6, after the second blank.
        if (width > maxWidth && i > 0 && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

TextLine measured(std::u32string_view text, const Advance& advance) {
    TextLine line{text};
    for (const char32_t character : text) line.width += advance(character);
    return line;
}

}  // namespace

std::vector<TextLine> breakIntoLines(std::u32string_view text, float maxWidth,
                                     const Advance& advance) {
    std::vector<TextLine> lines;
    // The body runs once even for an empty text, which gives one empty line.
    do {
        const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        std::u32string_view line = paragraph.substr(0, fittingLength(paragraph, maxWidth, advance));
        const bool wrapped = line.size() < paragraph.size();
        // The line feed goes too once the paragraph is used up; the minimum covers a text that
        // ends without one.
        text.remove_prefix(std::min(line.size() + (wrapped ? 0 : 1), text.size()));
        while (wrapped && line.ends_with(U' ')) line.remove_suffix(1);
        lines.push_back(measured(line, advance));
    } while (!text.empty());
    return lines;
}

float widestOf(const std::vector<TextLine>& lines) {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace engine
