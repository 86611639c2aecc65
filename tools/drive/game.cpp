#include "drive/game.h"

#include <algorithm>
#include <cmath>

#include "frw/core/director.h"
#include "frw/core/scene.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "game/race/widgets/elements.h"
#include "game/screens/bonus/scene_bonus.h"
#include "game/screens/menu/scene_menu.h"
#include "game/screens/race/scene_game.h"

namespace drive {
namespace {

/// The race scene's state; none for any other scene.
std::optional<int> raceSceneState(const frw::core::scene* running) {
    const auto* race = dynamic_cast<const SceneGame*>(running);
    return race ? std::optional(static_cast<int>(race->state())) : std::nullopt;
}

std::optional<int> bonusState(const frw::core::scene* running) {
    const auto* bonus = dynamic_cast<const SceneBonus*>(running);
    return bonus ? std::optional(static_cast<int>(bonus->state())) : std::nullopt;
}

bool bonusOnZone(const frw::core::scene* running) {
    const auto* bonus = dynamic_cast<const SceneBonus*>(running);
    return bonus && bonus->state() == SceneBonus::State::Sweeping && bonus->arrowOnZone();
}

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

RaceEntry raceEntry(const RaceProperties& race, const RaceInfo& result, bool allOpen) {
    RaceEntry entry{.type = getStringType(race.type),
                    .laps = race.laps,
                    .opponents = race.opponentCount(),
                    .unlocked = result.unlocked || allOpen,
                    .gold = result.bestCup == RaceCup::Gold,
                    .rewardPending = result.rewardPending};
    for (const int barred : race.notavailable) entry.barredCars.push_back(carIndex(barred));
    if (race.type == RaceType::Attack) {
        if (const std::optional<TimeTrial> trial = race.timeTrial()) {
            entry.givenCar = carIndex(trial->carNumber);
            entry.targetLap = trial->targetLap;
        }
    } else if (isMission(race.type)) {
        if (const std::optional<Mission> mission = race.mission()) {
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
        if (car->menuCar) continue;
        const int place = car->getRankRacePosition();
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

}  // namespace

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
    }
    reading.cars = readCars();
    return reading;
}

ArcadeReading readArcade() {
    ArcadeReading reading;
    if (const frw::core::director* director = frw::core::director::getInstance())
        reading.menu = menuView(director->runningScene());
    GameData* data = GameData::getInstance();
    if (!data) return reading;
    reading.race = data->raceIndex();
    reading.car = data->currentCar;
    // As the menu counts them, but without storing the count, which the menu keeps itself.
    reading.golds =
        static_cast<int>(std::ranges::count(data->raceInfos, RaceCup::Gold, &RaceInfo::bestCup));
    reading.allCarsOpen = data->unlockCars;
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
        const bool announced = index < data->carUnlockShown.size() && data->carUnlockShown[index];
        if (car.cups <= 0 || announced) ++reading.offered;
    }
    return reading;
}

Player* racePlayer() {
    const Race* race = Race::getInstance();
    return race ? race->player.get() : nullptr;
}

}  // namespace drive
