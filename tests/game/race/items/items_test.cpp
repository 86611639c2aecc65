/*
 * Checks pickups, hazards, cones, chickens and the balloon one at a time, without cars. Contacts
 * are made by calling `beginContact` with null arguments, and time passes either through the
 * manager or by calling `onUpdate` on the item. An `onUpdate` that answers true means the item is
 * finished; false keeps it in the race.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/race/effects/mongolfiera.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/items/malus.h"
#include "game/race/items/pickups.h"
#include "game/race/race_stage.h"
#include "game/race/track/track.h"

namespace test {
namespace {

class TrackItems : public RaceTest {
protected:
    TrackItems() { items_ = make<GameItemsManager>(nullptr); }

    void run(float seconds) {
        // `run(kFrame)` makes exactly one update, as the second pass finds `t` equal to the limit.
        for (float t = 0; t < seconds; t += kFrame) items_->update(kFrame);
    }

    Ref<GameItemsManager> items_;
};

TEST_F(TrackItems, APickupGoesToTheFirstCarAndIsFinishedTwoSecondsLater) {
    for (const Ref<Bonus>& pickup :
         {Ref<Bonus>(make<BonusNitro>(nullptr, items_.get(), Point{100, 100})),
          Ref<Bonus>(make<BonusTire>(nullptr, items_.get(), Point{100, 100})),
          Ref<Bonus>(make<BonusSuperTire>(nullptr, items_.get(), Point{100, 100})),
          Ref<Bonus>(make<BonusPoints>(nullptr, items_.get(), Point{100, 100}))}) {
        EXPECT_TRUE(pickup->active);
        EXPECT_FLOAT_EQ(pickup->collisionRect.size.width, pickup->frameWidth() * 1.8f);
        pickup->beginContact(nullptr, nullptr);
        EXPECT_FALSE(pickup->active) << "a second car of the frame does not touch it";
        EXPECT_FALSE(pickup->sprite()->isVisible());
        // 1.9 seconds are too few; the further 0.2 brings the total to 2.1, past the two seconds a
        // taken pickup is kept.
        EXPECT_FALSE(pickup->onUpdate(1.9f));
        EXPECT_TRUE(pickup->onUpdate(0.2f));
    }
}

TEST_F(TrackItems, HazardsLieUnderTheOthersForTheWholeRace) {
    MalusOil oil(nullptr, items_.get(), {50, 50});
    MalusWater water(nullptr, items_.get(), {80, 50});
    for (const Bonus* hazard : {static_cast<Bonus*>(&oil), static_cast<Bonus*>(&water)}) {
        EXPECT_EQ(hazard->sprite()->priority(), kPriorityLow - 1);
        // The cast is needed because the loop holds const pointers while an update may change the
        // item.
        EXPECT_FALSE(const_cast<Bonus*>(hazard)->onUpdate(100));
    }
}

TEST_F(TrackItems, AnItemAndItsPlaceMayGoInEitherOrder) {
    auto place = make<Event>("bonus01", Rect{{0, 0}, {100, 100}});
    // An item occupies its place for as long as it lives. Destroying the item frees the place, and
    // destroying the place first clears the item's pointer to it, so neither is left pointing at a
    // dead object.
    auto item = make<BonusNitro>(place.get(), items_.get(), Point{50, 50});
    EXPECT_FALSE(place->isFree());
    item = nullptr;
    EXPECT_TRUE(place->isFree());
    item = make<BonusNitro>(place.get(), items_.get(), Point{50, 50});
    place = nullptr;
    EXPECT_EQ(item->event(), nullptr);
}

TEST_F(TrackItems, AConeFliesOnce) {
    Cone& cone = items_->place<Cone>({100, 100});
    EXPECT_FLOAT_EQ(cone.collisionRect.size.width, cone.frameWidth() * 2.2f);
    cone.beginContact(nullptr, nullptr);
    // The test sets the flag itself; the second contact must then keep the same sprite instead of
    // starting another flight.
    cone.hit = true;
    const frw::res::sprite* flying = cone.sprite();
    cone.beginContact(nullptr, nullptr);
    EXPECT_EQ(cone.sprite(), flying);
    run(1);
    // `flying` is still read after a second of updates, so the sprite has to outlive the contact.
    EXPECT_GT(flying->scale(), 4);
    EXPECT_LT(flying->alpha(), 1);
    run(3);
    EXPECT_FALSE(cone.onUpdate(kFrame)) << "it stays until the race ends";
}

TEST_F(TrackItems, AChickenWalksEachWayInTurnUntilItIsRunOver) {
    Gallina& chicken = items_->place<Gallina>({200, 200});
    // Four walks filling a set of four different steps show that no direction came twice; their
    // order is left open.
    std::set<std::pair<float, float>> steps;
    Point before = chicken.position();
    for (int walk = 0; walk < 4; ++walk) {
        run(kFrame);  // the first walk begins at the first update
        EXPECT_TRUE(chicken.sprite()->isTweenPosition()) << walk;
        run(2.1f);
        const Point after = chicken.position();
        // Rounding lets the float positions compare equal to whole steps of 40.
        steps.insert({std::round(after.x - before.x), std::round(after.y - before.y)});
        // Taken before the pause, so any part of the next walk that falls into the pause is still
        // measured.
        before = after;
        run(3);  // it stands for one to three seconds
    }
    EXPECT_EQ(steps, (std::set<std::pair<float, float>>{{-40, 0}, {40, 0}, {0, -40}, {0, 40}}));

    chicken.beginContact(nullptr, nullptr);
    chicken.hit = true;
    const Point dead = chicken.position();
    run(10);
    EXPECT_FALSE(chicken.sprite()->isTweenPosition());
    // The hit itself moves the chicken, and that movement has ended within the ten seconds.
    EXPECT_NE(chicken.position(), dead);
    EXPECT_FALSE(chicken.onUpdate(kFrame)) << "dead chickens stay";
}

TEST_F(TrackItems, TheBalloonCirclesItsLineEveryTwoHundredSeconds) {
    RaceStage& race = stage();
    race.build(raceRecord(RaceType::Race, "track02.vxpath", 0, 2), 0);
    Mongolfiera balloon(&race.items());
    balloon.initialize(2);
    const Point start = balloon.position();
    EXPECT_NE(start, Point{});
    // Half of the 200 seconds takes the balloon far from its start; the other half brings it back
    // to within one unit.
    balloon.update(100);
    EXPECT_GT(distance(balloon.position(), start), 100);
    balloon.update(100);
    EXPECT_LT(distance(balloon.position(), start), 1);

    Mongolfiera nowhere(&race.items());
    // The track has no line for this index, so the balloon stays at the origin and updating it
    // does no harm.
    nowhere.initialize(3);
    nowhere.update(1);
    EXPECT_EQ(nowhere.position(), Point{});
}

}  // namespace
}  // namespace test
