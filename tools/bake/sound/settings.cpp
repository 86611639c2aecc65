/*
 * Splits the key=value words of a line into a map, then hands the values out as numbers, lists or
 * text, with the caller's fallback for an absent key. These reads go through take, which marks the
 * key as used. So finish has to come after the last read: it refuses whatever key is still
 * unmarked.
 */
#include "bake/sound/settings.h"

#include <fmt/core.h>

#include <charconv>

namespace bake::sound {

double toNumber(const Line& line, std::string_view word) {
    double value = 0;
    // Parsing stops at the first character that does not fit, so "0.5s" gives 0.5 without an
    // error; comparing end with the word's end refuses it.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || word.empty())
        line.fail(fmt::format("'{}' is not a number", word));
    return value;
}

Settings::Settings(const Line& line, size_t first) : line_(line) {
    for (size_t index = first; index < line.words.size(); ++index) {
        const std::string& word = line.words[index];
        // Only the first '=' splits: "a=b=c" is key "a" with value "b=c".
        const size_t equals = word.find('=');
        if (equals == word.npos || equals == 0)
            line.fail(fmt::format("'{}' should read key=value", word));
        const std::string key = word.substr(0, equals);
        if (!values_.emplace(key, word.substr(equals + 1)).second)
            line.fail(fmt::format("'{}' is given twice", key));
    }
}

const std::string* Settings::take(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return nullptr;
    read_[found->first] = true;
    return &found->second;
}

double Settings::number(std::string_view key, double otherwise) {
    const std::string* value = take(key);
    return value ? toNumber(line_, *value) : otherwise;
}

std::vector<double> Settings::numbers(std::string_view key, std::vector<double> otherwise) {
    const std::string* value = take(key);
    if (!value) return otherwise;
    std::vector<double> result;
    for (const std::string_view number : split(*value, ':'))
        result.push_back(toNumber(line_, number));
    if (result.size() > otherwise.size())
        line_.fail(fmt::format("'{}' takes at most {} numbers", key, otherwise.size()));
    // The fallback sets the length and fills the tail by position: "6:0.3" over {5, 0.2, 0.1}
    // gives {6, 0.3, 0.1}, so callers may index every slot they gave.
    for (size_t index = result.size(); index < otherwise.size(); ++index)
        result.push_back(otherwise[index]);
    return result;
}

std::string Settings::text(std::string_view key, std::string_view otherwise) {
    const std::string* value = take(key);
    return value ? *value : std::string(otherwise);
}

void Settings::finish() const {
    for (const auto& [key, value] : values_)
        if (!read_.contains(key)) line_.fail(fmt::format("'{}' means nothing here", key));
}

}  // namespace bake::sound
