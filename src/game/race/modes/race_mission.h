#pragma once

#include "game/race/modes/race.h"

/// A race without opponents, against the clock, for targets spread along a line of the track.
class RaceMission : public Race {
public:
    void initialize(GameItemsManager* items, GameGui* display,
                    const RaceProperties& record) override;

protected:
    /// The texts that set one kind of mission apart.
    struct Script {
        const char* line;
        const char* missingLineAlert;
        const char* logSignature;
    };

    explicit RaceMission(const Script& script) : script_(script) {}
    virtual void placeTarget(Point at) = 0;

private:
    bool placeTargets(int count);

    Script script_;
};

/// Knock down the cones.
class RacePrecision : public RaceMission {
public:
    RacePrecision();

private:
    void placeTarget(Point at) override;
};

/// Run over the chickens.
class RaceGalline : public RaceMission {
public:
    RaceGalline();

private:
    void placeTarget(Point at) override;
};
