#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/source.h"

namespace bake::sound {

/// The `key=value` words of a line, from some word on. A value may be several numbers joined by
/// colons (`vibrato=5:0.2`). Every key must be asked for: `finish` refuses one that nobody read,
/// so that a misspelt setting stops the bake instead of being ignored.
class Settings {
public:
    Settings(const Line& line, size_t first);

    bool has(std::string_view key) const { return values_.contains(std::string(key)); }
    double number(std::string_view key, double otherwise);
    /// Missing numbers at the end are taken from `otherwise`.
    std::vector<double> numbers(std::string_view key, std::vector<double> otherwise);
    std::string text(std::string_view key, std::string_view otherwise);

    const Line& line() const { return line_; }
    void finish() const;

private:
    const std::string* take(std::string_view key);

    const Line& line_;
    std::map<std::string, std::string, std::less<>> values_;
    std::map<std::string, bool, std::less<>> read_;
};

/// A number of a word, or a mistake of the line.
double toNumber(const Line& line, std::string_view word);

}  // namespace bake::sound
