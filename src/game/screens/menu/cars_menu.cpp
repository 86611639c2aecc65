/*
 * Runs the cars page of the menu. buildCarsMenu() must come first, since the other steps use the
 * panel it makes, with its parts at alpha 0; showCarsMenu() fades them in and hideCarsMenu() fades
 * them out. The chosen car lives in the shared game data: moveCar() changes it, and
 * menuCarsSetCarInfo() rebuilds the pictures that depend on it. playCar() either starts the race
 * or puts up a message and changes the menu state, which updateCarMessage() restores once the
 * message has closed.
 */
#include <fmt/core.h>

#include "frw/core/director.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"
#include "game/screens/menu/menu_panels.h"

namespace {

constexpr float kFade = 1;
constexpr float kPanelDelay = 0.4f;
constexpr int kGoldCaption = 18;
/// While the configuration unlocks every car.
constexpr int kAllGolds = 9999;
constexpr float kStarRows[] = {254, 279, 304};
/// Beside the rows of stars: speed, acceleration and grip.
constexpr int kStarCaptions[] = {40, 41, 42};

float delta() {
    return SceneMenu::track_cars_menu_delta;
}

int carsNeeded(const CarProperties& car) {
    return car.cups;
}

}  // namespace

// Entries may be null: the pilot, the car and the stars do not exist until menuCarsSetCarInfo()
// first runs. Callers must check each one. The counter is not in the list and is faded separately.
std::vector<frw::res::element*> SceneMenu::CarPanel::objects() const {
    std::vector<frw::res::element*> all{
        underSkin.get(),   skin.get(),  name.get(), pilot.get(), car.get(),  record.get(),
        goldCaption.get(), golds.get(), play.get(), next.get(),  prev.get(), back.get()};
    for (const auto& row : stars) all.push_back(row.get());
    for (const auto& caption : captions) all.push_back(caption.get());
    return all;
}

std::vector<frw::res::button*> SceneMenu::carButtons() const {
    return cars_->buttons();
}

void SceneMenu::buildCarsMenu() {
    cars_ = std::make_unique<CarPanel>();
    CarPanel& panel = *cars_;
    panel.popup = make<frw::res::menuPopup>("Menu Cars");
    panel.popup->disableBackground();
    frw::res::menuPopup* popup = panel.popup.get();

    panel.underSkin = pixelSprite(
        "CarsUnderSkin",
        {.in = popup, .at = {160, delta() + 165}, .priority = kPriorityLow - 1, .alpha = 0});
    panel.skin = pixelSprite(
        "Skin_Cars",
        {.in = popup, .at = {160, delta() + 225}, .priority = kPriorityLow, .alpha = 0});
    panel.name = pixelLabel("", {.in = popup, .at = {160, delta() + 210}, .alpha = 0});
    for (size_t row = 0; row < std::size(kStarCaptions); ++row)
        panel.captions[row] =
            pixelLabel(frw::text::get(kStarCaptions[row]), {.in = popup,
                                                            .at = {50, delta() + kStarRows[row]},
                                                            .scale = 2.4f,
                                                            .alpha = 0,
                                                            .align = Align::Left});
    panel.record = pixelSprite("Ico_Record", {.scale = 2.4f});
    // The factor 4 * 0.6 equals the 2.4 scale of the labels. A picture 10 wide counts as 24, so
    // the caption starts at 25 - 12 = 13.
    const float recordWidth = panel.record->size().width * 4 * 0.6f;
    const float captionY = delta() + 337;
    panel.goldCaption = pixelLabel("", {.in = popup,
                                        .at = {25 - recordWidth / 2, captionY},
                                        .scale = 2.4f,
                                        .alpha = 0,
                                        .align = Align::Left});
    // It gets no place yet, because that depends on the width of the caption, whose text is set in
    // showCarsMenu().
    panel.golds = pixelLabel("", {.in = popup,
                                  .scale = 2.4f,
                                  .colour = Rgb8{255, 255, 0},
                                  .alpha = 0,
                                  .align = Align::Left});

    panel.makeKeys();
}

void SceneMenu::showCarsMenu() {
    if (gameData().mode == GameMode::FreeRace) return;
    CarPanel& panel = *cars_;
    GameData& data = gameData();
    // This comes before the fade loop because it creates the pilot, car and star pictures, which
    // must be in the list to fade in with the rest.
    menuCarsSetCarInfo(data.currentCar);
    tracks_->popup->disable();
    // The panel takes no input until the fade of underSkin ends and menuCarsShowed() enables it.
    // With the delay that is 0.4 + 1 = 1.4 after this call.
    panel.popup->disable();
    for (frw::res::element* item : panel.objects()) {
        if (!item) continue;
        item->visible(true);
        const bool carriesEnd = item == panel.underSkin.get();
        item->pathAlpha({0, 1}, kFade, kOnce,
                        carriesEnd ? call(this, &SceneMenu::menuCarsShowed) : CallAction(),
                        kPanelDelay);
    }
    panel.goldCaption->text(frw::text::get(kGoldCaption));
    panel.golds->text(fmt::format("{}", data.goldCount));
    const float captionY = delta() + 337;
    // The caption must have its text by now, as its width places the number: a caption 30 wide
    // puts it 30 * 2.4 = 72 to the right of the caption's position.
    panel.golds->position(
        {panel.goldCaption->position().x + panel.goldCaption->size().width * 4 * 0.6f, captionY});
    counter_->position({296, captionY});
    // A fade-out left running by hideCarsMenu() would otherwise go on pulling the counter's alpha
    // down to 0.
    counter_->stopAllPaths();
    counter_->alpha(1);
    panel.play->showTooStrong(!data.currentRace().allowsCar(data.clampCarIndex(data.currentCar)));
}

