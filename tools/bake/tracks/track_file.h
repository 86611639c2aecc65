#pragma once

#include <string>
#include <string_view>

#include "bake/tracks/course.h"
#include "bake/tracks/grid.h"

namespace bake::tracks {

/// "track03.vxpath", or "track03i.vxpath" for the inverse direction.
std::string trackFileName(int circuitNumber, Direction direction);

/// The bytes of a track file, round the bytes of its picture's image file.
std::string encodeTrackFile(std::string_view picture, const Grid<Terrain>& mask,
                            const Course& course);

}  // namespace bake::tracks
