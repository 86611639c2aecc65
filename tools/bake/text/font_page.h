#pragma once

#include <string>
#include <string_view>

#include "bake/core/image.h"
#include "bake/text/glyph.h"

namespace bake {

/// A bitmap font as the engine loads it: the outlined glyphs, and the .fnt text that finds them.
struct FontPage {
    Image image;
    std::string description;
};

FontPage makeFontPage(const Glyphs& glyphs, std::string_view imageName, Colour face, Colour ink);

}  // namespace bake
