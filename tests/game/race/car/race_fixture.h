#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "game/race/track/track.h"
#include "support/framework_test.h"

namespace test {

/// The game's package, sheets and configuration, and a race that a test sets up.
class RaceFixture : public FrameworkTest {
protected:
    explicit RaceFixture(Size surface = {640, 960});
    ~RaceFixture() override;

    /// Sets up a plain race of the record on its track, with its opponents.
    Race& startRace(const RaceProperties& record);
    /// A record of that file, without opponents.
    static RaceProperties raceOn(const std::string& file, std::vector<int> opponents = {});
    /// Adds a car of that index to the race, let go at once, at that place and heading.
    BaseCar& addCar(int index, Point at, float heading, bool computer = false);

    /// Lets every car go, and the race order run, as the start lights do.
    void go();
    /// One race frame: the cars, the items and the race, with the frame time the director gives.
    void frame(float dt = kFrame);
    void frames(int count, float dt = kFrame);

    /// Replaces the engine, the framework and the game by new ones on another surface.
    void restart(Size surface);

    GameItemsManager& items() { return *items_; }
    Race& race() { return *race_; }
    Track& track() { return *Track::getInstance(); }

private:
    void readGame();
    void endRace();

    Ref<Race> race_;
    Ref<GameItemsManager> items_;
};

/// Little-endian bytes of 32-bit integers.
std::string int32s(std::initializer_list<int32_t> values);
/// A length-prefixed text.
std::string text32(std::string_view text);

}  // namespace test
