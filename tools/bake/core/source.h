#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A mistake in a content source. It reads "file:line: what is wrong", and stops the bake.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, std::string_view message);
};

/// One line of a source, cut into words at blanks. "Double quotes" hold a word together.
struct Line {
    std::filesystem::path file;
    int number = 0;
    std::string text;
    std::vector<std::string> words;

    [[noreturn]] void fail(std::string_view message) const;

    /// Each of these fails when the word is missing or of the wrong kind.
    const std::string& word(size_t index) const;
    int integer(size_t index) const;
    double decimal(size_t index) const;
};

/// What `read(index)` gives for the words from `first` to the end of the line, `width` words at a
/// time: at least once, so that a missing word is a mistake.
template <class Read>
auto readEach(const Line& line, size_t first, Read read, size_t width = 1) {
    std::vector<decltype(read(first))> all;
    for (size_t index = first; all.empty() || index < line.words.size(); index += width)
        all.push_back(read(index));
    return all;
}

/// The lines of a source, without empty ones and comments. A comment begins with a '#' that
/// starts the line or stands between blanks.
std::vector<Line> readSource(const std::filesystem::path& file);

/// The pieces of `text` between the separators: at least one, and any of them may be empty.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The files under `directory` with that extension, in name order.
std::vector<std::filesystem::path> findSources(const std::filesystem::path& directory,
                                               std::string_view extension);

}  // namespace bake
