#pragma once

#include "bench/run.h"

namespace bench {

/// Memory is compared after this race, or the last if there are fewer, and after the last.
inline constexpr int kSettledRace = 5;

/// What one process of the bench measures.
struct Role {
    /// Frames stepped and drawn in the first race.
    int frames = 300;
    /// Races built and raced one after the other; none for a launch alone.
    int races = 50;
    /// Steps timed without drawing; 0 for the whole race.
    int steps = 0;
};

/// The game in a window: its launch, then the first race stepped and drawn, then the rest of the
/// races restarted one after the other, each raced for a while.
void runGame(const Role& role, Reporter& reporter);
/// The game without a window: one race, each of its steps timed.
void runSteps(const Role& role, Reporter& reporter);

}  // namespace bench
