/*
 * Sets up a race for targets: it loads the track, copies the mission's numbers into the game data
 * and the display, then spreads targets along the line that the script names. Each subclass
 * supplies its texts and the item to place. A failed step ends the set-up there, so the balloon
 * and the start direction come only after the targets are down.
 */
#include "game/race/modes/race_mission.h"

#include "engine/device.h"
#include "frw/math/cutmullrompath.h"
#include "game/data/game_data.h"
#include "game/race/display/game_gui_precision.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/track/track.h"

void RaceMission::initialize(GameItemsManager* items, GameGui* display,
                             const RaceProperties& record) {
    if (!loadTrack(items, record, script_.logSignature, "file non trocato")) return;
    const std::optional<Mission> mission = record.mission();
    if (!mission) return alertBadRaceData("RACE PRECISION");

    GameData& data = gameData();
    data.missionHits = 0;
    data.missionItems = mission->items;
    data.missionTarget = mission->hitsNeeded;
    // The limit is stored negated: 60 goes in as -60, and the display's timer starts from the same
    // value.
    data.missionTime = -mission->timeLimit;
    auto* missionDisplay = dynamic_cast<GameGuiPrecision*>(display);
    // With another kind of display, or none, the game data is still filled in.
    if (missionDisplay) missionDisplay->setTimer(data.missionTime);

    if (!placeTargets(mission->items))
        return engine::messageBox(script_.missingLineAlert, "Error script");
    if (missionDisplay) missionDisplay->setConi(0, data.missionItems);
    loadMongolfiera();
    startOrientation(record.direction);
}

bool RaceMission::placeTargets(int count) {
    const Path* path = track()->path(script_.line);
    // Checked before anything is placed, so a failure leaves no targets behind.
    if (!path || path->points.size() < 2) return false;
    frw::math::cutmullrompath line;
    line.push(path->points);
    // A count of 4 gives a step of 0.25. Zero has no step, and puts one target at the line's
    // start.
    if (count > 0)
        forEachStep(1 / static_cast<float>(count), [&](float t) { placeTarget(line.evaluate(t)); });
    else
        placeTarget(line.evaluate(0));
    return true;
}

RacePrecision::RacePrecision()
    : RaceMission({.line = "cone",
                   .missingLineAlert = "Missing 'CONE' path in track!",
                   .logSignature = "virtual void RacePrecision::initialize(GameItemsManager*, "
                                   "GameGui*, const RaceProperties&)"}) {}

void RacePrecision::placeTarget(Point at) {
    items_->place<Cone>(at);
}

RaceGalline::RaceGalline()
    : RaceMission({.line = "galline",
                   .missingLineAlert = "Missing 'galline' path in track!",
                   .logSignature = "virtual void RaceGalline::initialize(GameItemsManager*, "
                                   "GameGui*, const RaceProperties&)"}) {}

void RaceGalline::placeTarget(Point at) {
    items_->place<Gallina>(at);
}
