#pragma once

#include "game/data/game_data.h"

// Each mode keeps its place in its race list in a file of its own, written when a race of it is
// chosen and read when the mode is.

/// Makes that mode the current one, at the place its file holds, or at the first race.
void restoreRaceCursor(GameMode mode);
/// Stores the current mode's place. Free race keeps none.
void storeRaceCursor();
/// Moves the current mode's place into its race list, which must be loaded.
void holdRaceCursorInList();
