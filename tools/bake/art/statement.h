#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/source.h"

namespace bake::art {

/// One instruction of an .art source: its plain words, its `name=value` options and, for a grid,
/// its rows.
struct Statement : Line {
    std::map<std::string, std::string> options;
    std::vector<Line> rows;

    const std::string& verb() const { return words.front(); }

    /// Removes an option and gives its value, so that those nobody asked for can be refused.
    std::optional<std::string> take(const std::string& option);
    int take(const std::string& option, int fallback, int least, int most);
    void refuseUnusedOptions() const;

    /// Fails when there are words after the first `count`.
    void endsAfter(size_t count) const;
    /// A width, a height or a count: a whole number from 1 to the side of the largest texture.
    int extent(size_t index) const;
};

/// A declaration ("frame Cone 8 8") and the statements under it.
struct Block {
    Statement head;
    std::vector<Statement> body;
};

constexpr int kLargestSide = 2048;

std::vector<Block> readBlocks(const std::filesystem::path& file);

}  // namespace bake::art
