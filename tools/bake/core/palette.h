#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/image.h"
#include "bake/core/source.h"

namespace bake {

/// The named colours that all the art is drawn in.
class Palette {
public:
    static constexpr size_t kMostColours = 48;
    static constexpr char kTransparent = '.';

    struct Entry {
        char key;
        std::string name;
        Colour colour;
    };

    explicit Palette(const std::filesystem::path& file);

    const std::vector<Entry>& entries() const { return entries_; }

    /// The colour of a key or a name. An unknown one is a mistake of `user`.
    Colour colour(std::string_view keyOrName, const Line& user) const;

private:
    const Entry* find(std::string_view keyOrName) const;

    std::vector<Entry> entries_;
};

}  // namespace bake
