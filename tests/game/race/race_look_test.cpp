#include <gtest/gtest.h>

#include "game/data/game_data.h"
#include "game/race/race_stage.h"
#include "game/race/track/track.h"

namespace test {
namespace {

class RaceLook : public RaceTest {};

// Saved with VEXORIA_SNAPSHOTS set, to be looked at.
TEST_F(RaceLook, ARaceInProgressFollowsThePlayer) {
    RaceProperties record = gameData().tracks.at(1);
    record.cars = {2, 3, 4, 5, 6};
    record.maxmalus = 2;
    RaceStage& race = stage();
    race.build(record, 0);
    race.breakAnEngineAfter(12);
    race.playersCar()->ai(race.race().track()->randomLine(), false);

    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Lights; }), 0);
    step(30 * 3);
    snapshot("race_start_lights");
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    step(30 * 2);
    snapshot("race_away");
    step(30 * 14);
    snapshot("race_under_way");
    const Point shown = race.playersCar()->bodySprite->screenPosition();
    EXPECT_NEAR(shown.x, 320, 4);
    EXPECT_NEAR(shown.y, 480, 4);
    step(30 * 10);
    snapshot("race_later");
}

}  // namespace
}  // namespace test
