/*
 * Shows how a race went against its target, by hits in the base popup and by best lap in the
 * derived one. Both are built hidden with provisional labels; show() then judges the result, sets
 * text and sound, and lets the menu popup appear. In time-attack mode the derived popup also
 * counts time in a callback before each update, and holds back its menu button until the
 * leaderboard's turn has passed. Restart and menu presses of either popup end in the same
 * onMessage().
 */
#include "game/screens/race/end_precision.h"

#include "frw/callback/manager.h"
#include "frw/platform/platform.h"
#include "frw/res/particle/emitterquad.h"
#include "frw/text/manager.h"
#include "frw/time/manager.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/controls/player.h"
#include "game/race/display/game_gui.h"

namespace {

enum ResultText : unsigned {
    kFinishTitle = 10,
    kTarget = 14,
    kHits = 15,
    kSuccess = 16,
    kFailure = 17,
    kBestLap = 20,
    kTimeUp = 21,
};

/// What a result without a player counts.
constexpr int kHitsWithoutPlayer = 9;
constexpr float kLeaderboardDelay = 2;
constexpr Rgb8 kGreen{0, 255, 0};

std::string line(ResultText caption, int number) {
    return frw::text::format("%s %d", frw::text::get(caption), number);
}

std::string line(ResultText caption, const std::string& text) {
    return frw::text::format("%s %s", frw::text::get(caption), text);
}

}  // namespace

EndPrecision::EndPrecision(Player* player)
    : menuPopup("End precision menu"),
      player_(player),
      buttons_(kPixelScale),
      registration_(listenerName(EndPrecisionMessage{}), *this) {
    push(buttons_.restart.get());
    push(buttons_.menu.get());

    target_ = pixelLabel(
        line(kTarget, gameData().missionTarget),
        {.in = this, .at = {160, 280}, .scale = 3.2f, .colour = kGreen, .stretched = true});
    // Only a starting value: show() reads the hits again once the race is over.
    count_ = pixelLabel(line(kHits, hits()),
                        {.in = this, .at = {160, 245}, .scale = 3.2f, .stretched = true});
    result_ = pixelLabel("", {.in = this, .at = {160, 205}, .stretched = true});
    result_->pathScale({4, 4.4f, 4}, 1, kLoop);

    // Made here but not pushed. Only celebrate() puts the cup into the popup, which is what
    // showsCup() tests.
    cup_ = pixelSprite("Ico_Gold", {.priority = kPriorityHigh, .stretched = true});
    background().centred = true;
    background().position(160, 240);
    hideAtOnce();
}

// Without a player or a car the count is 9, so a target of 9 or less then reads as reached.
int EndPrecision::hits() const {
    const BaseCar* car = player_ ? player_->car() : nullptr;
    return car ? car->itemHits : kHitsWithoutPlayer;
}

void EndPrecision::show(bool timeUp, float time, CallAction end) {
    const int count = hits();
    count_->text(line(kHits, count));
    // Reaching the target exactly is enough, but running out of time overrides it: with a target
    // of 8, 8 hits succeed, and the same 8 hits fail when timeUp is set.
    if (count >= gameData().missionTarget && !timeUp) {
        play(Sound::RaceWon);
        celebrate();
        result_->text(frw::text::get(kSuccess));
    } else {
        // Replaces the count written above, so a timeout shows no number of hits.
        if (timeUp) count_->text(frw::text::get(kTimeUp));
        result_->text(frw::text::get(kFailure));
        play(Sound::RaceLost);
    }
    menuPopup::show(time, std::move(end));
}

void EndPrecision::celebrate() {
    cup_->position(160, 130);
    push(cup_.get());
    frw::res::particle::emitterquad::create(this, "particles/starsGold.plist", {160, 120});
    // A repeated success still shows the cup and stars but leaves the recorded cup as it is.
    if (gameData().currentResult().bestCup == RaceCup::None)
        gameData().setCupRaceByIndex(RaceCup::Gold);
}

// Which of the two sounds show() started is not remembered, so both are stopped.
void EndPrecision::hide(float time, CallAction end, float delay) {
    stop(Sound::RaceWon);
    stop(Sound::RaceLost);
    menuPopup::hide(time, std::move(end), delay);
}

void EndPrecision::onMessage(unsigned id, frw::message::parameters* /*params*/) {
    switch (EndPrecisionMessage{id}) {
        case EndPrecisionMessage::Restart:
        case EndPrecisionMessage::Menu:
            buttons_.disable();
            return send(EndPrecisionMessage{id} == EndPrecisionMessage::Restart
                            ? GameMessage::Restart
                            : GameMessage::RaceOver);
        case EndPrecisionMessage::Share: postRaceToSocialNetwork(); return;
    }
}

// The base constructor has already filled both labels with hit counts; they are overwritten here
// with lap times.
EndTimeAttack::EndTimeAttack(Player* player) : EndPrecision(player) {
    count_->text(line(kBestLap, GameGui::convertFloatToTimeFormat(bestLap())));
    target_->text(line(kTarget, GameGui::convertFloatToTimeFormat(gameData().targetLapTime())));
}

float EndTimeAttack::bestLap() const {
    const BaseCar* car = player_ ? player_->car() : nullptr;
    return car ? car->bestLap : BaseCar::kNoLap;
}

// Goes straight to the menu popup's show() at the end, because the cone result's own show() would
// judge by hits and overwrite the labels.
void EndTimeAttack::show(float time, CallAction end) {
    const bool timeAttack = gameData().inTimeAttack();
    if (timeAttack) {
        beforeUpdate_ = {*this, {frw::callback::manager::BeforeUpdate()}};
        state_ = State::Waiting;
    }
    // A lap equal to the target succeeds: against 60, a lap of 60 wins and one of 60.5 does not.
    if (bestLap() > gameData().targetLapTime()) {
        // Missing the target in time-attack mode gets the neutral finish title, not the failure
        // text.
        result_->text(frw::text::get(timeAttack ? kFinishTitle : kFailure));
        play(Sound::RaceLost);
    } else {
        play(Sound::RaceWon);
        if (!timeAttack) celebrate();
        result_->text(frw::text::get(kSuccess));
    }
    menuPopup::show(time, std::move(end));
    // Done after the base show() so that this setting has the last word. onCallback() brings the
    // button back.
    if (timeAttack) buttons_.menu->visible(false);
}

void EndTimeAttack::onCallback(frw::callback::manager* /*channel*/) {
    // The subscription outlives the wait, so the state is what keeps later calls from opening the
    // leaderboard again.
    if (state_ != State::Waiting) return;
    timer_ += frw::time::manager::_dtime;
    // The sum must exceed 2: with steps of 0.5 the fourth call reaches 2.0 and still waits, and
    // the fifth goes on.
    if (timer_ <= kLeaderboardDelay) return;
    // A track that has no leaderboard has none to show.
    if (const std::string* board = gameData().currentLeaderboardId())
        frw::platform::SocialSystem_LeaderboardShowAlways(*board);
    // Reached with or without a leaderboard, so the menu button returns either way.
    state_ = State::Shown;
    buttons_.menu->visible(true);
    buttons_.menu->pathAlpha({0, 1}, 1);
}
