#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/data/game_data.h"
#include "game/race/display/game_gui_precision.h"
#include "game/race/display/game_gui_time_attack.h"
#include "game/race/effects/fx.h"
#include "game/race/effects/stripe.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/items/malus.h"
#include "game/race/items/pickups.h"
#include "game/race/race_stage.h"
#include "game/race/track/track.h"

namespace test {
namespace {

class RaceLook : public RaceTest {};

// Saved with VEXORIA_SNAPSHOTS set, to be looked at.
TEST_F(RaceLook, ARaceInProgressFollowsThePlayer) {
    RaceProperties record = gameData().tracks.at(1);
    record.cars = {2, 3, 4, 5, 6};
    record.maxmalus = 2;
    RaceStage& race = stage();
    race.build(record, 0);
    race.breakAnEngineAfter(12);
    race.playersCar()->ai(race.race().track()->randomLine(), false);

    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Lights; }), 0);
    step(30 * 3);
    snapshot("race_start_lights");
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    step(30 * 2);
    snapshot("race_away");
    struct Whereabouts {
        Point at;
        float round;
    };
    const auto whereabouts = [&] {
        std::map<const BaseCar*, Whereabouts> each;
        for (const Ref<BaseCar>& car : race.items().cars())
            each[car.get()] = {car->position(), float(car->lapCounter) + car->progress};
        return each;
    };
    const auto away = whereabouts();
    step(30 * 14);
    snapshot("race_under_way");
    // Every car has driven on round the lap, the camera with the player's.
    for (const auto& [car, now] : whereabouts()) {
        EXPECT_GT(length(now.at - away.at(car).at), 500) << car->carProperties.name;
        EXPECT_GT(now.round, away.at(car).round + 0.1f) << car->carProperties.name;
    }
    const Point shown = onScreen(race.playersCar()->position());
    EXPECT_NEAR(shown.x, 320, 1);
    EXPECT_NEAR(shown.y, 480, 1);
    EXPECT_EQ(
        std::ranges::count_if(race.items().cars(), [](const auto& car) { return car->broken; }), 1);
    step(30 * 10);
    snapshot("race_later");
}

TEST_F(RaceLook, ItemsAndEffectsAroundThePlayer) {
    gameData().controlScheme = ControlScheme::Joystick;
    RaceStage& race = stage();
    race.build(raceRecord(RaceType::Race, "track02.vxpath", 2, 3), 0);
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    BaseCar& car = *race.playersCar();
    const Point at = car.position();
    const engine::Image bare = snapshot();
    GameItemsManager& items = race.items();
    const std::vector<Point> places{
        at + Point{-60, -120}, at + Point{-20, -120}, at + Point{20, -120},
        at + Point{60, -120},  at + Point{-50, 80},   at + Point{50, 80},
        at + Point{-60, -180}, at + Point{60, -180},  at + Point{90, -180}};
    items.place<BonusNitro>(places[0]);
    items.place<BonusTire>(places[1]);
    items.place<BonusSuperTire>(places[2]);
    items.place<BonusPoints>(places[3]);
    items.place<MalusOil>(places[4]);
    items.place<MalusWater>(places[5]);
    items.place<Gallina>(places[6]);
    Cone& flying = items.place<Cone>(places[7]);
    const Cone& standing = items.place<Cone>(places[8]);
    flying.beginContact(nullptr, nullptr);
    flying.hit = true;
    items.emit<fxSmoke>(at + Point{-10, 40}, 1);
    items.emit<fxDirty>(at + Point{10, 40}, 2);
    items.emit<fxNitro>(at + Point{0, 30}, 1);
    items.emit<fxCollide>(at + Point{-40, 0}, 1.5f);
    car.stripes.push_back(std::make_unique<StripeTyres>(&items, at, Point{0, -1}, -90));
    const float heading = car.heading;
    touchDown(toView({70, 430}), 2);
    touchMove(toView({100, 430}), 2);
    step(8);
    // Each is drawn where it was put: the player's car, and so the camera, has not moved.
    const engine::Image placed = snapshot("race_items");
    ASSERT_EQ(car.position(), at);
    for (const Point place : places)
        EXPECT_GT(differingPixels(bare, placed, engine::Rect::around(onScreen(place), {16, 16})),
                  30)
            << place;
    // The joystick held to the right turns the car that way, and the cone that was hit flies.
    EXPECT_EQ(race.player()->joystick()->position(), (Point{70, 430}));
    EXPECT_GT(car.heading, heading + 10);
    const Point flown = flying.position();
    EXPECT_GT(length(flown - places[7]), 5);
    step(40);
    snapshot("race_items_later");
    EXPECT_NE(flying.position(), flown);
    EXPECT_EQ(standing.position(), places[8]);
}

