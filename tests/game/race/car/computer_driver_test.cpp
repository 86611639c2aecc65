#include <gtest/gtest.h>

#include <algorithm>

#include "game/race/car/race_fixture.h"

namespace {

class ComputerDriver : public test::RaceFixture {
protected:
    ComputerDriver() { startSmallRace(); }

    /// A computer car at (400, 300) that drives at the waypoints.
    BaseCar& driverTowards(std::initializer_list<Point> waypoints, float heading) {
        BaseCar& car = addCar(0, {400, 300}, heading, true);
        car.ai(Path{.points = waypoints}, false);
        car.carProperties.acceleration = 0;
        car.gas = false;
        return car;
    }
};

TEST_F(ComputerDriver, DrivesStraightAtItsTargetWhileItsPictureTurnsTheShortWay) {
    struct Case {
        Point target;
        float heading;
        float turned;
    };
    // The picture turns by five times the frame time of the angle between them, through
    // whichever side is shorter.
    for (const Case row :
         {Case{{500, 300}, 90, 90 - 90 * 5 * kFrame},
          Case{{300, 300 - 100 * std::tan(engine::radians(10))}, 170, 170 + 20 * 5 * kFrame}}) {
        BaseCar& car = driverTowards({row.target}, row.heading);
        frame();
        const Point towards = normalize(row.target - Point{400, 300});
        EXPECT_NEAR(car.headingVector.x, towards.x, 1e-5);
        EXPECT_NEAR(car.headingVector.y, towards.y, 1e-5);
        EXPECT_NEAR(car.heading, row.turned, 1e-3);
    }
}

TEST_F(ComputerDriver, AWaypointCloserThanThirtyIsReached) {
    for (auto [away, reached] : {std::pair{29.0f, true}, {30.0f, false}}) {
        BaseCar& car = driverTowards({{400 + away, 300}, {400, 500}}, 0);
        frame();
        const Point expected = reached ? Point{400, 500} : Point{400 + away, 300};
        EXPECT_EQ(car.aiTarget, expected) << away;
    }
    // The last one reached, the car takes a racing line of the track.
    BaseCar& car = driverTowards({{405, 300}}, 0);
    frame();
    EXPECT_EQ(car.waypoints.size(), track().path("path01")->points.size());
}

TEST_F(ComputerDriver, TheEndOfTheRaceFinishesEveryCarOnce) {
    const test::GameListener game;
    BaseCar& first = addCar(0, {400, 300}, 0, true);
    BaseCar& second = addCar(0, {400, 360}, 0);
    second.finished = true;
    first.setRankRacePosition(0);
    ASSERT_TRUE(first.pilotIcon->isVisible()) << "beside the car on the grid";
    // The scene may end a race that its own end has already ended.
    items().endRace();
    items().endRace();
    EXPECT_TRUE(items().raceEnded());
    EXPECT_TRUE(first.finished);
    frames(20);
    EXPECT_FALSE(first.pilotIcon->isVisible());

    frw::message::manager::getInstance()->onUpdate(kFrame);
    const auto finishesOf = [&](const BaseCar& car) {
        return std::ranges::count_if(
            game.received, [&](const test::GameListener::Message& message) {
                return message.id == GameMessage::CarFinished && message.pointers.size() == 1 &&
                       message.pointers[0] == &car;
            });
    };
    EXPECT_EQ(finishesOf(first), 1);
    EXPECT_EQ(finishesOf(second), 0);
}

}  // namespace
