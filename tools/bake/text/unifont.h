#pragma once

#include <filesystem>
#include <set>

#include "bake/text/glyph.h"

namespace bake {

/// The Cyrillic, Chinese and Korean characters among `wanted`, from a Unifont .hex file, fitted to
/// stand beside our own. Other scripts are never borrowed: they would look out of place.
Glyphs borrowGlyphs(const std::filesystem::path& hexFile, const std::set<char32_t>& wanted);

}  // namespace bake
