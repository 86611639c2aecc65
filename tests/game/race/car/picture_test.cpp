/*
 * Races nine opponents on a packaged track and judges the result by positions and by screenshots
 * together. One picture shows the grid before go(), a second shows the same view 150 frames later,
 * and a last pair shows one car with its sprites visible and hidden.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/race/car/race_fixture.h"
#include "game/race/items/pickups.h"

namespace {

class Picture : public test::RaceFixture {
protected:
    // On a surface 320 wide, show() maps one world unit to one pixel and puts its point at (160,
    // 240), which the pixel limits in the test rely on.
    Picture() : RaceFixture({320, 480}) {}
};

TEST_F(Picture, CarsRaceOnTheTrack) {
    startRace(raceOn("track01.vxpath", {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    std::vector<Event*> places;
    track().findEventsByKey("bonus", places);
    for (Event* place : places) items().place<BonusNitro>(place->rect.centre(), place);
    const Point gridView = track().rank(4);
    show(gridView);
    const engine::Image grid = snapshot("race-grid");
    go();
    struct Start {
        Point at;
        float round;
    };
    std::map<const BaseCar*, Start> starts;
    for (const Ref<BaseCar>& car : items().cars())
        starts[car.get()] = {car->position(), float(car->lapCounter) + car->progress};
    frames(150);
    // Every car has driven off along the lap, and its place on the grid is bare road again.
    show(gridView);
    const engine::Image left = snapshot();
    int inView = 0;
    for (const auto& [car, start] : starts) {
        SCOPED_TRACE(car->carProperties.name);
        EXPECT_GT(length(car->position() - start.at), 300);
        EXPECT_GT(float(car->lapCounter) + car->progress, start.round + 0.05f);
        const Point place = onScreen(start.at);
        // Only start places inside the grid picture can be compared. The count in inView keeps the
        // test from passing with nearly all of them skipped.
        if (place.x < 0 || place.y < 0 || place.x >= 320 || place.y >= 480) continue;
        ++inView;
        EXPECT_GT(test::differingPixels(grid, left, engine::Rect::around(place, {8, 8})), 20);
    }
    EXPECT_GE(inView, 4);

    BaseCar& front = *items().cars().front();
    show(front.position());
    const engine::Image picture = snapshot("race-under-way");
    std::set<uint32_t> colours;
    for (const engine::Rgba8 pixel : picture.pixels)
        colours.insert(uint32_t(pixel.r) << 16 | uint32_t(pixel.g) << 8 | pixel.b);
    EXPECT_GT(colours.size(), 20u);
    // The car is drawn where it is.
    for (frw::res::sprite* part :
         {front.bodySprite.get(), front.bodySpriteAlt.get(), front.shadowSprite.get()})
        part->visible(false);
    // No race frame runs between these two pictures, so the difference comes from hiding the
    // sprites.
    EXPECT_GT(test::differingPixels(picture, snapshot(), engine::Rect::around({160, 240}, {8, 8})),
              20);
}

}  // namespace
