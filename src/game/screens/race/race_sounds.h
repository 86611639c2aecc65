#pragma once

/// Stops the race's music and the chickens' clucking.
void stopRaceSounds();
