#include <gtest/gtest.h>

#include <set>

#include "game/race/car/race_fixture.h"
#include "game/race/items/pickups.h"

namespace {

class Picture : public test::RaceFixture {
protected:
    Picture() : RaceFixture({320, 480}) {}
};

TEST_F(Picture, CarsRaceOnTheTrack) {
    startRace(raceOn("track01.vxpath", {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    std::vector<Event*> places;
    track().findEventsByKey("bonus", places);
    for (Event* place : places) items().place<BonusNitro>(place->rect.centre(), place);
    show(track().rank(4));
    snapshot("race-grid");
    go();
    frames(150);
    show(items().cars().front()->position());
    const engine::Image picture = snapshot("race-under-way");
    std::set<uint32_t> colours;
    for (const engine::Rgba8 pixel : picture.pixels)
        colours.insert(uint32_t(pixel.r) << 16 | uint32_t(pixel.g) << 8 | pixel.b);
    EXPECT_GT(colours.size(), 20u);
}

}  // namespace
