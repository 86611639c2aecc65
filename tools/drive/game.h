#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/base/geometry.h"

class Player;

namespace soundkit {
class Sound;
}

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
    /// The player chose time attack, not the arcade races.
    bool timeAttack = false;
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

/// One race's result, as the game keeps it.
struct KeptRace {
    bool gold = false;
    /// Any cup at all, counted from 0 for gold; absent for none.
    std::optional<int> cup;
    /// The menu has yet to show the cup won last.
    bool improved = false;
    /// A first gold cup whose rewards the menu has yet to count.
    bool firstGold = false;
    /// Seconds; the game's "no time" when no lap was driven.
    float bestTime = 0;
};

/// What the save keeps of the player's progress, in memory or in the plain save file.
struct KeptProgress {
    int goldCount = 0;
    /// Indexed like the game's table of results, whichever race list is loaded.
    std::vector<KeptRace> races;
    /// Per car, whether its unlock has been announced.
    std::vector<bool> announced;
};

/// The progress in memory; absent before the game data is made.
std::optional<KeptProgress> heldProgress();
/// The plain copy of the save in the store directory, which wins when the game reads its save.
struct SavedProgress {
    /// There is no such file, as in a home that cannot be written.
    bool missing = false;
    /// Absent when the file is missing or damaged.
    std::optional<KeptProgress> progress;
};
SavedProgress savedProgress();

/// The feats by which the checks work out an achievement's count.
enum class CountedFeat { FirstGold, UnlockClosed, ChickenHit, ConeHit, Other };

struct AchievementReading {
    int target = 0;
    CountedFeat feat = CountedFeat::Other;
    /// Held to the target, as the store holds it at its next frame.
    int count = 0;
};

/// Empty before the store is made.
std::vector<AchievementReading> readAchievements();

/// A cone or a chicken of the race that runs, in the menu or in a race scene.
struct HitItem {
    /// Tells items apart while they live.
    const void* item = nullptr;
    /// Some car has run it over; it stays so for the rest of its life.
    bool hit = false;
};

struct RaceItems {
    std::vector<HitItem> cones;
    std::vector<HitItem> chickens;
};
RaceItems readItems();

/// The menu's new car message is on its way out: the next frame without it closed it.
bool unlockClosing();

/// Where the three on-screen controls stand, in the editor's design units: left, right, pedal.
using ControlPoints = std::array<engine::Point, 3>;

/// The controls editor, while it runs.
struct EditorReading {
    int scheme = 0;
    ControlPoints layout{};
    /// The same three, where a finger finds them: in design units of the whole screen.
    ControlPoints onScreen{};
};
std::optional<EditorReading> readEditor();

/// The bytes of "controller.bin", empty when it is missing.
std::string controllerFile();
/// The layout of that scheme as "controller.bin" holds it: for each scheme, 20 unused bytes and
/// two floats for each point. Absent when the file is too short to hold it.
std::optional<ControlPoints> layoutInFile(const std::string& file, int scheme);

/// The on-screen controls of the race that runs, as the race read them from "controller.bin":
/// absent in a race without them, or with a scheme that has no layout of its own.
struct RaceControls {
    /// Tells races apart while they run.
    const void* player = nullptr;
    int scheme = 0;
    ControlPoints layout{};
};
std::optional<RaceControls> readRaceControls();

/// The race that the time-attack menu chose, while the game is in time attack.
struct AttackReading {
    int race = 0;
    float bestTime = 0;
    /// Its board at the online services; empty when it has none.
    std::string board;
};
std::optional<AttackReading> readAttack();

/// The player's score on that board of the desktop's online services, as their file keeps it.
std::optional<int> boardScore(const std::string& board, const std::string& player);
/// What the game reports for a lap of that many seconds.
int reportedLap(float seconds);

/// Reads the game as it is now.
GameReading readGame();

/// What a sound of the game is to someone listening to the mix.
enum class SoundRole {
    /// The music loops and the grid's jingle: what everything else is heard against.
    Music,
    /// The engine of the player's car, idling or running.
    PlayerEngine,
    /// The other cars' engines.
    Engines,
    /// What a car runs into or picks up: a cone, a chicken, a bump, a puddle, a bonus.
    Hit,
    /// The start lights.
    StartLight,
    /// Any other effect: the menus' keys, the crowd, the jingles of results and rewards.
    Effect,
};

struct GameSound {
    unsigned id = 0;
    /// Under the sounds' own folder, as "/Sfx/Game/Cones.ogg".
    std::string path;
    SoundRole role = SoundRole::Effect;
};

/// The sounds of the game's table that are loaded now, by what plays them.
std::map<const soundkit::Sound*, GameSound> loadedSounds();

/// The player's speed as a share of the car's top speed, while the player's car races.
std::optional<float> playerSpeedShare();

/// The controls of the player's car in the race that runs, if any: what the autopilot drives.
Player* racePlayer();

}  // namespace drive

/// The game's application: the one thing of the game that the program runs. The program defines
/// it, and the tests have a stand-in of their own.
std::unique_ptr<engine::Application> makeGameApplication();
