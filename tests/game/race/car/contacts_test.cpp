/*
 * Puts a car on top of one item, runs a few frames and looks at which achievements have moved.
 * Pickups count only when the player's car takes them, while a cone or chicken counts even when
 * the computer hits it. Each row starts a new race and clears the counts, so the rows don't depend
 * on each other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/my_achievements.h"
#include "game/race/car/race_fixture.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/items/pickups.h"

namespace {

// The achievement store must exist before a contact is counted, and is finalized when the test
// ends.
class Contacts : public test::RaceFixture {
protected:
    Contacts() { make<MyAchievements>(); }
    ~Contacts() override { MyAchievements::finalize(); }

    /// The achievements that have been counted at all.
    static std::vector<int> countedRows() {
        // Rows are gathered in rising order, so the expected lists must be written that way too.
        std::vector<int> rows;
        MyAchievements& store = *MyAchievements::getInstance();
        for (int row = 0; row < kAchievementCount; ++row)
            if (store.progress(row) > 0) rows.push_back(row);
        return rows;
    }
};

TEST_F(Contacts, PickupsCountForThePlayerAndHitsForAnyCar) {
    enum class Kind { Nitro, Grip, SuperTyres, Points, Cone, Chicken };
    struct Case {
        const char* what;
        Kind kind;
        bool computer;
        std::vector<int> rows;
    };
    // One contact can advance several achievements: a single nitro moves four.
    const Case cases[] = {
        {"nitro", Kind::Nitro, false, {9, 10, 11, 12}},
        {"nitro for the computer", Kind::Nitro, true, {}},
        {"grip tyres", Kind::Grip, false, {15, 16}},
        {"super tyres", Kind::SuperTyres, false, {}},
        {"points", Kind::Points, false, {13, 14}},
        {"points for the computer", Kind::Points, true, {}},
        {"a cone hit by the computer", Kind::Cone, true, {23, 24}},
        {"a chicken hit by the computer", Kind::Chicken, true, {20, 21, 22}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        startSmallRace();
        MyAchievements::getInstance()->Reset();
        BaseCar& car = addCar(0, {400, 300}, 0, row.computer);
        car.waypoints.clear();
        car.gas = false;
        switch (row.kind) {
            // The item lies at the car's own position, so they touch without the car having to
            // drive.
            case Kind::Nitro: items().place<BonusNitro>({400, 300}); break;
            case Kind::Grip: items().place<BonusTire>({400, 300}); break;
            case Kind::SuperTyres: items().place<BonusSuperTire>({400, 300}); break;
            case Kind::Points: items().place<BonusPoints>({400, 300}); break;
            case Kind::Cone: items().place<Cone>({400, 300}); break;
            case Kind::Chicken: items().place<Gallina>({400, 300}); break;
        }
        frames(3);
        EXPECT_EQ(countedRows(), row.rows);
    }
}

}  // namespace
