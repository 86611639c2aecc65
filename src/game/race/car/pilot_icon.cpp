// BaseCar: the driver's icon, beside the car on the grid and in the top three during the race.

#include "frw/res/scroll.h"
#include "game/race/car/base_car.h"

namespace {

constexpr int kRankedPlaces = 3;
constexpr float kRankingMargin = 8;
constexpr float kRankingGap = 12;
constexpr float kIconTime = 0.5f;
/// Beside the car, the icon overlaps its body by this much.
constexpr float kIconOverlap = 6;

/// The three rows are centred on the screen.
float rankingY(int place, Size icon) {
    return 240 + static_cast<float>(place - 1) * (icon.height * kPixelScale + kRankingGap);
}

}  // namespace

void BaseCar::loadPilotIcon() {
    pilotIcon =
        worldSprite(batch_, carProperties.iconPilot, {.priority = kPriorityHigh, .visible = false});
    pilotIcon->position(iconHidingPlace());
}

Point BaseCar::iconHidingPlace() const {
    const Size icon = frameSize(*pilotIcon);
    return {-icon.width * kPixelScale, rankingY(0, icon)};
}

void BaseCar::setRankRacePosition(int place) {
    if (!finished) takePlace(place);
}

void BaseCar::takePlace(int place) {
    racePosition = place;
    if (menuCar) return;
    if (lapStarted && !noPilotIcon) {
        if (std::exchange(shownPosition, place) != place) showIconInRanking(place);
    } else if (iconBeside_) {
        showIconBeside(place);
    }
}

void BaseCar::showIconInRanking(int place) {
    pilotIcon->visible(place < kRankedPlaces);
    if (place >= kRankedPlaces) return;
    const Size icon = frameSize(*pilotIcon);
    const Point row{icon.width * 0.5f * kPixelScale + kRankingMargin, rankingY(place, icon)};
    pilotIcon->pathScale({1, kPixelScale}, kIconTime);
    pilotIcon->pathPosition({pilotIcon->position(), row}, kIconTime);
}

void BaseCar::showIconBeside(int place) {
    const float aside = frameWidth() * kPixelScale - kIconOverlap;
    pilotIcon->visible(true);
    pilotIcon->position(worldPosition + Point{place % 2 == 0 ? aside : -aside, 0});
    // Started once: the grid hands out places every frame, and a restart would keep it lit.
    if (isPlayersCar() && !pilotIcon->isPathAlpha()) pilotIcon->pathAlpha({1, 0, 1}, 1, kLoop);
}

void BaseCar::hideIconPerson() {
    pilotIcon->stopAllActions();
    pilotIcon->pathAlpha({1, 0}, kIconTime, kOnce, CallAction(*this, &BaseCar::iconPersonHidden));
}

void BaseCar::iconPersonHidden() {
    frw::res::scroll::pop(pilotIcon.get());
    pilotIcon->visible(false);
    pilotIcon->position(iconHidingPlace());
    pilotIcon->scale(kPixelScale);
    pilotIcon->alpha(1);
    iconBeside_ = false;
}

void BaseCar::removeIconPerson() {
    pilotIcon->pop();
}
