/*
 * Prepares laps against the clock: it loads the track, passes the record's target lap to the game
 * data and the display, and adds the balloon.
 */
#include "game/race/modes/race_time_attack.h"

#include "game/data/game_data.h"
#include "game/race/display/game_gui_time_attack.h"

void RaceTimeAttack::initialize(GameItemsManager* items, GameGui* display,
                                const RaceProperties& record) {
    if (!loadTrack(items, record,
                   "virtual void RaceTimeAttack::initialize(GameItemsManager*, GameGui*, "
                   "const RaceProperties&)",
                   "file non trovato"))
        return;
    const std::optional<TimeTrial> trial = record.timeTrial();
    if (!trial) return alertBadRaceData("TIME ATTACK");

    gameData().lapTarget = trial->targetLap;
    // A display of another kind, or none, is skipped, but lapTarget is already set.
    if (auto* lapDisplay = dynamic_cast<GameGuiTimeAttack*>(display))
        lapDisplay->setBestLap(trial->targetLap);
    loadMongolfiera();
    startOrientation(record.direction);
}
