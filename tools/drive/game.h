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
    bool finished = false;
    /// Laps and the share of the lap since the line, as the race orders the cars.
    float distance = 0;
    /// Seconds into the lap that runs.
    float lapTime = 0;
    /// Cones or chickens run over.
    int hits = 0;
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
    /// The bonus game's state; absent outside it.
    std::optional<int> bonusState;
    /// Its arrow sweeps over the zone, where a tap wins.
    bool bonusOnZone = false;
};

/// Where the main menu stands, as far as a player choosing a race can tell.
enum class MenuView {
    /// No menu runs, or it is busy with something of no concern to the races.
    None,
    /// The title, with its play button.
    Main,
    Modes,
    Tracks,
    Cars,
    /// A new car's padlock spins away; a tap closes it once it has.
    Unlock,
    /// The chosen car cannot race; a tap closes the message.
    CarRefused,
};

/// One race of the arcade list, and what the player has won in it.
struct RaceEntry {
    std::string type;
    int laps = 0;
    int opponents = 0;
    /// Races that give the player a car of their own choosing; the others name theirs.
    std::optional<int> givenCar;
    /// Counted from 0.
    std::vector<int> barredCars;
    /// Open to the player, by a cup in the race before or by the configuration.
    bool unlocked = false;
    bool gold = false;
    /// The menu has yet to show the cup and count its points.
    bool rewardPending = false;
    /// Hits needed and seconds given in a cone or chicken race; the lap to beat in an attack.
    int hitsNeeded = 0;
    float timeLimit = 0;
    float targetLap = 0;
};

/// One car, as the cars menu rates it.
struct CarEntry {
    std::string name;
    int cups = 0;
    double speed = 0;
    double acceleration = 0;
    int tyres = 0;
};

/// The arcade mode's races and cars, and what the menu shows of them.
struct ArcadeReading {
    MenuView menu = MenuView::None;
    /// The race that the menu shows, counted from 0.
    int race = 0;
    int car = 0;
    int golds = 0;
    bool allCarsOpen = false;
    /// Cars that were open from the start or whose unlock has been announced.
    int offered = 0;
    std::vector<RaceEntry> races;
    std::vector<CarEntry> cars;
};

/// Reads the race list that the menu has loaded, the cars and the player's progress.
ArcadeReading readArcade();

/// Reads the game as it is now.
GameReading readGame();

/// The controls of the player's car in the race that runs, if any: what the autopilot drives.
Player* racePlayer();

}  // namespace drive

/// The game's application: the one thing of the game that the program runs. The program defines
/// it, and the tests have a stand-in of their own.
std::unique_ptr<engine::Application> makeGameApplication();
