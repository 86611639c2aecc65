#pragma once

#include "bake/core/job.h"

namespace bake {

/// Makes two track files, one for each direction, of every circuit in content/tracks.
void bakeTracks(const Job& job);

}  // namespace bake