void SceneMenu::menuCarsShowed() {
    cars_->popup->enable();
}

void SceneMenu::hideCarsMenu() {
    cars_->popup->disable();
    for (frw::res::element* item : cars_->objects())
        if (item) item->pathAlpha({1, 0}, kFade);
    // It starts from the present alpha, so a counter that is already partly faded does not flash
    // back to full.
    counter_->pathAlpha({counter_->alpha(), 0}, kFade);
}

void SceneMenu::menuCarsSetCarInfo(int index) {
    CarPanel& panel = *cars_;
    frw::res::menuPopup* popup = panel.popup.get();
    GameData& data = gameData();
    const int carIndex = std::max(index, 0);
    const CarProperties& car = data.car(carIndex);
    // On the open page the new pictures must show at once. In other states they start unseen, and
    // the fade in showCarsMenu() brings them up.
    const float alpha = state_ == MenuState::Cars ? 1.0f : 0.0f;

    panel.play->showTooStrong(false);
    panel.name->text(car.name);
    panel.name->scale(car.scalename * 3.2f);
    panel.pilot = pixelSprite(car.pilot, {.in = popup, .at = {100, delta() + 90}, .alpha = alpha});
    panel.car = pixelSprite(car.iconCar, {.in = popup, .alpha = alpha});
    const float pilotHalf = panel.pilot->size().height / 2 * 4;
    const float carHalf = panel.car->size().height / 2 * 4;
    // Lines up the lower edges whatever the picture heights, with the car's 20 below the pilot's.
    // With halves of 60 and 30 and no delta, the pilot ends at 90 + 60 = 150, and the car, centred
    // at 140, ends at 170.
    panel.car->position({240, pilotHalf + 110 - carHalf + delta()});
    // The casts drop fractions, since the number becomes part of a picture name: a speed of 3.7
    // gives Stars_3.
    const int ratings[] = {static_cast<int>(car.speedmax), static_cast<int>(car.acceleration),
                           car.tire};
    for (size_t row = 0; row < panel.stars.size(); ++row)
        panel.stars[row] =
            pixelSprite(fmt::format("Stars_{}", ratings[row]),
                        {.in = popup, .at = {236, delta() + kStarRows[row]}, .alpha = alpha});
    panel.play->showTooStrong(!data.currentRace().allowsCar(carIndex));

    bool locked = false;
    if (!data.unlockCars) locked = data.recountGolds() < carsNeeded(car);
    showLock(locked);
}

void SceneMenu::moveCar(int step) {
    GameData& data = gameData();
    // Never below 0, so that an empty list still gives std::clamp a valid range. With 12 cars the
    // last index is 11, and a step forward from there stays at 11.
    const int last = std::max(static_cast<int>(data.cars.size()) - 1, 0);
    data.currentCar = std::clamp(data.currentCar + step, 0, last);
    menuCarsSetCarInfo(data.currentCar);
}

void SceneMenu::updateCarsMenu() {
    const GameData& data = gameData();
    const int cars = static_cast<int>(data.cars.size());
    cars_->golds->text(fmt::format("{}", data.goldCount));
    // The index counts from 0 but is shown from 1: the first of 12 cars reads 01/12.
    counter_->text(fmt::format("{:02d}/{:02d}", data.currentCar + 1, cars));
    cars_->prev->visible(data.currentCar > 0);
    cars_->next->visible(data.currentCar + 1 < cars);
}

void SceneMenu::playCar() {
    GameData& data = gameData();
    if (data.currentCar < 0) data.currentCar = 0;
    const CarProperties& car = data.car(data.currentCar);
    const int golds = data.unlockCars ? kAllGolds : data.goldCount;
    // Having exactly the number needed is enough. This test precedes the race's own, so a car that
    // fails both gets the locked message.
    if (golds < carsNeeded(car)) {
        play(Sound::DriverLocked);
        return errorCarsMenu(carsNeeded(car));
    }
    // A time attack skips the race's limits on cars, but not the lock above.
    if (!data.inTimeAttack() && !data.currentRace().allowsCar(data.currentCar)) {
        play(Sound::DriverLocked);
        return notAvailableCarsMenu();
    }
    // Reached only when the race starts, so a refused car is not remembered as the last one.
    data.lastCar = data.currentCar;
    startRace(*cars_->popup);
}

void SceneMenu::errorCarsMenu(int goldsNeeded) {
    // The page's keys stay off while the message is up; updateCarMessage() turns them on again.
    enableAll(carButtons(), false);
    state_ = MenuState::CarLocked;
    carMessage_ = make<MessageCharacterNotAvailable>(goldsNeeded);
    push(carMessage_.get(), kCarMessageDepth);
}

void SceneMenu::notAvailableCarsMenu() {
    enableAll(carButtons(), false);
    state_ = MenuState::CarNotAllowed;
    carMessage_ = make<MessageCharacterNotAvailableForRace>(0);
    // This message has no icon to report the end of its fade, so it is opened to taps by hand,
    // even while it is still fading in.
    carMessage_->showed();
    push(carMessage_.get(), kCarMessageDepth);
}

void SceneMenu::updateCarMessage() {
    if (!carMessage_ || !carMessage_->isHidden()) return;
    // The message is destroyed here, after its callback has merely set the flag, and not from
    // inside that callback. Both kinds of refusal end this way, back in the Cars state.
    carMessage_.reset();
    enableAll(carButtons(), true);
    state_ = MenuState::Cars;
}
