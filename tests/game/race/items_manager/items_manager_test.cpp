/*
 * Tests what the items manager does when cars meet each other, items and the camera's view, on a
 * small track. Each test places cars and items at chosen points, runs a few frames and reads the
 * cars' timers, flags and positions or the manager's lists. Gas, deceleration and waypoints are
 * switched off where a car's own driving would blur the result. Game data is changed before the
 * frames that depend on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "frw/game/popupmanager.h"
#include "frw/res/scroll.h"
#include "game/race/car/race_fixture.h"
#include "game/race/effects/fx.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/items/malus.h"
#include "game/race/items/pickups.h"

namespace {

TEST(CircleTest, TellsWhetherTheOutlinesMeet) {
    struct Case {
        const char* what;
        double x0, y0, r0, x1, y1, r1;
        bool meet;
    };
    // Outlines meet when the distance of the centres lies between the difference and the sum of
    // the radii, both included: 10 = 5 + 5 touches from outside, 9 = 10 - 1 from inside. Circles
    // with one centre count as meeting whatever their radii, as the first row shows.
    for (const Case& row : {
             Case{"one centre", 4, 4, 5, 4, 4, 1, true},
             Case{"apart", 0, 0, 5, 20, 0, 5, false},
             Case{"touching", 0, 0, 5, 10, 0, 5, true},
             Case{"crossing", 0, 0, 5, 8, 1, 5, true},
             Case{"small one inside", 0, 0, 10, 2, 1, 1, false},
             Case{"inside and touching", 0, 0, 10, 0, 9, 1, true},
             Case{"one x, far apart", 3, 0, 1, 3, 100, 1, false},
             Case{"one x, crossing", 3, 0, 5, 3, 8, 5, true},
             Case{"one x, inside", 3, 0, 10, 3, 2, 1, false},
             Case{"one y, far apart", 0, 7, 1, 100, 7, 1, false},
         }) {
        EXPECT_EQ(circle_intersects(row.x0, row.y0, row.r0, row.x1, row.y1, row.r1), row.meet)
            << row.what;
    }
}

class ItemsManager : public test::RaceFixture {
protected:
    // Every test starts with a race already running; those that need other settings start another
    // over it.
    ItemsManager() { startSmallRace(); }

    template <class Kind>
    size_t countOf() {
        // Counts the effects still in the list, so one that has faded is not included. The cast
        // also accepts classes derived from `Kind`.
        return static_cast<size_t>(std::ranges::count_if(items().effects(), [](const auto& effect) {
            return dynamic_cast<Kind*>(effect.get());
        }));
    }
};

TEST_F(ItemsManager, CarsOutOfTheListAreBroughtIntoIt) {
    const std::vector<CarProperties>& cars = gameData().cars;
    // A number below the list gives the first car and one above it the last.
    EXPECT_EQ(items().addCars(-4, -1)->carProperties.name, cars.front().name);
    EXPECT_EQ(items().addCars(999, -1)->carProperties.name, cars.back().name);

    // A configuration of fewer cars than the race lists still gives a full grid.
    gameData().cars.resize(3);
    // Only three cars are configured now, so most of these numbers lie past the end, and 25 did so
    // more clearly still.
    RaceProperties record = raceOn("small.vxpath", {1, 2, 3, 4, 5, 6, 7, 8, 25});
    startRace(record);
    EXPECT_EQ(items().cars().size(), 9u);
    go();
    frames(90);
    for (const Ref<BaseCar>& car : items().cars()) EXPECT_GT(car->speed, 0);
}

TEST_F(ItemsManager, EachOfTwoTouchingCarsIsPushedAwayByItsOwnContact) {
    BaseCar& upper = addCar(0, {400, 300}, 0);
    BaseCar& lower = addCar(0, {400, 305}, 0);
    // Overlaps both racing cars, so it would be pushed or add effects if contacts reached it.
    BaseCar& menu = addCar(0, {402, 302}, 0);
    menu.setAsMenuCar();
    menu.gas = false;
    // Side by side, and pushed apart harder than they drive.
    gameData().collisionPower = 2;
    for (BaseCar* car : {&upper, &lower}) {
        // Without gas and deceleration the speed stays at 2, which keeps the cars side by side
        // while the push parts them vertically.
        car->speed = 2;
        car->gas = false;
        car->carProperties.deacceleration = 0;
    }
    frame();
    // One effect for each of the two cars, as both have a contact of their own; the menu car adds
    // none.
    EXPECT_EQ(countOf<fxCollide>(), 2u);
    frames(5);
    EXPECT_LT(upper.position().y, 300);
    EXPECT_GT(lower.position().y, 305);
    EXPECT_EQ(menu.position(), (Point{402, 302})) << "a menu car is never touched";
}

TEST_F(ItemsManager, APickupIsTakenOnceAndRemovedLater) {
    gameData().nitroSpeed = 50;
    BaseCar& car = addCar(0, {400, 300}, 0);
    car.gas = false;
    Bonus& nitro = items().place<BonusNitro>({400, 300});
    frame();
    EXPECT_FALSE(nitro.active);
    // The timer is still full after this frame, so the contact takes effect after the frame's
    // countdown.
    EXPECT_EQ(car.nitroTimer, gameData().nitroTimer);
    EXPECT_EQ(car.nitroExtra, 10) << "at most ten, whatever the configuration says";
    EXPECT_EQ(countOf<fxTakeBonus>(), 1u);
    EXPECT_EQ(frw::game::popupmanager::getInstance()->count(), 1u);

    frames(30);
    EXPECT_EQ(items().bonuses().size(), 1u);
    EXPECT_NEAR(car.nitroTimer, gameData().nitroTimer - 30 * kFrame, 1e-4)
        << "an item that is no longer active is not touched";
    // 70 frames after the contact, past the two seconds, which are 60 frames, for which a taken
    // pickup stays in the list.
    frames(40);
    EXPECT_TRUE(items().bonuses().empty());
}

TEST_F(ItemsManager, PickupsAndHazardsActOnTheCarThatTouchesThem) {
    enum class Kind { Nitro, Oil, Water, Grip };
    struct Case {
        const char* what;
        Kind kind;
        // Speed at the contact as a share of the car's top speed.
        float speedShare;
        bool superTyres;
        bool broken;
        // The timers expected after one frame; 0 means the item had no such effect.
        float nitro, spin, water, grip;
    };
    // Grip tyres last as long as nitro, so this one value serves both.
    const float lasting = gameData().nitroTimer;
    // The limits are strict: oil spins a car at 0.6 of its top speed but not at exactly 0.5. For
    // water the limit lies between 0.2 and 0.3.
    const Case cases[] = {
        {"nitro", Kind::Nitro, 0.5f, false, false, lasting, 0, 0, 0},
        {"nitro with a broken engine", Kind::Nitro, 0.5f, false, true, 0, 0, 0, 0},
        {"oil above half speed spins", Kind::Oil, 0.6f, false, false, 0, 1, 0, 0},
        {"oil at half speed leaves marks only", Kind::Oil, 0.5f, false, false, 0, 0, 0, 0},
        {"oil under super tyres", Kind::Oil, 0.9f, true, false, 0, 0, 0, 0},
        {"water", Kind::Water, 0.3f, false, false, 0, 0, 1, 0},
        {"water when slow", Kind::Water, 0.2f, false, false, 0, 0, 0, 0},
        {"water under super tyres", Kind::Water, 0.9f, true, false, 0, 0, 0, 0},
        {"grip tyres", Kind::Grip, 0.5f, false, false, 0, 0, 0, lasting},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // A new race for each row, so that no item, car or effect of the row before can touch this
        // one.
        startSmallRace();
        BaseCar& car = addCar(0, {400, 300}, 0);
        car.gas = false;
        car.speed = car.maxSpeed * row.speedShare;
        // Keeps the speed exactly at the row's share; otherwise the row at half speed would no
        // longer test the limit.
        car.carProperties.deacceleration = 0;
        car.superTyreTimer = row.superTyres ? 10 : 0;
        car.broken = row.broken;
        // Where the car's centre is at the contact, so that the item's outline and the car's
        // surely cross.
        const Point place = car.position() + Point{2 * car.speed, 0};
        switch (row.kind) {
            case Kind::Nitro: items().place<BonusNitro>(place); break;
            case Kind::Oil: items().place<MalusOil>(place); break;
            case Kind::Water: items().place<MalusWater>(place); break;
            case Kind::Grip: items().place<BonusTire>(place); break;
        }
        frame();
        EXPECT_EQ(car.nitroTimer, row.nitro);
        EXPECT_EQ(car.spinTimer, row.spin);
        EXPECT_EQ(car.waterTimer, row.water);
        EXPECT_EQ(car.gripTimer, row.grip);
        // Super tyres suppress the marks too, not just the spin or the water.
        if (row.superTyres) {
            EXPECT_TRUE(items().effects().empty());
        }
    }
}

TEST_F(ItemsManager, ConesAndChickensScoreOnceAndOnlyForThePlayer) {
    struct Case {
        const char* what;
        RaceType type;
        bool computer;
        bool chicken;
        int points;
        int hits;
    };
    // Points depend on who hits: the computer's cone scores 0 but still counts as a hit. Hits
    // depend on the race type: cones count in a precision race and chickens in a chicken race,
    // while the points are given in either.
    for (const Case& row :
         {Case{"a cone in a precision race", RaceType::Precision, false, false, 100, 1},
          Case{"a cone in a plain race", RaceType::Race, false, false, 100, 0},
          Case{"a cone hit by the computer", RaceType::Precision, true, false, 0, 1},
          Case{"a chicken in a chicken race", RaceType::Chicken, false, true, 200, 1},
          Case{"a chicken in a precision race", RaceType::Precision, false, true, 200, 0}}) {
        SCOPED_TRACE(row.what);
        test::writeTrack("small.vxpath", test::smallTrack().joined());
        RaceProperties record = raceOn("small.vxpath");
        record.type = row.type;
        startRace(record);
        // Cleared after the start, so that only points from this row's hit are compared.
        gameData().pendingScore = 0;
        BaseCar& car = addCar(0, {400, 300}, 0, row.computer);
        car.waypoints.clear();
        car.gas = false;
        // A second car on the same spot reaches the item in the same frames; adding up the hits of
        // both shows that it counted once.
        BaseCar& next = addCar(0, {400, 300}, 0, row.computer);
        next.waypoints.clear();
        next.gas = false;
        if (row.chicken)
            items().place<Gallina>({400, 300});
        else
            items().place<Cone>({400, 300});
        frames(3);
        EXPECT_EQ(gameData().pendingScore, row.points);
        EXPECT_EQ(car.itemHits + next.itemHits, row.hits) << "the cone is hit by one car only";
    }
}

TEST_F(ItemsManager, AComputerDriverSlowsBehindACarWhereverTheCameraIs) {
    // The cars stand at the same places each time, so the result must not change with the part of
    // the world in view.
    for (const Point camera : {Point{}, Point{-700, -500}, Point{3000, 2000}}) {
        SCOPED_TRACE(camera.x);
        startSmallRace();
        frw::res::scroll::set(camera.x, camera.y);
        BaseCar& behind = addCar(0, {400, 300}, 0, true);
        // Three car widths in front counts as blocking; six widths to the side, below, does not.
        // The car in front is not blocked by the one behind it, because only the way along the
        // heading matters.
        BaseCar& ahead = addCar(0, {400 + behind.frameWidth() * 3, 300}, 0, true);
        BaseCar& beside = addCar(0, {400, 300 + behind.frameWidth() * 6}, 0, true);
        for (BaseCar* car : {&behind, &ahead, &beside}) car->waypoints.clear();
        behind.headingVector = beside.headingVector = ahead.headingVector = {1, 0};
        frames(2);
        EXPECT_TRUE(behind.blocked);
        EXPECT_FALSE(ahead.blocked);
        EXPECT_FALSE(beside.blocked);
    }
}

TEST_F(ItemsManager, ABrokenEngineSmokesAndLimpsAlongTheRecoveryLine) {
    // Only a car in view breaks at once: the other waits until it comes into view.
    gameData().smokeEngine = 0.1f;
    frw::res::scroll::set(0, 0);
    BaseCar& seen = addCar(0, {100, 100}, 0, true);
    BaseCar& unseen = addCar(0, {1200, 1200}, 0, true);
    for (BaseCar* car : {&seen, &unseen}) {
        // The car is put on the recovery line before its engine breaks, and `brokenEngine` is
        // given the same line.
        car->ai(track().recoveryLine(), false);
        car->brokenEngine(track().recoveryLine());
        EXPECT_TRUE(car->broken);
    }
    // Both cars are broken, but only the one in view has exploded.
    EXPECT_EQ(countOf<fxExplosion>(), 1u);
    frames(30);
    // One puff every 0.1 seconds makes about ten in these 30 frames; eight leaves some room.
    EXPECT_GE(countOf<fxExplosionSmoke>(), 8u);

    // Counted again, as the first explosion may have faded by now.
    const size_t explosions = countOf<fxExplosion>();
    // Two pixels a unit: a car at 1200 stands at pixel 2400. The scroll is the negative of that,
    // and the added 100 brings the car just inside the corner of the view.
    const Point screenOfUnseen = unseen.position() * (640.0f / 320);
    frw::res::scroll::set(-screenOfUnseen.x + 100, -screenOfUnseen.y + 100);
    frw::res::scroll::update();
    frame();
    EXPECT_EQ(countOf<fxExplosion>(), explosions + 1);

    // Half the target speed for good.
    for (BaseCar* car : {&seen, &unseen}) car->speed = car->maxSpeed;
    // Starting from top speed shows that the car is slowed to half and held there, not merely kept
    // from speeding up.
    frames(60);
    EXPECT_NEAR(seen.speed, seen.maxSpeed * 0.5f, 0.01f);
}

}  // namespace
