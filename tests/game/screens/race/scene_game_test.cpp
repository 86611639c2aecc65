#include <gtest/gtest.h>

#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/screens/race/game_pause.h"
#include "game/screens/race/returned_from_race.h"
#include "race_scene_test.h"

namespace test {
namespace {

using State = SceneGame::State;

TEST_F(RaceSceneTest, ARaceRunsFromTheBriefingToTheGreenLight) {
    SceneGame& race = startRace(firstRaceOf(RaceType::Race));
    ASSERT_FALSE(race.abandoned());
    goToRacing(race);
    EXPECT_EQ(race.preGara(), nullptr);
}

}  // namespace
}  // namespace test
