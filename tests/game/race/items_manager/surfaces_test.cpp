/*
 * Runs the same nine-car race twice from one random seed, on a surface of 320 x 480 and then of
 * 1080 x 1920, and expects each car to end within a hundredth of a unit of the same place. raceFor
 * sets up, drives and reads out one race; restart has to come between the two calls to change the
 * surface.
 */
#include <gtest/gtest.h>

#include "common/seeded_random.h"
#include "frw/res/scroll.h"
#include "game/race/car/race_fixture.h"

namespace {

class Surfaces : public test::RaceFixture {
protected:
    Surfaces() : RaceFixture({320, 480}) {}

    /// Where each car is after some racing, an engine breaking on the way, in race order.
    std::vector<Point> raceFor(int frameCount) {
        // Seeded before the race is built, so both runs draw the same random numbers.
        tools::seedRandom(7);
        RaceProperties record = raceOn("track03.vxpath", {1, 2, 3, 4, 5, 6, 7, 8, 9});
        startRace(record);
        // The camera on the grid, as at the start.
        const Point grid = track().rank(0) * (screenPixels().width / 320);
        frw::res::scroll::set(-grid.x + screenPixels().width / 2, -grid.y);
        frw::res::scroll::update();
        go();
        frames(frameCount / 2);
        items().cars()[4]->brokenEngine(track().recoveryLine());
        frames(frameCount / 2);
        std::vector<Point> places;
        for (const Ref<BaseCar>& car : items().cars()) places.push_back(car->position());
        frw::res::scroll::reset();
        return places;
    }
};

TEST_F(Surfaces, ARaceRunsAlikeOnEveryScreen) {
    const std::vector<Point> small = raceFor(900);
    restart({1080, 1920});
    const std::vector<Point> large = raceFor(900);
    // The loop below indexes the large run by the small one's size.
    ASSERT_EQ(small.size(), large.size());
    EXPECT_GT(distance(small.front(), track().rank(0)), 200) << "the race is under way";
    for (size_t i = 0; i < small.size(); ++i) {
        EXPECT_NEAR(small[i].x, large[i].x, 0.01f) << i;
        EXPECT_NEAR(small[i].y, large[i].y, 0.01f) << i;
    }
}

}  // namespace
