#pragma once

#include "bake/tracks/lap.h"
#include "bake/tracks/paint/stylebook.h"

namespace bake::tracks {

/// Paints what differs between the two directions: the start line and the arrows before corners.
void paintLapMarks(Canvas& canvas, const Lap& lap, const Theme& theme);

}  // namespace bake::tracks
