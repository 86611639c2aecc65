#include <gtest/gtest.h>
#include <algorithm>

#include "frw/res/scroll.h"
#include "game/data/game_data.h"
#include "game/race/display/game_gui_time_attack.h"
#include "game/race/effects/fx.h"
#include "game/race/effects/stripe.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/items/malus.h"
#include "game/race/items/pickups.h"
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
    const Point shown = race.playersCar()->position() * 2 + *frw::res::scroll::point();
    EXPECT_NEAR(shown.x, 320, 1);
    EXPECT_NEAR(shown.y, 480, 1);
    step(30 * 10);
    snapshot("race_later");
}

TEST_F(RaceLook, ItemsAndEffectsAroundThePlayer) {
    gameData().controlScheme = ControlScheme::Joystick;
    RaceStage& race = stage();
    race.build(raceRecord(RaceType::Race, "track02.vxpath", 2, 3), 0);
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    BaseCar& car = *race.playersCar();
    const Point at = car.position();
    GameItemsManager& items = race.items();
    items.place<BonusNitro>(at + Point{-60, -120});
    items.place<BonusTire>(at + Point{-20, -120});
    items.place<BonusSuperTire>(at + Point{20, -120});
    items.place<BonusPoints>(at + Point{60, -120});
    items.place<MalusOil>(at + Point{-50, 80});
    items.place<MalusWater>(at + Point{50, 80});
    items.place<Gallina>(at + Point{-60, -180});
    Cone& flying = items.place<Cone>(at + Point{60, -180});
    items.place<Cone>(at + Point{90, -180});
    flying.beginContact(nullptr, nullptr);
    flying.hit = true;
    items.emit<fxSmoke>(at + Point{-10, 40}, 1);
    items.emit<fxDirty>(at + Point{10, 40}, 2);
    items.emit<fxNitro>(at + Point{0, 30}, 1);
    items.emit<fxCollide>(at + Point{-40, 0}, 1.5f);
    car.stripes.push_back(std::make_unique<StripeTyres>(&items, at, Point{0, -1}, -90));
    touchDown(toView({70, 430}), 2);
    touchMove(toView({100, 430}), 2);
    step(8);
    snapshot("race_items");
    step(40);
    snapshot("race_items_later");
}

TEST_F(RaceLook, TheDisplaysOfConeAndTimedRaces) {
    RaceProperties record = gameData().tracks.at(2);
    ASSERT_EQ(record.type, RaceType::Precision);
    gameData().controlScheme = ControlScheme::Tilt;
    RaceStage& race = stage();
    race.build(record, 0);
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    step(30);
    snapshot("race_cones");
}

TEST_F(RaceLook, TheDisplayOfATimedRace) {
    const std::vector<RaceProperties>& races = gameData().tracks;
    const auto attack = std::ranges::find(races, RaceType::Attack, &RaceProperties::type);
    ASSERT_NE(attack, races.end()) << "the race list has no race against the clock";
    RaceProperties record = *attack;
    RaceStage& race = stage();
    race.build(record, 0);
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    static_cast<GameGuiTimeAttack&>(race.display()).setLapTime(21.5f);
    step(2);
    snapshot("race_timed");
}

TEST_F(RaceLook, TheLastLap) {
    // The display reads the kind of race from the player's current record.
    gameData().tracks.at(size_t(gameData().raceIndex())).type = RaceType::HeadToHead;
    RaceStage& race = stage();
    race.build(raceRecord(RaceType::HeadToHead, "track03.vxpath", 1, 2), 0);
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    race.display().setLap(2);
    race.display().setRank(1);
    race.display().showFlag(true);
    step(10);
    snapshot("race_last_lap");
}

class TallRaceLook : public RaceTest {
protected:
    TallRaceLook() : RaceTest({1080, 1920}) {}
};

TEST_F(TallRaceLook, ARaceOnATallScreen) {
    RaceStage& race = stage();
    race.build(raceRecord(RaceType::Race, "track02.vxpath", 5, 3), 0);
    race.playersCar()->ai(race.race().track()->randomLine(), false);
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Lights; }), 0);
    step(30 * 3);
    snapshot("race_tall_start_lights");
    step(30 * 12);
    snapshot("race_tall_under_way");
    const float ratio = 1080.0f / 320;
    const Point shown = race.playersCar()->position() * ratio + *frw::res::scroll::point();
    // The sweep set the car below the middle, to show more of the road ahead, and the camera
    // keeps it there, give or take the steps it rested at the world's edges.
    EXPECT_NEAR(shown.x, 160 * ratio, 12);
    EXPECT_NEAR(shown.y, (240 + (1920 - 1.5f * 1080) / 4) * ratio, 12);
}

}  // namespace
}  // namespace test
