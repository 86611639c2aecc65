#pragma once

#include <filesystem>
#include <set>

#include "bake/text/glyph.h"

namespace bake {

/// What a .font source says.
struct Face {
    Glyphs glyphs;
    /// Characters to take from Unifont even if no text uses them, for players' names.
    std::set<char32_t> borrowed;
};

Face readFace(const std::filesystem::path& file);

}  // namespace bake
