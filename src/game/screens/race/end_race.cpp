/*
 * Presents the player's result in a band: a cup for a podium place, otherwise the place as text.
 * The constructor reads the place once and makes either the cup or the label, leaving the other
 * pointer null. show() fades and slides in the band and title, and the band's arrival starts a
 * chain: skinArrived() reveals the cup, then cupShowed() adds its stars.
 */
#include "game/screens/race/end_race.h"

#include "frw/res/particle/emitterquad.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"
#include "game/data/sounds.h"
#include "game/race/car/base_car.h"
#include "game/race/controls/player.h"
#include "game/race/modes/race.h"

namespace {

constexpr unsigned kFinishTitle = 10;
constexpr float kRow = 220;
constexpr Point kCupPlace{270, kRow};
constexpr Rgb8 kYellow{255, 255, 0};
/// Places beyond the tenth read as the tenth.
constexpr int kLastShownPlace = 10;

// Both tables are indexed by a place counted from 0, so only 0 to 2 are valid. The cup exists only
// for those.
constexpr const char* kCupFrames[] = {"Ico_Gold", "Ico_Silver", "Ico_Bronze"};
constexpr const char* kCupStars[] = {"particles/starsMenuGold.plist",
                                     "particles/starsMenuSilver.plist",
                                     "particles/starsMenuBronze.plist"};

// Counts from 0. A missing race, player or car gives 9, which is shown as the tenth place.
int playersPlace() {
    const Race* race = Race::getInstance();
    const Player* player = race ? race->player.get() : nullptr;
    const BaseCar* car = player ? player->car() : nullptr;
    return car ? car->getRankRacePosition() : kLastShownPlace - 1;
}

}  // namespace

EndRace::EndRace() : menuPopup("END RACE"), placeIndex_(playersPlace()) {
    title_ = pixelLabel(frw::text::get(kFinishTitle), {.stretched = true});
    // Index 1 in a head-to-head race is last of two, so it earns no cup and the losing sound.
    const bool lostDuel = placeIndex_ == 1 && gameData().currentRace().type == RaceType::HeadToHead;
    const bool onPodium = placeIndex_ >= 0 && placeIndex_ < 3 && !lostDuel;
    play(onPodium ? Sound::RaceWon : Sound::RaceLost);
    if (onPodium) {
        cup_ = pixelSprite(kCupFrames[placeIndex_], {.stretched = true});
    } else {
        place_ = pixelLabel("", {.scale = 3.2f, .colour = kYellow, .stretched = true});
        // Index 3 reads "4th" and index 11 is capped to "10th". The first three places need no
        // ending of their own here, except the "2nd" of a lost duel.
        place_->text(lostDuel ? "%dnd" : "%dth", std::min(placeIndex_ + 1, kLastShownPlace));
    }
    band_ =
        colourQuad("black band end race", {320, 50}, {.priority = kPriorityLow, .stretched = true});
    band_->alphaFactor = 0.5f;

    push(band_.get());
    if (cup_) push(cup_.get());
    push(title_.get());
    if (place_) push(place_.get());
    disableBackground();
    hideAtOnce();

    if (cup_) cup_->position(kCupPlace);
    if (place_) place_->position(kCupPlace);
    band_->position(160, kRow);
    title_->position(120, kRow);
}

void EndRace::show() {
    for (frw::res::element* member : {static_cast<frw::res::element*>(band_.get()),
                                      static_cast<frw::res::element*>(title_.get()),
                                      static_cast<frw::res::element*>(place_.get())}) {
        // The place label is null when there is a cup. The cup itself is not in this list, because
        // it waits for the band to arrive.
        if (!member) continue;
        member->visible(true);
        member->pathAlpha({0, 1}, 1);
    }
    band_->tweenPosition({100, kRow}, {160, kRow}, 1, kOnce,
                         CallAction(*this, &EndRace::skinArrived));
    title_->tweenPosition({100, kRow}, {120, kRow}, 1, kOnce, {}, /*bySin=*/false);
}

void EndRace::skinArrived() {
    // Without a cup the chain ends here, so cupShowed() never looks up stars for a place outside
    // the table.
    if (!cup_) return;
    cup_->visible(true);
    cup_->pathAlpha({0, 1}, 0.5f);
    // The cup shrinks from scale 8 to 4, and the stars start only when it has settled.
    cup_->pathScale({8, 4}, 0.5f, kOnce, CallAction(*this, &EndRace::cupShowed));
}

void EndRace::cupShowed() {
    frw::res::particle::emitterquad::create(this, kCupStars[placeIndex_], kCupPlace);
}
