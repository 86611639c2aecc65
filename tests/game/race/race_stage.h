#pragma once

#include <memory>
#include <optional>

#include "frw/core/scene.h"
#include "frw/res/manager.h"
#include "game/data/race_properties.h"
#include "game/race/controls/player.h"
#include "game/race/display/car_camera.h"
#include "game/race/display/game_gui.h"
#include "game/race/display/semaforo.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "support/framework_test.h"

namespace test {

/// A scene that runs one race as the game's race scene does, from the camera's sweep to the
/// finish, without its panels and popups.
class RaceStage : public frw::core::scene {
public:
    enum class State { Sweeping, Lights, Racing, Over };

    RaceStage() : scene("Race stage") {}
    ~RaceStage() override;

    /// The race of that record, with the player in the car of that index. Without a track there is
    /// no car, no camera and no race to run.
    void build(const RaceProperties& record, int playersCar);
    /// An opponent's engine breaks after this much racing.
    void breakAnEngineAfter(float seconds) { engineBreak_ = seconds; }

    void update(float dt) override;

    State state() const { return state_; }
    bool timeUp() const { return timeUp_; }
    Race& race() const { return *race_; }
    GameItemsManager& items() const { return *items_; }
    GameGui& display() const { return *display_; }
    Player* player() const { return player_.get(); }
    BaseCar* playersCar() const { return car_; }
    const Semaforo* lights() const { return lights_.get(); }

protected:
    /// Long presses and swipes are not heard during a race.
    void initialize() override;

private:
    void updateBonus(float dt);
    void createMalus();
    /// Puts an item of a kind drawn by `create` on a free event of that key. False when none is.
    bool spawnOn(const char* key, int most, const std::function<void(Event&, Point)>& create);
    void step(float dt);
    void racing(float dt);
    void updateBrokenEngine(float dt);
    void finish();

    Owned<frw::res::manager> spriteLayer_;
    Owned<frw::res::manager> uiLayer_;
    Ref<Race> race_;
    Ref<GameItemsManager> items_;
    Owned<GameGui> display_;
    Owned<Player> player_;
    Owned<Semaforo> lights_;
    std::unique_ptr<CarCamera> camera_;
    BaseCar* car_ = nullptr;
    State state_ = State::Sweeping;
    float bonusTimer_ = 5;
    float engineBreak_ = 0;
    bool timeUp_ = false;
};

/// The game's package, its sheets and texts, and its data, on a running engine.
class RaceTest : public FrameworkTest {
protected:
    explicit RaceTest(Size surface = {640, 960});
    ~RaceTest() override;

    /// Runs from its first use on.
    RaceStage& stage();
    /// A new engine and framework, with no stage yet. The game's data stays.
    void restartRace(Size surface = {640, 960});
    /// A race of the game's list, or one of its own.
    static RaceProperties raceRecord(RaceType type, const char* file, int opponents, int laps);

    /// Steps until the condition holds, and answers how many frames that took; -1 for never.
    template <class Condition>
    int framesUntil(Condition condition, int most = 30 * 600) {
        for (int frames = 1; frames <= most; ++frames) {
            step();
            if (condition()) return frames;
        }
        return -1;
    }

    void writeCacheFile(const std::string& name, std::string_view bytes);

private:
    static void readGame();
};

}  // namespace test
