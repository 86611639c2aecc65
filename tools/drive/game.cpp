#include "drive/game.h"

#include "frw/core/director.h"
#include "frw/core/scene.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "game/screens/race/scene_game.h"

namespace drive {
namespace {

/// The race scene's state; none for any other scene.
std::optional<int> raceSceneState(const frw::core::scene* running) {
    const auto* race = dynamic_cast<const SceneGame*>(running);
    return race ? std::optional(static_cast<int>(race->state())) : std::nullopt;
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
                        .player = car->playerDriven});
    }
    return cars;
}

}  // namespace

GameReading readGame() {
    GameReading reading;
    if (const frw::core::director* director = frw::core::director::getInstance()) {
        reading.scene = director->runningSceneName();
        reading.sceneState = raceSceneState(director->runningScene());
    }
    if (const GameData* data = GameData::getInstance()) {
        reading.score = data->totalScore;
        reading.pendingScore = data->pendingScore;
        reading.golds = data->goldCount;
    }
    reading.cars = readCars();
    return reading;
}

Player* racePlayer() {
    const Race* race = Race::getInstance();
    return race ? race->player.get() : nullptr;
}

}  // namespace drive
