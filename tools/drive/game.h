#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"

class Player;

namespace drive {

/// One car of the race that runs, in world units.
struct CarReading {
    float x = 0;
    float y = 0;
    float speed = 0;
    int laps = 0;
    /// 0 for the leader; absent before the first lap and in races without places.
    std::optional<int> place;
    bool player = false;
};

/// What a script can learn of the game itself. Everything else the drive knows of the engine and
/// the framework alone.
struct GameReading {
    /// The running scene's name in the game's scene table; empty before the first scene.
    std::string scene;
    /// The race scene's state; absent outside a race scene.
    std::optional<int> sceneState;
    int score = 0;
    int pendingScore = 0;
    int golds = 0;
    /// In race order, empty when no race runs.
    std::vector<CarReading> cars;
};

/// Reads the game as it is now.
GameReading readGame();

/// The controls of the player's car in the race that runs, if any: what the autopilot drives.
Player* racePlayer();

}  // namespace drive

/// The game's application: the one thing of the game that the program runs. The program defines
/// it, and the tests have a stand-in of their own.
std::unique_ptr<engine::Application> makeGameApplication();
