#include <gtest/gtest.h>

#include <algorithm>

#include "common/seeded_random.h"
#include "game/data/game_data.h"
#include "game/race/effects/fx.h"
#include "game/race/race_stage.h"
#include "game/race/track/track.h"

namespace test {
namespace {

class WholeRace : public RaceTest {};

TEST_F(WholeRace, TenCarsRaceThreeLapsAndFinishInOrder) {
    // The track of the campaign's second race, raced as a plain race of three laps whatever the
    // race list makes of it.
    RaceProperties record = gameData().tracks.at(1);
    record.type = RaceType::Race;
    record.laps = 3;
    record.cars = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    record.maxmalus = 2;
    RaceStage& race = stage();
    race.build(record, 0);
    race.breakAnEngineAfter(20);
    ASSERT_NE(race.playersCar(), nullptr);
    ASSERT_EQ(race.items().cars().size(), 10u);
    race.playersCar()->ai(race.race().track()->randomLine(), false);

    size_t mostEffects = 0;
    size_t mostMarks = 0;
    const int frames = framesUntil([&] {
        mostEffects = std::max(mostEffects, race.items().effects().size());
        for (const auto& car : race.items().cars())
            mostMarks = std::max(mostMarks, car->stripes.size());
        return race.state() == RaceStage::State::Over;
    });
    ASSERT_GT(frames, 0) << "the race never ended";
    EXPECT_GT(mostEffects, 0u);
    EXPECT_GT(mostMarks, 0u);

    // Every car has a place of its own.
    std::vector<const BaseCar*> byPlace(10);
    for (const auto& car : race.items().cars()) {
        EXPECT_TRUE(car->finished);
        const int place = car->racePosition;
        if (place < 0 || place >= 10) {
            ADD_FAILURE() << "a car is in place " << place;
            continue;
        }
        EXPECT_EQ(byPlace[size_t(place)], nullptr) << "two cars are in place " << place;
        byPlace[size_t(place)] = car.get();
    }
    ASSERT_EQ(std::ranges::count(byPlace, nullptr), 0) << "a place is left empty";

    // Those that drove the three laps come first, the others in the order of the distance covered,
    // and the broken car comes last.
    const auto droveTheLaps = [](const BaseCar* car) { return car->laps >= 3; };
    EXPECT_TRUE(std::ranges::is_partitioned(byPlace, droveTheLaps));
    for (size_t place = 1; place < byPlace.size(); ++place) {
        if (droveTheLaps(byPlace[place - 1])) continue;
        EXPECT_GE(byPlace[place - 1]->distanceCovered(), byPlace[place]->distanceCovered())
            << "place " << place;
    }
    EXPECT_TRUE(byPlace.back()->broken);
    EXPECT_EQ(std::ranges::count_if(byPlace, [](auto* car) { return car->broken; }), 1);
    // The player's car finished its three laps; the others are at most a lap behind.
    EXPECT_EQ(race.playersCar()->laps, 3);
    for (const BaseCar* car : byPlace) {
        if (car->broken) continue;
        EXPECT_GE(car->laps, 2);
    }
    // About half a minute a lap, after some eight seconds of camera and lights.
    EXPECT_GT(frames, 30 * (8 + 3 * 15));
    EXPECT_LT(frames, 30 * (8 + 3 * 60));
}

class WholeRaceOnScreens : public RaceTest {
protected:
    WholeRaceOnScreens() : RaceTest({320, 480}) {}

    std::vector<Point> placesAfter(int seconds) {
        RaceProperties record = gameData().tracks.at(1);
        record.cars = {2, 3, 4, 5, 6, 7, 8, 9, 10};
        record.maxmalus = 2;
        RaceStage& race = stage();
        race.build(record, 0);
        race.playersCar()->ai(race.race().track()->randomLine(), false);
        step(30 * seconds);
        std::vector<Point> places;
        for (const auto& car : race.items().cars()) places.push_back(car->position());
        return places;
    }
};

TEST_F(WholeRaceOnScreens, TheSameSeedGivesTheSameRaceOnEveryScreen) {
    tools::seedRandom(7);
    const std::vector<Point> small = placesAfter(40);
    for (const Size surface : {Size{1080, 1920}, Size{640, 960}}) {
        restartRace(surface);
        tools::seedRandom(7);
        const std::vector<Point> other = placesAfter(40);
        ASSERT_EQ(other.size(), small.size());
        for (size_t i = 0; i < small.size(); ++i)
            EXPECT_LT(distance(other[i], small[i]), 0.5f) << surface.width << " car " << i;
    }
}

}  // namespace
}  // namespace test
