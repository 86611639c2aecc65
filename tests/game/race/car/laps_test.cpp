#include <gtest/gtest.h>

#include <fmt/core.h>

#include "frw/math/cutmullrompath.h"
#include "frw/message/manager.h"
#include "game/data/messages.h"
#include "game/race/car/race_fixture.h"

namespace {

class Laps : public test::RaceFixture {
protected:
    Laps() {
        test::writeTrack("small.vxpath", test::smallTrack().joined());
        RaceProperties record = raceOn("small.vxpath");
        record.laps = 2;
        startRace(record);
    }

    /// A car that stands wherever it is put.
    BaseCar& standingCar(bool computer = false) {
        BaseCar& car = addCar(0, Track::root()[0], -90, computer);
        car.gas = false;
        car.speed = 0;
        return car;
    }

    /// Puts the car on those points of the root table, one a frame, and delivers the messages.
    void visit(BaseCar& car, std::initializer_list<int> indices) {
        for (const int index : indices) {
            car.position(Track::root()[index]);
            frame();
        }
        frw::message::manager::getInstance()->onUpdate(kFrame);
    }
    /// Round the lap from `from` up to 119, then over the line to 0.
    void lapFrom(BaseCar& car, int from, int step = 6) {
        for (int index = from; index < Track::kRootPoints; index += step) visit(car, {index});
        visit(car, {0});
    }

    test::GameListener game_;
};

TEST_F(Laps, ALapEndsAtTheLineOnceEveryFifthWasPassedInOrder) {
    BaseCar& car = standingCar();
    // From the grid the first crossing only starts the clock.
    lapFrom(car, 60);
    EXPECT_TRUE(car.timing);
    EXPECT_EQ(car.lapCounter, 1);
    EXPECT_EQ(car.getLaps(), 0);
    EXPECT_TRUE(game_.received.empty());

    lapFrom(car, 1);
    EXPECT_EQ(car.getLaps(), 1);
    EXPECT_EQ(car.lapCounter, 2);
    ASSERT_EQ(game_.received.size(), 1u);
    EXPECT_EQ(game_.received[0].id, GameMessage::LapTime);
    EXPECT_NEAR(game_.received[0].floats.at(0), 21 * kFrame, 1e-4);
    EXPECT_NEAR(car.bestLap, 21 * kFrame, 1e-4);
    EXPECT_EQ(car.lapTime, 0);

    // The second lap is the last: the car finishes, and the computer drives it on. It is
    // slower, though under the target, and the best lap stays the first.
    gameData().lapTarget = 60;
    lapFrom(car, 1, 3);
    EXPECT_TRUE(car.finished);
    EXPECT_TRUE(car.aiDriven);
    ASSERT_EQ(game_.received.size(), 3u);
    EXPECT_EQ(game_.received[1].id, GameMessage::LapUnderTarget);
    EXPECT_NEAR(game_.received[1].floats.at(0), 41 * kFrame, 1e-4);
    EXPECT_EQ(game_.received[2].id, GameMessage::CarFinished);
    EXPECT_NEAR(car.bestLap, 21 * kFrame, 1e-4);
}

TEST_F(Laps, BackOverTheLineCountsBackAndAShortCutEndsNoLap) {
    BaseCar& car = standingCar();
    lapFrom(car, 60);
    // Three fifths, then the fourth cut: the three are kept for the next crossing.
    visit(car, {3, 30, 54, 100, 110, 0});
    EXPECT_EQ(car.lapCounter, 2);
    EXPECT_EQ(car.getLaps(), 0);
    lapFrom(car, 80, 3);
    EXPECT_EQ(car.lapCounter, 3);
    EXPECT_EQ(car.getLaps(), 1);

    visit(car, {3, 30, 3, 115});
    EXPECT_EQ(car.lapCounter, 2);
    visit(car, {0});
    EXPECT_EQ(car.lapCounter, 3);
    EXPECT_EQ(car.getLaps(), 1);
}

TEST_F(Laps, GoingBackAlongTheLapWarnsUntilTheCarTurnsRound) {
    BaseCar& car = standingCar();
    frw::math::cutmullrompath loop;
    loop.push(track().path("root")->points);
    loop.push(track().path("root")->points.front());
    const auto onSegment = [&](int segment) { return loop.evaluate((segment + 0.5f) * 0.02f); };

    struct Move {
        int segment;
        bool warned;
    };
    for (const Move move : {Move{3, false},
                            {5, false},
                            {4, true},
                            {4, true},
                            {2, true},
                            {6, false},
                            {48, false},
                            {47, true},
                            {48, false},
                            {0, false}}) {
        car.position(onSegment(move.segment));
        frame();
        EXPECT_EQ(car.wrongWay, move.warned) << move.segment;
        EXPECT_EQ(car.wrongWaySprite->isVisible(), move.warned) << move.segment;
    }
    // A computer driver is never warned.
    BaseCar& computer = standingCar(true);
    computer.position(onSegment(5));
    frame();
    computer.position(onSegment(4));
    frame();
    EXPECT_FALSE(computer.wrongWay);
}

TEST_F(Laps, ALapOfEveryTrackOfThePackageCountsWithoutAWarning) {
    for (int circuit = 1; circuit <= 9; ++circuit) {
        for (const char* direction : {"", "i"}) {
            const std::string file = fmt::format("track{:02}{}.vxpath", circuit, direction);
            SCOPED_TRACE(file);
            RaceProperties record = raceOn(file);
            record.laps = 1;
            startRace(record);
            BaseCar& car = standingCar();
            bool warned = false;
            for (int index = 1; index < 2 * Track::kRootPoints + 1; ++index) {
                visit(car, {index % Track::kRootPoints});
                warned = warned || car.wrongWay;
            }
            EXPECT_FALSE(warned);
            EXPECT_EQ(car.getLaps(), 1);
            EXPECT_TRUE(car.finished);
        }
    }
}

TEST_F(Laps, TheRaceIsOrderedByDistanceOnceItIsUnderWay) {
    BaseCar& last = standingCar();
    BaseCar& first = standingCar();
    BaseCar& menu = standingCar();
    BaseCar& second = standingCar();
    menu.setAsMenuCar();
    const auto places = [&] {
        std::vector<const BaseCar*> order;
        for (const Ref<BaseCar>& car : items().cars()) order.push_back(car.get());
        return order;
    };
    const std::vector<const BaseCar*> grid = places();

    const auto placeAll = [&](int a, int b, int c) {
        last.position(Track::root()[a]);
        first.position(Track::root()[b]);
        second.position(Track::root()[c]);
        menu.position(Track::root()[119]);
    };
    placeAll(10, 50, 30);
    frame();
    EXPECT_EQ(places(), grid) << "before the start the grid holds";

    items().orderingOn = true;
    frame();
    EXPECT_EQ(places(), (std::vector<const BaseCar*>{&first, &second, &last, &menu}));
    EXPECT_EQ(first.racePosition, 0);
    EXPECT_EQ(second.racePosition, 1);
    EXPECT_EQ(last.racePosition, 2);
    EXPECT_EQ(last.getRankRacePosition(), BaseCar::kNoPlace) << "no place is shown before a lap";

    // A lap more counts for more than any progress along it.
    last.lapCounter = 1;
    last.lapStarted = true;
    frame();
    EXPECT_EQ(places().front(), &last);
    EXPECT_EQ(last.getRankRacePosition(), 0);
    EXPECT_TRUE(last.pilotIcon->isVisible());
}

}  // namespace

