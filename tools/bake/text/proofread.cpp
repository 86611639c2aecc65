/*
 * Checks one text in all its translations and fails on the line of the first mistake found. Every
 * language must be present before the translations are compared with the English. For each one the
 * order matters: placeholders are checked before sample values replace them, and glyphs before the
 * measuring that looks up their advances.
 */
#include "bake/text/proofread.h"

#include <fmt/core.h>

namespace bake {
namespace {

/// What a placeholder is taken to hold when a text is measured.
constexpr std::u32string_view kSampleValue = U"00";

/// The placeholders in order, such as "%s%d". The game hands texts to printf, so any other use of
/// '%' is refused.
std::string placeholders(const Translation& translation) {
    std::string found;
    const std::string& text = translation.utf8;
    // Steps over both characters of a placeholder. A '%' that ends the text gives a substring of
    // one character, which is refused, as is "%%".
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 2)) {
        const std::string placeholder = text.substr(at, 2);
        if (placeholder != "%d" && placeholder != "%s")
            translation.line.fail("the only placeholders are %d and %s");
        found += placeholder;
    }
    return found;
}

void checkGlyphs(const Translation& translation, const Glyphs& glyphs) {
    for (const char32_t code : translation.characters)
        if (code != U'\n' && !glyphs.contains(code))
            translation.line.fail(fmt::format("the font has no U+{:04X}", uint32_t{code}));
}

std::u32string withSampleValues(std::u32string text) {
    // The search resumes at the same place because the sample holds no '%', so "%d/%d" becomes
    // "00/00".
    for (size_t at = text.find(U'%'); at != text.npos; at = text.find(U'%', at))
        text.replace(at, 2, kSampleValue);
    return text;
}

/// Wraps as a label does: at blanks, and between Chinese characters.
int countLines(const Translation& translation, const Glyphs& glyphs, int width) {
    int lines = 1;
    int pen = 0;
    // The width of the unfinished word, which is also part of pen. It is what moves down when the
    // line breaks.
    int word = 0;
    for (const char32_t code : withSampleValues(translation.characters)) {
        if (code == U'\n') {
            ++lines;
            pen = word = 0;
            continue;
        }
        const int advance = glyphs.at(code).advance;
        pen += advance;
        // A blank ends the word, a Chinese character is a word by itself, and other characters
        // lengthen the word.
        word = code == U' ' ? 0 : isChinese(code) ? advance : word + advance;
        if (word > width) translation.line.fail("a word is wider than the text's room");
        if (pen > width && code != U' ') {
            ++lines;
            pen = word;
        }
        // Cleared only after the test above, which needs this character's width if it moves down.
        // A letter that follows then starts a new word.
        if (isChinese(code)) word = 0;
    }
    return lines;
}

void checkFit(const Translation& translation, const Glyphs& glyphs, const Room& room) {
    const int lines = countLines(translation, glyphs, room.widthInTexels());
    if (lines > room.lines)
        translation.line.fail(
            fmt::format("the text takes {} lines and has room for {}", lines, room.lines));
}

}  // namespace

void proofread(const Text& text, const Glyphs& glyphs) {
    for (const std::string_view language : kLanguages)
        if (!text.translations.contains(language))
            text.heading.fail(fmt::format("the text lacks '{}'", language));

    // The result of find is used untested, so English has to be among kLanguages, which the loop
    // above has checked.
    const std::string expected = placeholders(text.translations.find(kEnglish)->second);
    for (const auto& [language, translation] : text.translations) {
        if (placeholders(translation) != expected)
            translation.line.fail(
                fmt::format("the placeholders differ from the English, which has '{}'", expected));
        checkGlyphs(translation, glyphs);
        if (text.room) checkFit(translation, glyphs, *text.room);
    }
}

}  // namespace bake
