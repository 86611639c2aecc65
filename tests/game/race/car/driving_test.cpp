/*
 * Drives one car frame by frame over a made-up track mask and compares speed, heading, drift and
 * position with values worked out by hand. The fixture replaces game data and car record with
 * round numbers and paves the whole mask with one kind of ground, so that a step depends only on
 * the pedal, the steering and the state left by the frame before. Further tests add a wall,
 * headings beyond a full turn, and the timers for water, nitro and spinning.
 */
#include <gtest/gtest.h>

#include "game/race/car/race_fixture.h"

namespace {

class Driving : public test::RaceFixture {
protected:
    /// A car with round numbers: top speed 3, and 0.1 gained or lost in a frame by the pedal.
    BaseCar& roundCar(uint8_t ground) {
        GameData& data = gameData();
        data.controlScheme = ControlScheme::Buttons;
        data.defaultSpeed = 2;
        data.additionSpeed = 1;
        data.defaultAcceleration = 3;
        data.grass = 1.2f;
        data.steer = 1;
        CarProperties& record = data.cars.at(0);
        record.speedmax = 5;
        record.acceleration = 5;
        record.power = 1;
        record.deacceleration = 6;
        record.speedrotation = 90;
        record.tire = 5;
        record.drift = 0.3f;

        startSmallRace();
        BaseCar& car = addCar(0, kStart, 0);
        auto mask = std::make_shared<TrackMask>();
        // The same ground everywhere makes the result independent of where the car stands.
        std::ranges::fill(mask->cells, ground);
        car.trackMask = mask;
        return car;
    }

    static constexpr Point kStart{400, 400};
};

constexpr uint8_t kRoad = 128;

TEST_F(Driving, EachFrameFollowsThePedalTheGroundAndTheSteering) {
    // The state expected after a frame. The movement is the total from the start, not that of the
    // single frame: speeds of 0.1, 0.2 and 0.3 give 0.2, 0.6 and 1.2.
    struct Step {
        float speed;
        float heading;
        float driftFactor;
        Point moved;
    };
    struct Case {
        const char* what;
        uint8_t ground;
        float speed;
        bool gas;
        bool left;
        bool right;
        float steer;
        std::vector<Step> steps;
    };
    // Worked out by hand: a frame's speed first, on the ground found by the frame before, then
    // the turn, then twice the speed along the direction between heading and drift.
    const Case cases[] = {
        {"accelerates from rest",
         kRoad,
         0,
         true,
         false,
         false,
         1,
         {{0.1f, 0, 0, {0.2f, 0}}, {0.2f, 0, 0, {0.6f, 0}}, {0.3f, 0, 0, {1.2f, 0}}}},
        {"is held at its top speed",
         kRoad,
         2.95f,
         true,
         false,
         false,
         1,
         {{3, 0, 0, {6, 0}}, {3, 0, 0, {12, 0}}}},
        {"slows off the road",
         TrackMask::kOffRoad,
         3,
         true,
         false,
         false,
         1,
         {{3, 0, 0, {6, 0}}, {2.9f, 0, 0, {11.8f, 0}}, {2.8f, 0, 0, {17.4f, 0}}}},
        {"coasts without gas",
         kRoad,
         1,
         false,
         false,
         false,
         1,
         {{0.9f, 0, 0, {1.8f, 0}}, {0.8f, 0, 0, {3.4f, 0}}}},
        {"turns twice as fast standing still",
         kRoad,
         0,
         false,
         true,
         false,
         0.5f,
         {{0, -3, 0.95f, {}}, {0, -6, 0.9f, {}}, {0, -9, 0.85f, {}}}},
        {"slides into a turn",
         kRoad,
         3,
         true,
         false,
         true,
         1,
         {{3, 3.1f, 0.95f, {5.99998f, 0.016225f}}, {3, 6.2f, 0.9f, {11.99963f, 0.081059f}}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        BaseCar& car = roundCar(row.ground);
        gameData().steer = row.steer;
        car.speed = row.speed;
        car.headingVector = {1, 0};
        car.gas = row.gas;
        // One call holds for the frames that follow: the standing car goes on turning, to -3, -6
        // and -9.
        if (row.left) car.left();
        if (row.right) car.right();
        for (const Step& step : row.steps) {
            frame();
            EXPECT_NEAR(car.speed, step.speed, 1e-4);
            EXPECT_NEAR(car.heading, step.heading, 1e-4);
            EXPECT_NEAR(car.driftFactor, step.driftFactor, 1e-4);
            EXPECT_NEAR(car.position().x, kStart.x + step.moved.x, 1e-3);
            EXPECT_NEAR(car.position().y, kStart.y + step.moved.y, 1e-3);
        }
    }
}

TEST_F(Driving, AWallStopsTheCarOnThatAxisAndBouncesItBack) {
    BaseCar& car = roundCar(kRoad);
    auto mask = std::make_shared<TrackMask>(*car.trackMask);
    // A wall from x = 420 on, just ahead of the nose.
    for (int y = 0; y < TrackMask::kSide; ++y)
        std::fill_n(mask->cells.begin() + y * TrackMask::kSide + 210, TrackMask::kSide - 210, 0);
    car.trackMask = mask;
    car.position(Point{420 - car.frameWidth() / 2, 400});
    car.setOrientation(45);
    car.speed = 3;
    car.gas = true;

    const Point before = car.position();
    frame();
    // It slides on down along the wall, and is pushed back from it.
    EXPECT_LT(car.position().x, before.x);
    // Unhindered, the car would move 6 units at 45 degrees, about 4.2 on each axis. More than 3
    // down shows that the wall stops only the movement across it.
    EXPECT_GT(car.position().y, before.y + 3);
    EXPECT_EQ(car.speed, 3);
    EXPECT_FALSE(items().effects().empty());
    frames(10);
    EXPECT_LT(car.position().x, before.x);
}

// One full turn at most is taken off or added in a frame: 725 becomes 365 and then 5. A heading of
// -10 is left as it is, so negative headings are valid.
TEST_F(Driving, AHeadingIsWrappedOnceAFrame) {
    for (auto [from, once, twice] :
         {std::tuple{361.0f, 1.0f, 1.0f}, {725.0f, 365.0f, 5.0f}, {-370.0f, -10.0f, -10.0f}}) {
        BaseCar& car = roundCar(kRoad);
        car.setOrientation(from);
        car.gas = false;
        frame();
        EXPECT_FLOAT_EQ(car.heading, once) << from;
        frame();
        EXPECT_FLOAT_EQ(car.heading, twice) << from;
    }
}

TEST_F(Driving, NitroWaterAndSpinsChangeThePace) {
    BaseCar& car = roundCar(kRoad);
    car.gas = true;
    car.speed = 3;
    // Water drag larger than the speed stops the car, yet nitro still adds its own.
    car.waterTimer = 1;
    gameData().waterEffect = 5;
    car.nitroTimer = 1;
    car.nitroExtra = 1;
    const Point before = car.position();
    frame();
    // The car's own speed of 3 less the drag of 5 counts as 0, not -2. The nitro's 1 is added
    // after that and doubled into 2 units; without the floor the car would move backwards.
    EXPECT_NEAR(car.position().x - before.x, 2 * 1, 1e-4);

    // While spinning on oil the steering does nothing.
    car.spinTimer = 1;
    car.left();
    const float heading = car.heading;
    frame();
    EXPECT_EQ(car.heading, heading);
}

}  // namespace
