#pragma once

#include <cstdint>
#include <string>

#include "bake/core/palette.h"
#include "bake/tracks/grid.h"

namespace bake::tracks {

/// A colour, by its place in the palette.
using Ink = uint8_t;
constexpr Ink kClear = 255;

/// The colour of a pattern that runs through the inks, one for each unit of `position`.
inline Ink stripeAt(const std::vector<Ink>& inks, double position) {
    const int count = int(inks.size());
    return inks[(floorOf(position) % count + count) % count];
}

using Canvas = Grid<Ink>;

/// A paletted PNG, which is a fraction of the size of a true-colour one and quicker to decode.
std::string encodePng(const Canvas& canvas, const Palette& palette);

}  // namespace bake::tracks
