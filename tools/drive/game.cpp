/*
 * Turns the live objects of the running game, and the files it writes, into plain values that can
 * be kept and compared. The director, GameData and Race are looked up afresh on each call, and
 * where one is absent the reading is empty or keeps its defaults. Held and saved progress go
 * through the same conversion, so the two can be compared field by field. Items and the race's
 * player are also given by address, which serves to tell one from another between frames. Nothing
 * is remembered here from one call to the next.
 */
#include "drive/game.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/io/files.h"
#include "frw/core/director.h"
#include "frw/core/scene.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"
#include "frw/game/achievements.h"
#include "frw/res/placement.h"
#include "frw/snd/manager.h"
#include "game/data/achievement_table.h"
#include "game/data/game_data.h"
#include "game/data/save_format.h"
#include "game/data/sounds.h"
#include "game/race/car/base_car.h"
#include "game/race/controls/control_buttons.h"
#include "game/race/controls/player.h"
#include "game/race/items/cone.h"
#include "game/race/items/gallina.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "game/race/widgets/elements.h"
#include "game/screens/bonus/scene_bonus.h"
#include "game/screens/editor/scene_custom_control.h"
#include "game/screens/menu/scene_menu.h"
#include "game/screens/race/scene_game.h"
#include "host/services/online_services.h"
#include "host/services/store.h"

