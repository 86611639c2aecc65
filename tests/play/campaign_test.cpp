/*
 * Checks how a race is judged from readings alone, with no game running. RaceWatch takes one
 * GameReading per frame through see(), keeps what it needs of laps, places and finishes, and is
 * then asked for an Outcome against a RaceEntry, or whether a win or a cup is still possible. The
 * helpers below build those entries and readings, so the order and number of see() calls stand in
 * for the course and length of a race. The last test needs no watch: it chooses a car from an
 * ArcadeReading.
 */
#include <gmock/gmock.h>

#include "drive/campaign.h"

namespace drive {
namespace {

// Readings per second. The mission test gives no lap time at all, so there the number of see()
// calls is the clock.
constexpr int kSecond = 30;

// The opponents do not include the player: 3 of them give results "of 4".
RaceEntry race(const char* type, int opponents) {
    return {.type = type, .laps = 2, .opponents = opponents};
}

/// The player and the best of the others, `distance` being laps since the grid.
GameReading frame(float player, float other, bool playerHome, bool otherHome, int place = 0,
                  int laps = 0, float lapTime = 0) {
    // The player has to stay at index 0, because the mission test sets the hits on cars[0].
    return {.cars = {{.laps = laps,
                      .place = place,
                      .player = true,
                      .finished = playerHome,
                      .distance = player,
                      .lapTime = lapTime},
                     {.finished = otherHome, .distance = other}}};
}

/// Laps of 20 s each, then the finish at 40 s in that place.
RaceWatch twoLaps(float other, bool otherHomeFirst, int place) {
    RaceWatch watch;
    // 600 readings a lap, with the lap time starting again from 0. With otherHomeFirst the other
    // car is first seen home at tick 501 of the second lap.
    for (int lap = 0; lap < 2; ++lap)
        for (int tick = 0; tick < 20 * kSecond; ++tick)
            watch.see(frame(1 + lap, other, false, otherHomeFirst && lap == 1 && tick > 500, place,
                            lap, static_cast<float>(tick) / kSecond));
    // Both cars are home in this reading, so for a winner the gap has to come from the distances
    // and not from a later finish of the other car.
    watch.see(frame(3, other, true, true, place, 2));
    return watch;
}

TEST(RaceWatch, AWinnerLeadsByTheGapAtThePaceOfItsLaps) {
    // A quarter of a lap ahead at the line, with laps of 20 s.
    const Outcome won = twoLaps(2.75f, false, 0).outcome(race("RACE", 3));
    EXPECT_EQ(won.result, "1st of 4");
    EXPECT_TRUE(won.gold);
    ASSERT_TRUE(won.margin && won.bestLap);
    // The gap is 3 - 2.75 = 0.25 laps, and 0.25 of a 20 s lap is 5 s. The tolerance covers the
    // last lap time seen, which is 599 / 30 = 19.97 s.
    EXPECT_NEAR(*won.margin, 5, 0.1);
    EXPECT_NEAR(*won.bestLap, 20, 0.1);
    EXPECT_NEAR(*won.time, 40, 0.1);
}

TEST(RaceWatch, ALoserIsBehindTheFirstHomeAndACupNeedsAPlaceOnThePodium) {
    // The other car is home 100 frames before the player.
    const RaceWatch watch = twoLaps(3, true, 1);
    const Outcome second = watch.outcome(race("RACE", 3));
    EXPECT_EQ(second.result, "2nd of 4");
    EXPECT_FALSE(second.gold);
    EXPECT_TRUE(second.cup);
    ASSERT_TRUE(second.margin);
    // Behind a car already home the margin is negative and counted in frames: 99 of them are 3.3
    // s.
    EXPECT_NEAR(*second.margin, -(600 - 501) / 30.0, 0.1);
    // Second of two wins nothing.
    EXPECT_FALSE(watch.outcome(race("HEADtoHEAD", 1)).cup);
}

TEST(RaceWatch, ATryGivenUpIsBehindTheWinnerByTheLapsLeftThen) {
    RaceWatch watch;
    for (int tick = 0; tick < 20 * kSecond; ++tick)
        watch.see(frame(1, 1, false, false, 1, 0, static_cast<float>(tick) / kSecond));
    // Half a lap behind, with a lap of 20 s, when the other car is home.
    watch.see(frame(1.5f, 2, false, true, 1, 1));
    // The player is not home here, so the result is given in laps, 2 - 1.5 = 0.50, and the margin
    // in seconds, 0.5 of the 20 s lap just completed.
    const Outcome beaten = watch.outcome(race("RACE", 3));
    EXPECT_EQ(beaten.result, "0.50 laps behind the winner");
    EXPECT_FALSE(beaten.won);
    ASSERT_TRUE(beaten.margin);
    EXPECT_NEAR(*beaten.margin, -10, 0.1);
}

TEST(RaceWatch, KnowsWhenTheWinAndTheCupsAreOutOfReach) {
    RaceWatch watch;
    // Five cars: the player, the other car of frame(), and three more of which `count` are home.
    // That matches a race with 4 opponents.
    const auto home = [](int count) {
        GameReading game = frame(0.5f, 1, false, false);
        for (int car = 0; car < 3; ++car)
            game.cars.push_back({.finished = car < count, .distance = 1});
        return game;
    };
    watch.see(home(0));
    EXPECT_TRUE(watch.canWin(race("RACE", 4)));
    watch.see(home(1));
    EXPECT_FALSE(watch.canWin(race("RACE", 4)));
    EXPECT_TRUE(watch.canTakeCup(race("RACE", 4)));
    EXPECT_FALSE(watch.canTakeCup(race("HEADtoHEAD", 1)));
    // With three cars home the best place left is fourth, which is off the podium.
    watch.see(home(3));
    EXPECT_FALSE(watch.canTakeCup(race("RACE", 4)));
    // Against the clock there is nobody to be beaten by.
    EXPECT_TRUE(watch.canTakeCup(race("PRECISION", 0)));
}

TEST(RaceWatch, AMissionNeedsTheHitsAndTheLapWithinTheTime) {
    RaceEntry cones = race("PRECISION", 0);
    cones.hitsNeeded = 8;
    cones.timeLimit = 30;
    struct Case {
        int hits;
        int seconds;
        bool finished;
        bool done;
        const char* result;
    };
    // Gold needs all three at once: enough hits, a finished lap and time left. The limit itself is
    // already too late, as 30 s of 30 is "time up", and an unfinished lap reads the same even at
    // 20 s.
    for (const auto [hits, seconds, finished, done, result] :
         {Case{9, 25, true, true, "9 of 8 hits, 5.0 s left"},
          Case{7, 25, true, false, "7 of 8 hits, 5.0 s left"},
          Case{10, 30, true, false, "10 of 8 hits, time up"},
          Case{10, 20, false, false, "10 of 8 hits, time up"}}) {
        RaceWatch watch;
        // Starts at 1 because the last reading below counts as well: 25 s are 749 readings here
        // and one more there, 750 in all.
        for (int tick = 1; tick < seconds * kSecond; ++tick)
            watch.see(frame(0.5f, 0, false, false));
        GameReading last = frame(1, 0, finished, false);
        last.cars[0].hits = hits;
        watch.see(last);
        const Outcome outcome = watch.outcome(cones);
        EXPECT_EQ(outcome.gold, done) << result;
        EXPECT_EQ(outcome.result, result);
        // The margin is in hits and ignores the clock: 10 of 8 gives 2 even when time is up.
        EXPECT_EQ(outcome.margin, static_cast<float>(hits - 8)) << result;
    }
}

TEST(RaceWatch, AnAttackIsWonByALapUnderTheOneToBeat) {
    RaceEntry attack = race("ATTACK", 0);
    attack.targetLap = 21;
    RaceWatch watch;
    // The slow lap comes first, so the outcome must use the best lap and not the first: 21 - 20.5
    // leaves a margin of 0.5 s.
    for (const float lap : {22.0f, 20.5f}) {
        for (int tick = 0; tick < static_cast<int>(lap * kSecond); ++tick)
            watch.see(frame(0.5f, 0, false, false, 0, lap == 22 ? 0 : 1,
                            static_cast<float>(tick) / kSecond));
    }
    // The lap count going to 2 is what ends the lap of 20.5 s.
    watch.see(frame(0.5f, 0, true, false, 0, 2));
    const Outcome outcome = watch.outcome(attack);
    EXPECT_TRUE(outcome.gold);
    ASSERT_TRUE(outcome.margin);
    EXPECT_NEAR(*outcome.margin, 0.5, 0.05);
    EXPECT_EQ(outcome.result, "lap 20.50 of 21.00");
}

TEST(BestCar, TakesTheFastestOpenCarThatTheRaceAdmits) {
    // Cars are indexed from 0 here, in barredCars and in the calls, but numbered from 1 in the
    // refusals: index 4 is "car 5". Three golds open the first four.
    ArcadeReading arcade{.golds = 3,
                         .cars = {{.cups = 0, .speed = 1, .acceleration = 4},
                                  {.cups = 0, .speed = 2, .acceleration = 2},
                                  {.cups = 0, .speed = 2, .acceleration = 3},
                                  {.cups = 2, .speed = 3},
                                  {.cups = 5, .speed = 5}}};
    RaceEntry open = race("RACE", 3);
    // The fastest of those open, the quicker off the line of two as fast.
    EXPECT_EQ(bestCar(arcade, open), 3);
    RaceEntry barred = open;
    barred.barredCars = {3};
    // Without index 3, indexes 1 and 2 tie at speed 2, and acceleration 3 beats 2.
    EXPECT_EQ(bestCar(arcade, barred), 2);
    EXPECT_EQ(carRefused(arcade, open, 4), "car 5 needs 5 gold cups, and 3 are won");
    EXPECT_EQ(carRefused(arcade, barred, 3), "car 4 is too strong for the race");
    arcade.allCarsOpen = true;
    EXPECT_EQ(bestCar(arcade, open), 4);
    arcade.cars.clear();
    EXPECT_EQ(bestCar(arcade, open), std::nullopt);
}

}  // namespace
}  // namespace drive