TEST_F(RaceLook, TheDisplaysOfConeAndTimedRaces) {
    RaceProperties record = gameData().tracks.at(2);
    ASSERT_EQ(record.type, RaceType::Precision);
    gameData().controlScheme = ControlScheme::Tilt;
    RaceStage& race = stage();
    race.build(record, 0);
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    auto* display = dynamic_cast<GameGuiPrecision*>(&race.display());
    ASSERT_NE(display, nullptr);
    const std::string started = display->clock().name();
    step(30);
    snapshot("race_cones");
    // The clock counts the time that is left down, against the hits that the race asks for.
    EXPECT_NE(display->clock().name(), started);
    EXPECT_EQ(display->clock().name().front(), '-');
    EXPECT_EQ(display->count().name(), "00");
    EXPECT_EQ(display->lap().name(), fmt::format("/{}", gameData().missionTarget));
}

/// How many pixels of that area of the picture are a bright red.
int redPixels(const engine::Image& picture, engine::Rect area) {
    int count = 0;
    for (int y = int(area.minY()); y < int(area.maxY()); ++y)
        for (int x = int(area.minX()); x < int(area.maxX()); ++x) {
            const engine::Rgba8 pixel = picture.at(x, y);
            count += pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
        }
    return count;
}

/// The translucent bar across the top of the screen, of a surface of 640 x 960.
constexpr engine::Rect kBar{{0, 0}, {640, 80}};

TEST_F(RaceLook, TheDisplayOfATimedRace) {
    const std::vector<RaceProperties>& races = gameData().tracks;
    const auto attack = std::ranges::find(races, RaceType::Attack, &RaceProperties::type);
    ASSERT_NE(attack, races.end()) << "the race list has no race against the clock";
    RaceProperties record = *attack;
    RaceStage& race = stage();
    race.build(record, 0);
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    EXPECT_EQ(redPixels(snapshot(), kBar), 0);
    static_cast<GameGuiTimeAttack&>(race.display()).setLapTime(21.5f);
    step(2);
    // A lap slower than the best shows its gap in red where the clock was.
    const engine::Image picture = snapshot("race_timed");
    EXPECT_GT(redPixels(picture, kBar), 500);
    EXPECT_FALSE(race.display().clock().isVisible());
}

TEST_F(RaceLook, TheLastLap) {
    // The display reads the kind of race from the player's current record.
    gameData().tracks.at(size_t(gameData().raceIndex())).type = RaceType::HeadToHead;
    RaceStage& race = stage();
    race.build(raceRecord(RaceType::HeadToHead, "track03.vxpath", 1, 2), 0);
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Racing; }), 0);
    const engine::Rect rightEnd{{480, 0}, {160, 80}};
    EXPECT_EQ(redPixels(snapshot(), rightEnd), 0);
    race.display().setLap(2);
    race.display().setRank(1);
    race.display().showFlag(true);
    // The banner, red and white, stands in the bar's right end in place of the lap count.
    EXPECT_GT(redPixels(snapshot(), rightEnd), 1000);
    // The yellow flag blinks below the clock, on the left, once a second: at its brightest it
    // is what a picture without it lacks.
    const engine::Rect belowTheClock{{0, 90}, {200, 170}};
    int flagPixels = 0;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        const engine::Image flagged = snapshot();
        race.display().showFlag(false);
        flagPixels = std::max(flagPixels, differingPixels(flagged, snapshot(), belowTheClock));
        race.display().showFlag(true);
    }
    EXPECT_GT(flagPixels, 1000);
    snapshot("race_last_lap");
    EXPECT_TRUE(race.display().lastLapBanner().isVisible());
    EXPECT_FALSE(race.display().lap().isVisible());
}

class TallRaceLook : public RaceTest {
protected:
    TallRaceLook() : RaceTest({1080, 1920}) {}
};

TEST_F(TallRaceLook, ARaceOnATallScreen) {
    RaceStage& race = stage();
    race.build(raceRecord(RaceType::Race, "track02.vxpath", 5, 3), 0);
    race.playersCar()->ai(race.race().track()->randomLine(), false);
    ASSERT_GT(framesUntil([&] { return race.state() == RaceStage::State::Lights; }), 0);
    step(30 * 3);
    snapshot("race_tall_start_lights");
    const Point waiting = race.playersCar()->position();
    step(30 * 12);
    snapshot("race_tall_under_way");
    const float ratio = 1080.0f / 320;
    const Point shown = onScreen(race.playersCar()->position());
    // The sweep set the car below the middle, to show more of the road ahead, and the camera
    // keeps it there, give or take the steps it rested at the world's edges.
    EXPECT_NEAR(shown.x, 160 * ratio, 12);
    EXPECT_NEAR(shown.y, (240 + (1920 - 1.5f * 1080) / 4) * ratio, 12);
    EXPECT_GT(length(race.playersCar()->position() - waiting), 150);
}

}  // namespace
}  // namespace test
