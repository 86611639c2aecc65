#pragma once

#include <cstdint>
#include <string>

#include "bake/core/palette.h"
#include "bake/tracks/grid.h"

namespace bake::tracks {

/// A colour, by its place in the palette.
using Ink = uint8_t;
constexpr Ink kClear = 255;

using Canvas = Grid<Ink>;

/// A paletted PNG, which is a fraction of the size of a true-colour one and quicker to decode.
std::string encodePng(const Canvas& canvas, const Palette& palette);

}  // namespace bake::tracks
