/*
 * Turns the lines of an art source into blocks of statements. `readBlocks` parses each line into
 * words and options, starts a block at a declaration and adds other statements to the latest
 * block. Whoever carries out a statement takes the options it knows and then calls
 * `refuseUnusedOptions`, which reports one that is left.
 */
#include "bake/art/statement.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace bake::art {
namespace {

constexpr std::array<std::string_view, 6> kDeclarations = {"sheet", "part",      "frame",
                                                           "file",  "animation", "particles"};

// An option is a name in lower-case letters, '=' and at least one more character. "blend=0.5" is
// one, while "=5", "blend=" and "x2=5" remain plain words.
bool isOption(const std::string& word) {
    const size_t equals = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    return equals != 0 && equals != word.npos && word[equals] == '=' && equals + 1 < word.size();
}

Statement parseStatement(const Line& line) {
    Statement statement{line, {}, {}};
    // Options are read from the end backwards up to the first plain word, so one that stands
    // before a plain word stays a word. The verb is never taken. If an option is given twice, the
    // leftmost value stays.
    while (statement.words.size() > 1 && isOption(statement.words.back())) {
        const std::string& word = statement.words.back();
        const size_t equals = word.find('=');
        statement.options[word.substr(0, equals)] = word.substr(equals + 1);
        statement.words.pop_back();
    }
    return statement;
}

}  // namespace

std::optional<std::string> Statement::take(const std::string& option) {
    auto node = options.extract(option);
    if (!node) return std::nullopt;
    return node.mapped();
}

int Statement::take(const std::string& option, int fallback, int least, int most) {
    // The fallback is returned as it is, without the range check, so it may lie outside the range
    // to mean "not given".
    const auto given = take(option);
    if (!given) return fallback;
    // A line holding just the value lets `integer` parse it and report a mistake at the place of
    // this statement.
    const int value = Line{file, number, text, {*given}}.integer(0);
    if (value < least || value > most) fail(fmt::format("{} is {} to {}", option, least, most));
    return value;
}

// Call this after the last `take`, since an option counts as unused for as long as it is in the
// map.
void Statement::refuseUnusedOptions() const {
    if (!options.empty())
        fail(fmt::format("{} has no option '{}'", verb(), options.begin()->first));
}

void Statement::endsAfter(size_t count) const {
    if (words.size() > count) fail(fmt::format("'{}' is one word too many", words[count]));
}

int Statement::extent(size_t index) const {
    const int value = integer(index);
    if (value < 1 || value > kLargestSide) fail(fmt::format("a size is 1 to {}", kLargestSide));
    return value;
}

std::vector<Block> readBlocks(const std::filesystem::path& file) {
    std::vector<Block> blocks;
    const std::vector<Line> lines = readSource(file);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        Statement statement = parseStatement(*line);
        if (std::ranges::count(kDeclarations, statement.verb()) != 0) {
            blocks.push_back({std::move(statement), {}});
            continue;
        }
        // A sheet declaration has no body, so a statement straight after one is refused too.
        if (blocks.empty() || blocks.back().head.verb() == "sheet")
            line->fail("declare a part, a frame or a file first");
        if (statement.verb() == "grid") {
            // Rows are kept as plain lines up to the first one that begins with "end", so a row
            // that looks like a declaration or an option is not taken for one. Each line has a
            // first word, because `readSource` drops those without.
            const auto end = std::find_if(line, lines.end(),
                                          [](const Line& row) { return row.words[0] == "end"; });
            if (end == lines.end()) line->fail("this grid has no 'end'");
            statement.rows.assign(line + 1, end);
            // The loop's own increment then steps over the "end" line.
            line = end;
        }
        blocks.back().body.push_back(std::move(statement));
    }
    return blocks;
}

}  // namespace bake::art
