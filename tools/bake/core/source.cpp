/*
 * Reads text sources into lines of words that remember where they came from. `readSource` cuts
 * each line up with `cutIntoWords`, and the accessors of `Line` check and convert single words
 * later, when they are asked for. Mistakes go through `Line::fail`, which adds the file and line
 * number to the message.
 */
#include "bake/core/source.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "bake/core/files.h"

namespace bake {
namespace {

// The carriage return counts as a blank, so that files with Windows line ends read the same.
constexpr std::string_view kBlanks = " \t\r";

void cutIntoWords(Line& line) {
    const std::string_view text = line.text;
    for (size_t at = text.find_first_not_of(kBlanks); at != text.npos;
         at = text.find_first_not_of(kBlanks, at)) {
        // A quote counts only where a word begins. Quoted text may be empty, and a '#' inside it
        // starts no comment.
        if (text[at] == '"') {
            const size_t close = text.find('"', at + 1);
            if (close == text.npos) line.fail("a quote is not closed");
            line.words.emplace_back(text.substr(at + 1, close - at - 1));
            at = close + 1;
            continue;
        }
        // With no blank after the word, the length is far too large and `substr` cuts it at the
        // end of the text.
        const std::string_view word = text.substr(at, text.find_first_of(kBlanks, at) - at);
        // A later word such as "#5" is kept, as only a lone '#' or one that opens the line starts
        // a comment.
        if (word == "#" || (line.words.empty() && word.front() == '#')) return;
        line.words.emplace_back(word);
        at += word.size();
    }
}

template <class Number>
Number parse(const Line& line, size_t index, std::string_view kind) {
    const std::string& word = line.word(index);
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // `from_chars` accepts a number followed by other text, so "12px" is caught only by comparing
    // `end`. Numbers out of range set `error`.
    if (error != std::errc{} || end != word.data() + word.size())
        line.fail(fmt::format("'{}' is not {}", word, kind));
    return value;
}

}  // namespace

SourceError::SourceError(const std::filesystem::path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}

void Line::fail(std::string_view message) const {
    throw SourceError(file, number, message);
}

const std::string& Line::word(size_t index) const {
    if (index >= words.size()) fail("the line ends too early");
    return words[index];
}

int Line::integer(size_t index) const {
    return parse<int>(*this, index, "a whole number");
}

double Line::decimal(size_t index) const {
    return parse<double>(*this, index, "a number");
}

std::vector<Line> readSource(const std::filesystem::path& file) {
    std::istringstream stream(readFile(file));
    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Lines that are dropped below are counted too, so the number matches what an editor
        // shows. It is set before the cutting, which may already fail.
        Line line{.file = file, .number = ++number, .text = text};
        cutIntoWords(line);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// The pieces point into `text`, which must outlive them. "a,,b" gives "a", "" and "b", while "a,"
// gives "a" and "".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The test is `<=` so that empty text, or a separator at the very end, still gives a last
    // empty piece.
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find(separator, at), text.size());
        pieces.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return pieces;
}

std::vector<std::filesystem::path> findSources(const std::filesystem::path& directory,
                                               std::string_view extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Directories are listed in no particular order, so sorting makes each bake handle the files
    // alike.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
