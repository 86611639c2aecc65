#pragma once

#include "bake/art/library.h"

namespace bake::art {

/// Writes one enlarged, labelled contact sheet for each source of the library: the pictures of
/// "race/cars.art" go to "<directory>/race-cars.png".
void writeContactSheets(const Library& library, const std::filesystem::path& directory);

}  // namespace bake::art