namespace drive {
namespace {

/// The race scene's state; none for any other scene.
std::optional<int> raceSceneState(const frw::core::scene* running) {
    // A dynamic_cast of a null pointer gives null, so having no running scene needs no test of its
    // own here or in the readers below.
    const auto* race = dynamic_cast<const SceneGame*>(running);
    return race ? std::optional(static_cast<int>(race->state())) : std::nullopt;
}

std::optional<int> bonusState(const frw::core::scene* running) {
    const auto* bonus = dynamic_cast<const SceneBonus*>(running);
    return bonus ? std::optional(static_cast<int>(bonus->state())) : std::nullopt;
}

bool bonusOnZone(const frw::core::scene* running) {
    const auto* bonus = dynamic_cast<const SceneBonus*>(running);
    // The arrow counts as on the zone only while it sweeps; in any other state the answer is
    // false, wherever the arrow is.
    return bonus && bonus->state() == SceneBonus::State::Sweeping && bonus->arrowOnZone();
}

// Several states of the menu fold into one view: the three stages of the unlock message, and the
// two reasons for refusing a car. None stands both for another scene and for a menu state not
// listed.
MenuView menuView(const frw::core::scene* running) {
    const auto* menu = dynamic_cast<const SceneMenu*>(running);
    if (!menu) return MenuView::None;
    switch (menu->state()) {
        case MenuState::Main: return MenuView::Main;
        case MenuState::Modes: return MenuView::Modes;
        case MenuState::Tracks: return MenuView::Tracks;
        case MenuState::Cars: return MenuView::Cars;
        case MenuState::UnlockEntering:
        case MenuState::UnlockShown:
        case MenuState::UnlockLeaving: return MenuView::Unlock;
        case MenuState::CarLocked:
        case MenuState::CarNotAllowed: return MenuView::CarRefused;
        default: return MenuView::None;
    }
}

// Combines the fixed properties of a race with the player's result in it. `allOpen` opens the race
// without touching the stored result.
RaceEntry raceEntry(const RaceProperties& race, const RaceInfo& result, bool allOpen) {
    RaceEntry entry{.type = getStringType(race.type),
                    .laps = race.laps,
                    .opponents = race.opponentCount(),
                    .unlocked = result.unlocked || allOpen,
                    .gold = result.bestCup == RaceCup::Gold,
                    .rewardPending = result.rewardPending};
    // Race data names cars by number, while the reading uses indexes, so each number goes through
    // carIndex().
    for (const int barred : race.notavailable) entry.barredCars.push_back(carIndex(barred));
    // A race that is neither a time attack nor a mission keeps the defaults for the given car, the
    // target lap, the hits and the time limit.
    if (race.type == RaceType::Attack) {
        if (const std::optional<TimeTrial> trial = race.timeTrial()) {
            entry.givenCar = carIndex(trial->carNumber);
            entry.targetLap = trial->targetLap;
        }
    } else if (isMission(race.type)) {
        if (const std::optional<Mission> mission = race.mission()) {
            // A mission need not prescribe a car; givenCar then stays unset.
            if (mission->carNumber) entry.givenCar = carIndex(*mission->carNumber);
            entry.hitsNeeded = mission->hitsNeeded;
            entry.timeLimit = mission->timeLimit;
        }
    }
    return entry;
}

std::vector<CarReading> readCars() {
    const Race* race = Race::getInstance();
    const GameItemsManager* items = race ? race->items() : nullptr;
    if (!items) return {};
    std::vector<CarReading> cars;
    for (const Ref<BaseCar>& car : items->cars()) {
        // Cars flagged as menu cars are left out, so an index in the result need not match one in
        // the items manager's list.
        if (car->menuCar) continue;
        const int place = car->getRankRacePosition();
        // Laps and progress add up to one distance: lapCounter 2 with progress 0.25 gives 2.25.
        // The kNoPlace marker becomes an empty place, so that it can't be taken for a rank.
        cars.push_back({.x = car->worldPosition.x,
                        .y = car->worldPosition.y,
                        .speed = car->speed,
                        .laps = car->getLaps(),
                        .place = place == BaseCar::kNoPlace ? std::nullopt : std::optional(place),
                        .player = car->playerDriven,
                        .finished = car->finished,
                        .distance = static_cast<float>(car->lapCounter) + car->progress,
                        .lapTime = car->lapTime,
                        .hits = car->itemHits});
    }
    return cars;
}

// A file that can't be opened gives an empty string, just as an empty file does; a caller who must
// tell them apart has to test for the file first. Binary mode keeps the bytes unaltered on every
// platform.
std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Serves both the live game data and a decoded save. goldCount is copied and not recounted, which
// lets Checks::cups compare it with the races.
KeptProgress keptProgress(const Progress& progress) {
    KeptProgress kept{.goldCount = progress.goldCount};
    for (const RaceInfo& race : progress.raceInfos) {
        // Only values from Gold up to, but not including, None are cups. Anything else gives an
        // empty cup, which protects code that uses the number as an index.
        const bool cup = race.bestCup >= RaceCup::Gold && race.bestCup < RaceCup::None;
        kept.races.push_back(
            {.gold = race.bestCup == RaceCup::Gold,
             .cup = cup ? std::optional(static_cast<int>(race.bestCup)) : std::nullopt,
             .improved = race.improved,
             .firstGold = race.firstGold,
             .bestTime = race.bestTime});
    }
    kept.announced.assign(progress.carUnlockShown.begin(), progress.carUnlockShown.end());
    return kept;
}

// Feats that the checks do not follow all become Other, and Checks::achievements skips those rows.
CountedFeat countedFeat(Feat feat) {
    switch (feat) {
        case Feat::FirstGoldCup: return CountedFeat::FirstGold;
        case Feat::CarUnlockSeen: return CountedFeat::UnlockClosed;
        case Feat::ChickenHit: return CountedFeat::ChickenHit;
        case Feat::ConeHit: return CountedFeat::ConeHit;
        default: return CountedFeat::Other;
    }
}

// The order left, right, pedal is shared by layoutInFile, readRaceControls and the text of the
// findings; changing it in one place would compare the wrong points.
ControlPoints controlPoints(const SceneCustomControl::Position& layout) {
    return {layout.left, layout.right, layout.pedal};
}

}  // namespace

// The scene and the game data are read independently, so either part can be filled while the other
// keeps its defaults.
GameReading readGame() {
    GameReading reading;
    if (const frw::core::director* director = frw::core::director::getInstance()) {
        reading.scene = director->runningSceneName();
        reading.sceneState = raceSceneState(director->runningScene());
        reading.bonusState = bonusState(director->runningScene());
        reading.bonusOnZone = bonusOnZone(director->runningScene());
    }
    if (const GameData* data = GameData::getInstance()) {
        reading.score = data->totalScore;
        reading.pendingScore = data->pendingScore;
        reading.golds = data->goldCount;
        reading.timeAttack = data->inTimeAttack();
    }
    reading.cars = readCars();
    return reading;
}

ArcadeReading readArcade() {
    ArcadeReading reading;
    if (const frw::core::director* director = frw::core::director::getInstance())
        reading.menu = menuView(director->runningScene());
    GameData* data = GameData::getInstance();
    // Without game data the menu view is still returned, with the rest at its defaults.
    if (!data) return reading;
    reading.race = data->raceIndex();
    reading.car = data->currentCar;
    // As the menu counts them, but without storing the count, which the menu keeps itself.
    reading.golds =
        static_cast<int>(std::ranges::count(data->raceInfos, RaceCup::Gold, &RaceInfo::bestCup));
    reading.allCarsOpen = data->unlockCars;
    // Stops at the shorter of the two lists, as each entry needs both a track and its result.
    for (size_t index = 0; index < data->tracks.size() && index < data->raceInfos.size(); ++index)
        reading.races.push_back(
            raceEntry(data->tracks[index], data->raceInfos[index], data->unlockTracks));
    for (size_t index = 0; index < data->cars.size(); ++index) {
        const CarProperties& car = data->cars[index];
        reading.cars.push_back({.name = car.name,
                                .cups = car.cups,
                                .speed = car.speedmax * car.power,
                                .acceleration = car.acceleration * car.power,
                                .tyres = car.tire});
        // A flag beyond the end of carUnlockShown counts as not announced.
        const bool announced = index < data->carUnlockShown.size() && data->carUnlockShown[index];
        // Cars that need no cups are on offer from the start. With needs of 0, 0, 3 and 6 cups and
        // only the third car announced, `offered` is 3.
        if (car.cups <= 0 || announced) ++reading.offered;
    }
    return reading;
}

namespace {

// The order of the tests matters: the player's voices lie inside the ranges of all engines, so
// they must be recognised first.
SoundRole roleOf(unsigned id, frw::snd::type kind) {
    // The range excludes its end: a first id of 10 and a count of 4 take in 10 to 13.
    const auto among = [id](Sound first, int count) {
        return id >= static_cast<unsigned>(soundId(first)) &&
               id < static_cast<unsigned>(soundId(first) + count);
    };
    // The player's car always has the first of the engines' voices.
    if (among(Sound::Engine, 1) || among(Sound::EngineIdle, 1)) return SoundRole::PlayerEngine;
    if (among(Sound::Engine, kEngineSlots) || among(Sound::EngineIdle, kEngineSlots))
        return SoundRole::Engines;
    // Music is told by its kind, before the ids of single sounds are looked at.
    if (kind == frw::snd::type::Music) return SoundRole::Music;
    switch (static_cast<Sound>(id)) {
        case Sound::ConeHit:
        case Sound::ChickenHit:
        case Sound::Bump:
        case Sound::Water:
        case Sound::Oil:
        case Sound::BonusNitro:
        case Sound::BonusPoints:
        case Sound::BonusTyre: return SoundRole::Hit;
        case Sound::FirstLight:
        case Sound::NextLight:
        case Sound::StartTone: return SoundRole::StartLight;
        default: return SoundRole::Effect;
    }
}

}  // namespace

// Maps each kit sound back to the game's id, path and role. The sound manager must exist before
// this is called.
std::map<const soundkit::Sound*, GameSound> loadedSounds() {
    std::map<const soundkit::Sound*, GameSound> sounds;
    frw::snd::manager& manager = *frw::snd::manager::getInstance();
    // BonusSuccess bounds the search and is itself included, so a sound with a higher id would not
    // be listed. Ids with no set, or whose set has no kit sound, are passed over.
    for (unsigned id = 0; id <= static_cast<unsigned>(soundId(Sound::BonusSuccess)); ++id)
        if (const frw::snd::soundset* set = manager.find(id); set && set->kitSound())
            sounds[set->kitSound()] = {
                .id = id, .path = set->path(), .role = roleOf(id, set->kind())};
    return sounds;
}

std::optional<float> playerSpeedShare() {
    const Race* race = Race::getInstance();
    const GameItemsManager* items = race ? race->items() : nullptr;
    if (!items) return std::nullopt;
    // The first car driven by the player decides. The test of maxSpeed avoids a division by zero;
    // a speed of 30 with a maximum of 120 gives 0.25, and the share is not clamped.
    for (const Ref<BaseCar>& car : items->cars())
        if (car->playerDriven && !car->menuCar && car->maxSpeed > 0)
            return car->speed / car->maxSpeed;
    return std::nullopt;
}

// The pointer is borrowed from the race, so it must not be deleted or used after the race has let
// its player go.
Player* racePlayer() {
    const Race* race = Race::getInstance();
    return race ? race->player.get() : nullptr;
}

}  // namespace drive

