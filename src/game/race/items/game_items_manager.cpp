#include "game/race/items/game_items_manager.h"

#include <algorithm>

#include "frw/math/random.h"
#include "game/data/game_data.h"
#include "game/race/effects/fx.h"
#include "game/race/track/track.h"

namespace {

constexpr double kTolerance = 1e-10;

/// Menu cars go last. Cars that are level keep their order, so that places do not flicker.
void sortDescending(std::vector<Ref<BaseCar>>& cars, auto key) {
    std::ranges::stable_sort(cars, [key](const Ref<BaseCar>& a, const Ref<BaseCar>& b) {
        return !a->menuCar && (b->menuCar || key(*a) > key(*b));
    });
}

/// Updates from the last to the first, and erases each element for which `update` answers true.
void updateBackwards(auto& list, auto update) {
    for (auto element = list.rbegin(); element != list.rend(); ++element)
        if (update(**element)) element->reset();
    std::erase_if(list, [](const auto& element) { return !element; });
}

bool drawsAnAttackRace() {
    const std::vector<RaceProperties>& races = gameData().tracks;
    if (races.empty()) return false;
    const int last = static_cast<int>(races.size()) - 1;
    return races[frw::math::random::Range(0, last)].type == RaceType::Attack;
}

}  // namespace

GameItemsManager::GameItemsManager(frw::res::manager* layer)
    : managerBatch("vexoria_game.png"), layer_(layer) {}

GameItemsManager::~GameItemsManager() {
    // Cars lay their wheel marks through the items' batch, so they go first.
    cars_.clear();
    items_.clear();
    effects_.clear();
}

void GameItemsManager::update(float dt) {
    for (const Ref<BaseCar>& car : cars_) car->update(dt);
    orderCars();
    updateBackwards(items_, [dt](Bonus& item) { return item.onUpdate(dt); });
    checkCollisions();
    updateBackwards(effects_, [dt](fx& effect) {
        effect.update(dt);
        return effect.done();
    });
    managerBatch::update(dt);
}

BaseCar* GameItemsManager::addCars(int index, int soundSlot) {
    const Track* track = Track::getInstance();
    if (gameData().cars.empty() || !track || track->loadFailed()) return nullptr;
    cars_.push_back(make<BaseCar>(this, layer_, this, gameData().car(index), soundSlot));
    return cars_.back().get();
}

void GameItemsManager::addFx(std::unique_ptr<fx> effect) {
    effects_.push_back(std::move(effect));
}

BaseCar* GameItemsManager::carPlayer() const {
    const auto found =
        std::find_if(cars_.rbegin(), cars_.rend(), [](auto& car) { return car->playerDriven; });
    return found == cars_.rend() ? nullptr : found->get();
}

Size GameItemsManager::sharedCarSize(Size offered) {
    if (!carSize_) carSize_ = offered;
    return *carSize_;
}

void GameItemsManager::orderCars() {
    if (!orderingOn) return;
    sortDescending(cars_, [](const BaseCar& car) { return car.distanceCovered(); });
    // A car keeps the place it finished in, and the others take their places in race order. That
    // gives every car a place of its own until a car passes one that has finished: on the line,
    // where the finish keeps the place from before the pass, or after it, as the progress of a
    // finished car is no longer followed.
    const std::vector<bool> finishedIn =
        placesHeld([](const BaseCar& car) { return car.finished; });
    bool shared = false;
    for (size_t place = 0; place < cars_.size(); ++place)
        shared = shared || (!cars_[place]->finished && finishedIn[place]);
    if (shared) {
        handOutFreePlaces();
    } else {
        for (int place = 0; const Ref<BaseCar>& car : cars_) car->setRankRacePosition(place++);
    }
    for (const Ref<BaseCar>& car : cars_)
        if (car->finished && !hasSettledPlace(*car)) settled_.push_back(car.get());
}

void GameItemsManager::handOutFreePlaces() {
    // Those that finished before this frame keep their places; the others, those that finished
    // on this frame included, take the places left, in race order.
    const std::vector<bool> held =
        placesHeld([this](const BaseCar& car) { return hasSettledPlace(car); });
    size_t place = 0;
    for (const Ref<BaseCar>& car : cars_) {
        if (hasSettledPlace(*car)) continue;
        while (place < held.size() && held[place]) ++place;
        if (car->finished)
            car->setFinishingPlace(static_cast<int>(place));
        else
            car->setRankRacePosition(static_cast<int>(place));
        ++place;
    }
}

std::vector<bool> GameItemsManager::placesHeld(
    const std::function<bool(const BaseCar&)>& by) const {
    std::vector<bool> held(cars_.size());
    for (const Ref<BaseCar>& car : cars_) {
        const auto place = static_cast<size_t>(car->racePosition);
        if (by(*car) && car->racePosition >= 0 && place < held.size()) held[place] = true;
    }
    return held;
}

bool GameItemsManager::hasSettledPlace(const BaseCar& car) const {
    return std::ranges::find(settled_, &car) != settled_.end();
}

void GameItemsManager::sortCarsBySpeed() {
    sortDescending(cars_, [](const BaseCar& car) {
        return car.aiDriven ? car.carProperties.acceleration * car.carProperties.speedmax : -1;
    });
}

void GameItemsManager::evaluatePositions() {
    if (evaluationCursor_ >= cars_.size()) {
        orderCars();
        evaluationCursor_ = 0;
        return;
    }
    BaseCar& car = *cars_[evaluationCursor_++];
    if (!car.menuCar && (car.lapStarted || drawsAnAttackRace())) Track::findPositionInTrack(&car);
}

void GameItemsManager::checkCollisions() {
    for (auto car = cars_.rbegin(); car != cars_.rend(); ++car) {
        if ((*car)->menuCar) continue;
        checkCollisionCar(car->get());
        checkCollisionBonus(car->get());
    }
}

void GameItemsManager::checkCollisionCar(BaseCar* car) {
    for (auto entry = cars_.rbegin(); entry != cars_.rend(); ++entry) {
        BaseCar& other = **entry;
        if (&other == car || other.menuCar) continue;
        if (distance(car->position(), other.position()) < other.frameWidth() * kPixelScale / 2)
            car->beginContact(&other, car);
    }
}

void GameItemsManager::checkCollisionBonus(BaseCar* car) {
    const Point centre = car->position();
    for (auto entry = items_.rbegin(); entry != items_.rend(); ++entry) {
        Bonus& item = **entry;
        if (!item.active) continue;
        const Point at = item.position();
        if (circle_intersects(centre.x, centre.y, car->frameWidth(), at.x, at.y,
                              item.frameWidth())) {
            item.beginContact(car, &item);
            car->beginContact(&item, car);
        }
    }
}

void GameItemsManager::endRace() {
    for (const Ref<BaseCar>& car : cars_) {
        car->hideIconPerson();
        car->forceEnd();
    }
    raceEnded_ = true;
}

bool circle_intersects(double x0, double y0, double r0, double x1, double y1, double r1) {
    const auto square = [](double value) { return value * value; };
    const double apart = square(x1 - x0) + square(y1 - y0);
    if (4 * apart <= kTolerance) return true;
    return apart >= square(r0 - r1) && apart <= square(r0 + r1);
}
