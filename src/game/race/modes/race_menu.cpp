/*
 * Fills the menu's track with 4 to 10 computer cars drawn from the first 25 car records, without
 * their driver icons, and can add one more car for the camera.
 */
#include "game/race/modes/race_menu.h"

#include <algorithm>
#include <array>

#include "frw/math/random.h"
#include "frw/math/unic_random.h"
#include "game/data/game_data.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/track/track.h"

namespace {

constexpr size_t kCarsToChooseFrom = 25;
constexpr int kSmallestField = 4;
constexpr int kLargestField = 10;
constexpr float kStartStagger = 0.2f;

}  // namespace

void RaceMenu::initialize(GameItemsManager* items, const RaceProperties& record) {
    if (!loadTrack(items, record,
                   "virtual void RaceMenu::initialize(GameItemsManager*, const RaceProperties&)",
                   "file non trocato"))
        return;

    std::array<bool, kCarsToChooseFrom> used{};
    const auto choices = static_cast<int>(std::min(used.size(), gameData().cars.size()));
    // Zero when there are no car records, so the loop never dereferences the null that addOpponent
    // would return.
    const int field = choices > 0 ? frw::math::random::Range(kSmallestField, kLargestField) : 0;
    for (int slot = 0; slot < field; ++slot) {
        const int index = frw::math::UnicRandom::random(used.data(), choices);
        BaseCar& car = *addOpponent(index, slot + 1, static_cast<float>(slot) * kStartStagger);
        car.noPilotIcon = true;
        car.removeIconPerson();
        car.iconPersonHidden();
        putOnGrid(car, slot);
    }
    // The grid slots are already given out, so this reorders the list but moves no car.
    items->sortCarsBySpeed();
    loadMongolfiera();
    startOrientation(record.direction);
}

BaseCar* RaceMenu::addCameraCar() {
    BaseCar* car = hasTrack() ? addOpponent(0, /*soundSlot=*/-1, /*startDelay=*/0) : nullptr;
    if (!car) return nullptr;
    car->position(track()->rank(0));
    // As a menu car it sorts last and is left out of collisions, so it can share slot 0.
    car->setAsMenuCar();
    car->enable();
    return car;
}
