#pragma once

#include "game/race/modes/race.h"

/// The race behind the main menu: a random field of computer drivers.
class RaceMenu : public Race {
public:
    using Race::initialize;
    /// The record's own opponents are not used.
    virtual void initialize(GameItemsManager* items, const RaceProperties& record);

    /// Adds the invisible car for the menu's camera to follow. Null when no car can be built.
    BaseCar* addCameraCar();
};