namespace drive {

std::optional<KeptProgress> heldProgress() {
    const GameData* data = GameData::getInstance();
    // Returns a copy, which stays as it was when the game's own progress moves on.
    return data ? std::optional(keptProgress(*data)) : std::nullopt;
}

// There are three outcomes: `missing` set when no file exists, neither field set when the file is
// too short or can't be decoded, and `progress` set when it was read.
SavedProgress savedProgress() {
    const std::string path = frw::file::manager::getStorePath() + "/gamedata2.bin";
    if (!std::filesystem::exists(path)) return {.missing = true};
    const std::string bytes = fileBytes(path);
    Tuning tuning;
    Progress progress;
    // The size is tested first, so decodeSave never gets fewer than kSaveSize bytes. The tuning is
    // decoded along with the progress but is not used here.
    if (bytes.size() < kSaveSize || !decodeSave(bytes, tuning, progress)) return {};
    return {.progress = keptProgress(progress)};
}

std::vector<AchievementReading> readAchievements() {
    const frw::game::achievements* store = frw::game::achievements::getInstance();
    if (!store) return {};
    std::vector<AchievementReading> rows;
    // Bounded by the table and by the store, so a row always has both a target and a count. Row
    // numbers are those of the table.
    for (int row = 0; row < kAchievementCount && row < store->count(); ++row) {
        const AchievementRow& kind = kAchievementRows[size_t(row)];
        // The count is held to its target, as the expected count in the checks is: progress of 12
        // towards 10 reads as 10.
        rows.push_back({.target = kind.target,
                        .feat = countedFeat(kind.countedBy),
                        .count = std::min(static_cast<int>(store->progress(row)), kind.target)});
    }
    return rows;
}

RaceItems readItems() {
    const Race* race = Race::getInstance();
    const GameItemsManager* items = race ? race->items() : nullptr;
    if (!items) return {};
    RaceItems found;
    // Only cones and chickens are reported; other bonuses are passed over.
    for (const Ref<Bonus>& item : items->bonuses()) {
        if (const auto* cone = dynamic_cast<const Cone*>(item.get()))
            found.cones.push_back({cone, cone->hit});
        else if (const auto* chicken = dynamic_cast<const Gallina*>(item.get()))
            found.chickens.push_back({chicken, chicken->hit});
    }
    return found;
}

// False also when the menu is not the running scene, so the end of the closing can't be told from
// leaving the menu by this answer alone.
bool unlockClosing() {
    const frw::core::director* director = frw::core::director::getInstance();
    const auto* menu =
        director ? dynamic_cast<const SceneMenu*>(director->runningScene()) : nullptr;
    return menu && menu->state() == MenuState::UnlockLeaving;
}

std::optional<EditorReading> readEditor() {
    frw::core::director* director = frw::core::director::getInstance();
    auto* editor = director ? dynamic_cast<SceneCustomControl*>(director->runningScene()) : nullptr;
    const GameData* data = GameData::getInstance();
    // Both are needed: the layout comes from the editor, but the scheme it belongs to comes from
    // the game data.
    if (!editor || !data) return std::nullopt;
    EditorReading reading{.scheme = static_cast<int>(data->controlScheme),
                          .layout = controlPoints(editor->layout())};
    // The editor stretches its design space over the whole screen, whose design units are as
    // wide as its own.
    const float unit =
        frw::res::placement::screenPixels().width / frw::dsp::screen::kDesignSize.width;
    for (size_t index = 0; index < reading.layout.size(); ++index)
        reading.onScreen[index] = frw::res::placement::stretched(reading.layout[index]) / unit;
    return reading;
}

// Lies under the writeable path, whereas the save is under the store path. An absent file reads as
// no bytes, so the first save shows up as a change.
std::string controllerFile() {
    return fileBytes(frw::file::manager::getWriteablePath() + "/controller.bin");
}

// The file is read as one block per scheme, in order from scheme 0. With 4-byte floats a point
// takes 20 + 8 = 28 bytes and a layout 84, so scheme 2 starts at byte 168 and needs a file of at
// least 252 bytes.
std::optional<ControlPoints> layoutInFile(const std::string& file, int scheme) {
    constexpr size_t kUnused = 20;
    constexpr size_t kPointBytes = kUnused + 2 * sizeof(float);
    constexpr size_t kLayoutBytes = 3 * kPointBytes;
    const size_t start = size_t(scheme) * kLayoutBytes;
    // A negative scheme makes `start` wrap to a huge value, so it is refused here before `start`
    // is used.
    if (scheme < 0 || file.size() < start + kLayoutBytes) return std::nullopt;
    ControlPoints layout;
    for (size_t point = 0; point < layout.size(); ++point) {
        const char* at = file.data() + start + point * kPointBytes + kUnused;
        // Copied bytewise because a position in the string need not be aligned for a float. The
        // values are taken in the machine's own byte order.
        std::memcpy(&layout[point].x, at, sizeof(float));
        std::memcpy(&layout[point].y, at + sizeof(float), sizeof(float));
    }
    return layout;
}

std::optional<RaceControls> readRaceControls() {
    const Player* player = racePlayer();
    // Schemes that don't steer by buttons have no layout to compare, and count as no controls at
    // all.
    if (!player || !steersByButtons(player->scheme())) return std::nullopt;
    const ControlButton* left = player->leftButton();
    const ControlButton* right = player->rightButton();
    const ControlButton* pedal = player->pedalButton();
    // A layout is reported only when all three buttons exist, so a partly built set is never
    // compared.
    if (!left || !right || !pedal) return std::nullopt;
    return RaceControls{.player = player,
                        .scheme = static_cast<int>(player->scheme()),
                        .layout = {left->position(), right->position(), pedal->position()}};
}

std::optional<AttackReading> readAttack() {
    GameData* data = GameData::getInstance();
    // Tested before the current result and board are asked for, so those calls are made only in a
    // time attack with tracks loaded.
    if (!data || !data->inTimeAttack() || data->tracks.empty()) return std::nullopt;
    const std::string* board = data->currentLeaderboardId();
    // A race without a leaderboard gets an empty board name, which followAttack takes as nothing
    // to report.
    return AttackReading{.race = data->raceIndex(),
                         .bestTime = data->currentResult().bestTime,
                         .board = board ? *board : std::string()};
}

// Reads the boards file anew on each call, so the answer is what has been stored by then. Names
// must match exactly, and the first entry of the player is the one returned.
std::optional<int> boardScore(const std::string& board, const std::string& player) {
    const host::services::Store store = host::services::Store::read(host::services::boardsFile());
    const auto found = store.boards.find(board);
    if (found == store.boards.end()) return std::nullopt;
    for (const host::services::Board::Entry& entry : found->second.entries())
        if (entry.player == player) return entry.score;
    return std::nullopt;
}

// The cast drops the fraction and does not round: 31.2509 s becomes 31250 ms. Rounding up here
// would let a score one millisecond slower pass in Checks::boards.
int reportedLap(float seconds) {
    return static_cast<int>(seconds * 1000);
}

}  // namespace drive
