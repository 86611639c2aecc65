/*
 * Reads a font source from top to bottom into a Face, with the first word of each line choosing
 * what happens. Glyphs are drawn as rows of cells under a heading, or composed from a letter and a
 * mark that are already drawn, so a composing line must come after both. Drawn, composed and blank
 * glyphs all enter the map through the same check for duplicates, and a mistake fails on the line
 * that holds it.
 */
#include "bake/text/face.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <span>

#include "bake/text/utf8.h"

namespace bake {
namespace {

constexpr char kStroke = 'X';
// In a heading, word 0 is the keyword and word 1 the top row, so the name in word 2 belongs to
// column 0 of the rows.
constexpr size_t kFirstName = 2;

/// A character stands for itself, or is written U+0022 when it would upset the source.
char32_t characterAt(const Line& line, size_t index) {
    const std::string& word = line.word(index);
    const std::u32string codes = decodeUtf8(word, line);
    // This comes first so that a lone 'U' or '+' stands for itself.
    if (codes.size() == 1) return codes.front();
    uint32_t code = 0;
    const char* end = word.data() + word.size();
    // The hexadecimal digits must reach the end of the word: U+0022 gives 0x22, while U+00G2 stops
    // at the G and is refused.
    if (!word.starts_with("U+") || std::from_chars(word.data() + 2, end, code, 16).ptr != end)
        line.fail(fmt::format("'{}' is not one character", word));
    return code;
}

// Looks at the first word only. The keywords are in lower case, so none of them passes for a row.
bool isRow(const Line& line) {
    return line.words.front().find_first_not_of("X.") == std::string::npos;
}

void add(Glyphs& glyphs, char32_t code, Glyph glyph, const Line& user) {
    if (!glyphs.emplace(code, std::move(glyph)).second)
        user.fail(fmt::format("U+{:04X} is drawn twice", uint32_t{code}));
}

// The reference stays good while more glyphs are added, since a std::map does not move its
// entries. compose relies on this for its mark.
const Glyph& drawn(const Glyphs& glyphs, char32_t code, const Line& user) {
    const auto found = glyphs.find(code);
    if (found == glyphs.end()) user.fail(fmt::format("U+{:04X} is not drawn yet", uint32_t{code}));
    return found->second;
}

// The first row sets the width that the others must match. Five cells give an advance of 6, and
// with a top of 3 the first row's dots get y = 3.
Glyph readColumn(std::span<const Line> rows, size_t column, int top) {
    const size_t width = rows.front().word(column).size();
    Glyph glyph{.advance = static_cast<int>(width) + 1};
    for (int y = top; const Line& row : rows) {
        const std::string& cells = row.word(column);
        if (cells.size() != width) row.fail(fmt::format("'{}' should be {} wide", cells, width));
        for (size_t x = 0; x < width; ++x)
            if (cells[x] == kStroke) glyph.dots.insert({y, static_cast<int>(x)});
        ++y;
    }
    return glyph;
}

void readBlock(Glyphs& glyphs, const Line& heading, std::span<const Line> rows) {
    if (rows.empty()) heading.fail("the glyphs have no rows");
    for (size_t name = kFirstName; name < heading.words.size(); ++name)
        add(glyphs, characterAt(heading, name),
            readColumn(rows, name - kFirstName, heading.integer(1)), heading);
}

/// A mark above is centred, and keeps one empty row between itself and the letter.
Glyph marked(Glyph letter, const Glyph& mark, bool above) {
    constexpr int kEmptyRows = 1;
    const int right = (letter.advance - mark.advance) / 2;
    // With the letter's top at 5 and the mark's bottom at 1, down is 2: the mark then ends on row
    // 3 and row 4 stays empty. A mark below keeps the rows it was drawn on.
    const int down = above ? letter.top() - mark.bottom() - 1 - kEmptyRows : 0;
    for (const auto [y, x] : mark.dots) letter.dots.insert({y + down, x + right});
    return letter;
}

// Pairs the letters of word 2 with the results of word 3 by position, so one line can put the same
// mark on many letters.
void compose(Glyphs& glyphs, const Line& line) {
    const Glyph& mark = drawn(glyphs, characterAt(line, 1), line);
    const std::u32string letters = decodeUtf8(line.word(2), line);
    const std::u32string results = decodeUtf8(line.word(3), line);
    if (letters.size() != results.size()) line.fail("each letter needs one result");
    const bool above = line.word(0) == "above";
    for (size_t i = 0; i < letters.size(); ++i)
        add(glyphs, results[i], marked(drawn(glyphs, letters[i], line), mark, above), line);
}

}  // namespace

Face readFace(const std::filesystem::path& file) {
    const std::vector<Line> lines = readSource(file);
    Face face;
    for (auto next = lines.begin(); next != lines.end();) {
        // Stepping on before the line is handled leaves next at the first possible row of a block.
        // A row with no heading above it reaches the last branch and fails.
        const Line& line = *next++;
        const std::string& keyword = line.word(0);
        if (keyword == "glyphs") {
            const auto end = std::find_if_not(next, lines.end(), isRow);
            readBlock(face.glyphs, line, {next, end});
            next = end;
        } else if (keyword == "above" || keyword == "below") {
            compose(face.glyphs, line);
        } else if (keyword == "space") {
            add(face.glyphs, U' ', {.advance = line.integer(1)}, line);
        } else if (keyword == "borrow") {
            for (const char32_t code : decodeUtf8(line.word(1), line)) face.borrowed.insert(code);
        } else {
            line.fail(fmt::format("'{}' means nothing in a font", keyword));
        }
    }
    return face;
}

}  // namespace bake
