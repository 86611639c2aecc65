/*
 * Checks what a race holds once RaceStage::build has set it up: the grid and its opponents,
 * decoration cones, and the items, target and clock that the record's data string asks for. Each
 * test makes a record, changes its data where needed, builds the stage and reads back the items
 * manager, the game data, the log or the alerts. Some then step the scene through sweep, lights
 * and racing to see the clock or the hits at work. Tests that build more than one stage call
 * restartRace in between.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>

#include "frw/math/spline.h"
#include "game/data/game_data.h"
#include "game/race/car/race_fixture.h"
#include "game/race/display/game_gui_precision.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/modes/race_menu.h"
#include "game/race/race_stage.h"
#include "game/race/track/track.h"

namespace test {
namespace {

class RaceSetUp : public RaceTest {
protected:
    // Counts by dynamic_cast, so an item of a class derived from Item counts as well.
    template <class Item>
    static int countOf(const GameItemsManager& items) {
        return static_cast<int>(std::ranges::count_if(
            items.bonuses(), [](const auto& item) { return dynamic_cast<Item*>(item.get()); }));
    }
};

TEST_F(RaceSetUp, OpponentsTakeTheGridStrongestFirstWithABonusByPlace) {
    RaceStage& race = stage();
    race.build(raceRecord(RaceType::Race, "track02.vxpath", 3, 2), 0);
    const auto& cars = race.items().cars();
    ASSERT_EQ(cars.size(), 4u);
    EXPECT_EQ(race.race().getPlayerStartPosition(), 3);
    const Track& track = *race.race().track();
    for (int slot = 0; slot < 3; ++slot) {
        const BaseCar& car = *cars[size_t(slot)];
        // The car on the grid carries its already raised acceleration, so the listed one is looked
        // up through the gfx that both share.
        const double listed =
            gameData()
                .car(int(
                    std::ranges::find_if(gameData().cars,
                                         [&](auto& c) { return c.gfx == car.carProperties.gfx; }) -
                    gameData().cars.begin()))
                .acceleration;
        // The boost shrinks by a tenth per slot: with three opponents, slots 0, 1 and 2 have 1.3,
        // 1.2 and 1.1 times the listed acceleration. The player follows on rank 3, the fourth
        // place, as ranks count from zero.
        EXPECT_NEAR(car.carProperties.acceleration / listed, 1 + 0.1 * (3 - slot), 1e-6) << slot;
        EXPECT_EQ(car.position(), track.rank(slot));
        EXPECT_TRUE(car.aiDriven);
    }
    EXPECT_EQ(race.playersCar()->position(), track.rank(3));
    EXPECT_FALSE(race.playersCar()->aiDriven);
}

TEST_F(RaceSetUp, ATrackThatDoesNotLoadHoldsNoCar) {
    for (const RaceType type : {RaceType::Race, RaceType::Precision, RaceType::Attack}) {
        RaceProperties record = raceRecord(type, "no such track.vxpath", 3, 2);
        record.data = "60;10;8;1";
        // Emptied on each pass, so the message found below belongs to this type of race and not to
        // the one before.
        log_.clear();
        RaceStage& race = stage();
        race.build(record, 0);
        EXPECT_FALSE(race.race().hasTrack());
        EXPECT_TRUE(race.items().cars().empty());
        EXPECT_EQ(race.playersCar(), nullptr);
        EXPECT_NE(log_.find("file non tro"), std::string::npos) << log_;
        step(30);  // and the scene runs on without a race
        restartRace();
    }
}

TEST_F(RaceSetUp, TheMenusRaceTakesAnyNumberOfCars) {
    for (const size_t carsListed : {size_t{1}, size_t{3}, size_t{25}}) {
        // Cuts the list down to one or three cars, or fills it up to 25 with copies of the first.
        // The race must still field between 4 and 10.
        gameData().cars.resize(carsListed, gameData().cars.front());
        const auto items = make<GameItemsManager>(nullptr);
        const auto race = make<RaceMenu>();
        race->initialize(items.get(), gameData().tracks.at(1));
        EXPECT_GE(items->cars().size(), 4u) << carsListed;
        EXPECT_LE(items->cars().size(), 10u) << carsListed;
        race->finalize();
    }
}

TEST_F(RaceSetUp, DecorationConesStandAlongTheirLines) {
    RaceStage& race = stage();
    race.build(raceRecord(RaceType::Race, "track02.vxpath", 0, 2), 0);
    const auto& cones = race.race().decorationCones();
    ASSERT_GT(cones.size(), 3u);
    // A plain race puts down no other cones, so the two counts must agree.
    EXPECT_EQ(countOf<Cone>(race.items()), int(cones.size()));

    // About one every 150 units along each line, the first at its start.
    size_t next = 0;
    for (const Path* line : race.race().track()->numberedPaths("conedecoration")) {
        frw::math::spline curve;
        ASSERT_TRUE(curve.Initialize(line->points));
        const auto count = static_cast<size_t>(curve.totalLength() / 150) + 1;
        ASSERT_LE(next + count, cones.size());
        EXPECT_LT(distance(cones[next]->position(), line->points.front()), 1);
        // The distance is measured straight from cone to cone while the length runs along the
        // curve, hence the wide tolerance of 50.
        for (size_t i = next + 1; i < next + count; ++i)
            EXPECT_NEAR(distance(cones[i]->position(), cones[i - 1]->position()), 150, 50) << i;
        next += count;
    }
    // Holds only if no cone is left over that belongs to none of the lines.
    EXPECT_EQ(next, cones.size());
}

// One data string with what it must lead to: the items standing on the track, and the number that
// the game data reports. The two can differ, as in the second case below, with 9 cones placed and
// 8 counted.
struct MissionCase {
    RaceType type;
    const char* data;
    int itemsPlaced;
    int itemsCounted;
};

class Missions : public RaceSetUp, public testing::WithParamInterface<MissionCase> {};

TEST_P(Missions, SetUpTheirItemsAndClock) {
    const auto [type, data, placed, counted] = GetParam();
    RaceProperties record = raceRecord(type, "track01i.vxpath", 0, 1);
    record.data = data;
    RaceStage& race = stage();
    race.build(record, 0);
    const int items =
        type == RaceType::Precision ? countOf<Cone>(race.items()) : countOf<Gallina>(race.items());
    EXPECT_EQ(items, placed);
    EXPECT_EQ(gameData().missionItems, counted);
    EXPECT_EQ(gameData().missionTarget, 8);
    // The clock counts up from minus the limit, so a race of a minute does not end at once.
    EXPECT_FLOAT_EQ(gameData().missionTime, -60);
    // framesUntil answers -1 when the state is never reached, so a positive count means that it
    // was.
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    step(30);
    EXPECT_EQ(race.state(), RaceStage::State::Racing);
    EXPECT_NEAR(gameData().missionTime, -59, 0.05);
    const int frames = framesUntil([&] { return race.state() == RaceStage::State::Over; });
    // One second of the sixty was spent in the 30 steps above. The remaining 59 at 30 steps each
    // make 1770 frames until the clock passes zero.
    EXPECT_NEAR(frames, 30 * 59, 2);
    EXPECT_TRUE(race.timeUp());
}

INSTANTIATE_TEST_SUITE_P(ConesAndChickens, Missions,
                         testing::Values(MissionCase{RaceType::Precision, "60;10;8;1", 10, 10},
                                         MissionCase{RaceType::Precision, "-60;8;8;1", 9, 8},
                                         MissionCase{RaceType::Chicken, "60;10;8;1", 10, 10}));

TEST_F(RaceSetUp, ACarAlongTheLineOfConesKnocksThemDownAndTheDisplayCountsThem) {
    for (const RaceType type : {RaceType::Precision, RaceType::Chicken}) {
        SCOPED_TRACE(int(type));
        RaceProperties record = raceRecord(type, "track01i.vxpath", 0, 1);
        record.data = "40;12;8;1";
        // The display goes by the type of the player's current race in the game data, so setting
        // it on the record alone would not do.
        gameData().tracks.at(size_t(gameData().raceIndex())).type = type;
        RaceStage& race = stage();
        race.build(record, 0);
        ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
        BaseCar& car = *race.playersCar();
        // The player's car is steered along the very line on which the items stand, so it meets
        // them without any touch input.
        car.ai(*race.race().track()->path(type == RaceType::Precision ? "cone" : "galline"), false);
        ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Over; }), 0);
        EXPECT_GE(car.itemHits, 4);
        const auto& display = static_cast<const GameGuiPrecision&>(race.display());
        // The count is padded to two digits: 7 hits read "07".
        EXPECT_EQ(display.count().name(), fmt::format("{:02}", car.itemHits));
        restartRace();
    }
}

TEST_F(RaceSetUp, AMissionWithTooLittleDataPlacesNothing) {
    RaceProperties record = raceRecord(RaceType::Precision, "track01i.vxpath", 0, 1);
    // Two fields where the other missions here have four: the alert is raised and no cone is
    // placed.
    record.data = "60;10";
    RaceStage& race = stage();
    race.build(record, 0);
    EXPECT_EQ(countOf<Cone>(race.items()), 0);
    EXPECT_EQ(host_.alerts(),
              std::vector<std::string>{
                  "RACE PRECISION: Script Error! il parametro data non e' corretto!"});
}

TEST_F(RaceSetUp, AMissionOnATrackWithoutItsLineKeepsItsClockButPlacesNothing) {
    struct Case {
        RaceType type;
        const char* alert;
    };
    for (const auto [type, alert] :
         {Case{RaceType::Precision, "Error script: Missing 'CONE' path in track!"},
          Case{RaceType::Chicken, "Error script: Missing 'galline' path in track!"}}) {
        // A track that loads but has neither of the two lines, so the failure comes from the
        // missing line and not from the track.
        writeTrack("small.vxpath", smallTrack().joined());
        RaceProperties record = raceRecord(type, "small.vxpath", 0, 1);
        record.data = "45;10;7;1";
        RaceStage& race = stage();
        race.build(record, 0);
        ASSERT_TRUE(race.race().hasTrack());
        EXPECT_EQ(host_.alerts().back(), alert);
        EXPECT_TRUE(race.items().bonuses().empty());
        // Target and clock are taken from the data even though the items have nowhere to stand.
        EXPECT_EQ(gameData().missionTarget, 7);
        EXPECT_FLOAT_EQ(gameData().missionTime, -45);
        restartRace();
    }
}

TEST_F(RaceSetUp, ATimedRaceTakesItsTarget) {
    RaceProperties record = raceRecord(RaceType::Attack, "track02.vxpath", 0, 3);
    record.data = "31.5;2";
    stage().build(record, 0);
    EXPECT_FLOAT_EQ(gameData().lapTarget, 31.5f);

    // Cleared by hand, so that the 31.5 of the first build cannot pass for a value read from the
    // short data.
    gameData().lapTarget = 0;
    record.data = "31.5";
    restartRace();
    stage().build(record, 0);
    EXPECT_EQ(gameData().lapTarget, 0);
    EXPECT_EQ(host_.alerts().back(),
              "TIME ATTACK: Script Error! il parametro data non e' corretto!");
}

}  // namespace
}  // namespace test