TEST_F(Laps, EveryCarHasAPlaceOfItsOwnAsTheCarsFinish) {
    RaceProperties record = raceOn("small.vxpath");
    record.laps = 2;
    record.rank = 2;
    startRace(record);
    BaseCar& winner = standingCar();
    BaseCar& second = standingCar();
    BaseCar& third = standingCar();
    items().orderingOn = true;
    const auto places = [&] {
        return std::vector<int>{winner.racePosition, second.racePosition, third.racePosition};
    };
    const auto shown = [&] {
        return std::vector<int>{winner.getRankRacePosition(), second.getRankRacePosition(),
                                third.getRankRacePosition()};
    };
    const auto driveAlong = [&](BaseCar& car, int from, int to) {
        for (int index = from; index <= to; index += 6) visit(car, {index});
    };
    for (BaseCar* car : {&winner, &second, &third}) {
        lapFrom(*car, 100);
        lapFrom(*car, 1);
    }
    lapFrom(winner, 1);
    ASSERT_TRUE(winner.finished);
    // The third car misses the middle of its last lap, so that its next crossing ends no lap.
    driveAlong(third, 1, 48);
    driveAlong(third, 73, 115);
    driveAlong(second, 1, 109);
    ASSERT_EQ(places(), (std::vector<int>{0, 2, 1}));

    // A car that overtakes on its finishing line finishes in the place it has won.
    visit(second, {0});
    ASSERT_TRUE(second.finished);
    EXPECT_EQ(places(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(shown(), places());
    EXPECT_TRUE(second.qualified) << "the first two places go on";

    // A car that is ahead on distance without having finished comes after those that have.
    visit(third, {0, 30});
    ASSERT_FALSE(third.finished);
    ASSERT_GT(third.distanceCovered(), winner.distanceCovered());
    EXPECT_EQ(places(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(shown(), places());
}
