#pragma once

#include "game/race/modes/race.h"

/// Laps without opponents, against a target time.
class RaceTimeAttack : public Race {
public:
    void initialize(GameItemsManager* items, GameGui* display,
                    const RaceProperties& record) override;
};
