#pragma once

#include "bench/run.h"
#include "engine/base/geometry.h"

namespace bench {

/// The least that a game can do on this machine: a window of the game's size, opened as the
/// desktop host opens its own, that draws one texture over the whole of itself each frame.
/// Reports its frame times after showing its first frame.
void runFloor(engine::Size window, int frames, Reporter& reporter);

}  // namespace bench
