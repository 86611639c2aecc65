#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frw/core/scene.h"
#include "frw/message/manager.h"
#include "game/data/game_data.h"
#include "game/data/messages.h"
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

    /// Sets up a race of the small track, without opponents.
    Race& startSmallRace();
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

    /// Shows the race in a scene, with the camera on that point of the world.
    void show(Point centre);

    GameItemsManager& items() { return *items_; }
    Race& race() { return *race_; }
    Track& track() { return *Track::getInstance(); }

private:
    void readGame();
    void endRace();

    Ref<Race> race_;
    Ref<GameItemsManager> items_;
    /// Holds the items manager's batch, to be drawn.
    Ref<frw::res::manager> spriteLayer_;
};

/// Takes the messages to the race scene, as they are delivered.
class GameListener : public frw::message::listener {
public:
    GameListener() { frw::message::manager::getInstance()->registerListener("GAME", this); }
    ~GameListener() { frw::message::manager::getInstance()->unRegisterListener(this); }

    void onMessage(unsigned id, frw::message::parameters* params) override {
        received.push_back({static_cast<GameMessage>(id), params->floats, params->pointers});
    }

    struct Message {
        GameMessage id;
        std::vector<float> floats;
        std::vector<void*> pointers;
    };
    std::vector<Message> received;
};

/// Little-endian bytes of 32-bit integers.
std::string int32s(std::initializer_list<int32_t> values);
/// A length-prefixed text.
std::string text32(std::string_view text);

/// The sections of a track file, each of which a test may spoil.
struct TrackBytes {
    std::string picture;
    std::string mask;
    std::string grid;
    std::string paths;
    std::string events;

    std::string joined() const { return picture + int32s({0}) + mask + grid + paths + events; }
};

/// A terrain mask of one value, packed.
std::string packedMask(uint8_t fill);
/// A path record, in half units.
std::string pathRecord(std::string_view key, std::initializer_list<Point> points, int value = 7);
std::string eventRecord(std::string_view key, int x, int y, int w, int h);
/// A count, then the records.
std::string records(std::initializer_list<std::string> each);

/// All road. Its root line is a square lap from the grid at (400, 400) up to (400, 200), right to
/// (600, 200), down to (600, 600), left to (200, 600) and up to (200, 400), and its racing lines
/// follow it. A bonus place lies at (400, 200), a bump at (600, 200).
TrackBytes smallTrack();
/// Into the writable directory, where a track is looked for after the archive of updates.
void writeTrack(const std::string& name, std::string_view bytes);

}  // namespace test
