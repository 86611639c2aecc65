#include <gtest/gtest.h>

#include "frw/res/scroll.h"
#include "game/race/race_stage.h"

namespace test {
namespace {

class StartLights : public RaceTest {};

TEST_F(StartLights, GoOutAboutFiveAndAHalfSecondsAfterTheyCame) {
    const auto lights = make<Semaforo>();
    stage().push(lights.get());
    float seconds = 0;
    while (!lights->done() && seconds < 10) {
        lights->update(kFrame);
        seconds += kFrame;
    }
    // A lamp that starts another's fade lets that one count down in the same frame.
    EXPECT_NEAR(seconds, 5.45f, 0.1f);
    lights->update(kFrame);
    EXPECT_TRUE(lights->done());
}

TEST_F(StartLights, LongFramesSkipNoStep) {
    const auto lights = make<Semaforo>();
    int updates = 0;
    while (!lights->done() && updates < 100) {
        lights->update(1);
        ++updates;
    }
    // The lamps may all light in one long frame, but the dimming and the fade wait for the next.
    EXPECT_GE(updates, 3);
    EXPECT_TRUE(lights->done());
}

class Camera : public RaceTest {
protected:
    explicit Camera(Size surface = {640, 960}) : RaceTest(surface) {}

    /// The offset of the world, in pixels.
    static Point offset() { return -*frw::res::scroll::point(); }

    BaseCar& car() {
        RaceStage& race = stage();
        race.build(raceRecord(RaceType::Race, "track02.vxpath", 1, 2), 0);
        return *race.items().cars().front();
    }
};

TEST_F(Camera, KeepsTheCarInTheMiddleButNotPastTheWorldsEdge) {
    BaseCar& followed = car();
    followed.position(800, 800);
    CarCamera camera(&followed);
    // Two pixels a unit: the car stands at (160, 240) of the design space.
    EXPECT_EQ(offset(), (Point{(800 - 160) * 2, (800 - 240) * 2}));
    camera.update(kFrame);
    EXPECT_EQ(offset(), (Point{(800 - 160) * 2, (800 - 240) * 2})) << "standing still";

    // Towards the left edge, two units a frame: the offset stops at 0 and stays there until the
    // car is back in the middle of the screen.
    const auto driveTo = [&](float x) {
        const float step = x < followed.position().x ? -2 : 2;
        while (followed.position().x != x) {
            followed.position(followed.position().x + step, 800);
            camera.update(kFrame);
        }
        return offset().x;
    };
    EXPECT_EQ(driveTo(400), 480);
    EXPECT_EQ(driveTo(160), 0);
    EXPECT_EQ(driveTo(40), 0);
    EXPECT_EQ(driveTo(158), 0);
    // The step that brings the car back is taken whole, so the camera runs one step ahead.
    EXPECT_EQ(driveTo(200), 80 + 4);
    EXPECT_EQ(driveTo(1500), 2560) << "the right edge";
}

TEST_F(Camera, SweepsFromTheFirstCarToTheSecondInTwoSeconds) {
    BaseCar& first = car();
    BaseCar& second = *stage().playersCar();
    for (const bool apart : {true, false}) {
        if (!apart) second.position(first.position());
        CarCamera camera(&first, &second);
        int frames = 0;
        while (camera.isFollow() && frames < 200) {
            camera.update(kFrame);
            ++frames;
        }
        EXPECT_NEAR(frames, 60, 2) << apart;
        camera.update(kFrame);
        EXPECT_NEAR(offset().y, (second.position().y - 240) * 2, 1) << apart;
    }
}

class TallCamera : public Camera {
protected:
    TallCamera() : Camera({1080, 1920}) {}
};

TEST_F(TallCamera, SweepsWithTheFirstCarLowerOnATallScreen) {
    BaseCar& first = car();
    first.position(800, 800);
    CarCamera camera(&first, nullptr);
    const float ratio = 1080.0f / 320;
    const float shift = (1920 - 1.5f * 1080) / 4;
    EXPECT_NEAR(offset().y, ratio * 800 - ratio * (240 + shift), 0.5f);
}

}  // namespace
}  // namespace test
