// SceneGame: the frame, the race's states, and what the messages and channels ask for.

#include "game/screens/race/scene_game.h"

#include <algorithm>

#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/game/achievements.h"
#include "frw/math/random.h"
#include "frw/message/manager.h"
#include "frw/res/scroll.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/controls/player.h"
#include "game/race/display/car_camera.h"
#include "game/race/display/game_gui_precision.h"
#include "game/race/display/game_gui_time_attack.h"
#include "game/race/display/semaforo.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "game/screens/race/end_arrived_grid.h"
#include "game/screens/race/end_precision.h"
#include "game/screens/race/end_race.h"
#include "game/screens/race/game_pause.h"
#include "game/screens/race/pre_gara.h"
#include "game/screens/race/race_sounds.h"
#include "game/screens/race/returned_from_race.h"

using Channel = frw::callback::manager;
using Transition = frw::core::director::TransitionType;

namespace {

constexpr float kBriefingDelay = 1;
constexpr float kCupTime = 5;
constexpr float kResumeTime = 1;
constexpr float kPopupFade = 1;

frw::core::director& director() {
    return *frw::core::director::getInstance();
}

// The default case draws a tune by number, so the ids from RaceMusic1 to RaceMusic5 must stay
// consecutive, with no other sound between them.
Sound raceMusic(RaceType type) {
    switch (type) {
        case RaceType::Attack: return Sound::TimeAttackMusic;
        case RaceType::Precision: return Sound::ConeMusic;
        case RaceType::Chicken: return Sound::ChickenMusic;
        default:
            return Sound{
                frw::math::random::Range(soundId(Sound::RaceMusic1), soundId(Sound::RaceMusic5))};
    }
}

}  // namespace

const RaceProperties& SceneGame::record() {
    return Race::currentProperties();
}

// Three modes, tested in order: halted runs only the pause popup, resuming runs the popup and a
// countdown, and otherwise the whole race moves by dt. Nothing runs before the scene is built,
// since the members used below start out null.
void SceneGame::update(float dt) {
    if (!built_) return;
    // A pause within the resume's second holds that countdown too, so that the race cannot wake
    // under the popup.
    if (halted_) {
        pause_->update(dt);
        return;
    }
    if (state_ == State::Resuming) {
        pause_->update(dt);
        resumeTimer_ -= dt;
        // Until the second has run out only the popup is updated, so it can fade while the race
        // stands still. Enabling the display undoes the disable in pause().
        if (resumeTimer_ < 0) {
            display_->enable();
            state_ = savedState_;
            resumeTimer_ = 0;
        }
        return;
    }
    player_->driveCar();
    updateBonus(dt);
    updateLayers(dt);
    updateChickenSound(dt);
    stepState(dt);
}

// Updates what can be on screen in more than one state. The four popups may be absent, hence the
// null test; the mission and attack results and the bonus warning are updated by stepState.
void SceneGame::updateLayers(float dt) {
    spriteLayer_->update(dt);
    uiLayer_->update(dt);
    display_->update(dt);
    race_->update(dt);
    for (frw::res::manager* layer : {static_cast<frw::res::manager*>(cup_.get()),
                                     static_cast<frw::res::manager*>(standings_.get()),
                                     static_cast<frw::res::manager*>(pause_.get()),
                                     static_cast<frw::res::manager*>(preGara_.get())})
        if (layer) layer->update(dt);
}

void SceneGame::updateChickenSound(float dt) {
    if (chickenSoundTimer_ <= 0) return;
    chickenSoundTimer_ -= dt;
    if (chickenSoundTimer_ >= 0) return;
    play(Sound::ChickenAmbient);
    chickenSoundTimer_ = static_cast<float>(frw::math::random::Range(kCluckEarliest, kCluckLatest));
}

// Takes one step of the race's sequence per frame. States that only wait, such as BriefingWaits,
// fall to the default: there the Continue message hides the briefing, and preGaraHidden then sets
// BriefingGone. stateTimer_ is shared, counting up in Briefing and down in Cup.
void SceneGame::stepState(float dt) {
    switch (state_) {
        case State::Briefing:
            stateTimer_ += dt;
            if (stateTimer_ > kBriefingDelay) state_ = State::BriefingWaits;
            return;
        case State::BriefingGone:
            // The panel is dropped in an update and not in preGaraHidden, so that it is not
            // destroyed while its own hide is calling back.
            preGara_.reset();
            state_ = State::Sweep;
            play(Sound::GridMusic);
            display_->enable();
            return;
        case State::Sweep:
            camera_->update(dt);
            player_->enabled = true;
            if (!camera_->isFollow()) startLights();
            return;
        case State::Lights:
            lights_->update(dt);
            if (lights_->done()) startRace();
            return;
        case State::Racing: return racing(dt);
        case State::Cup:
            frw::res::scroll::update();
            stateTimer_ -= dt;
            if (stateTimer_ >= 0) return;
            cup_->hide(kPopupFade, {}, -1);
            state_ = State::Standings;
            standings_ = make<EndArrivedGrid>(items_->cars());
            push(standings_.get(), kStandingsDepth);
            return;
        case State::Standings:
        case State::Unused12: frw::res::scroll::update(); return;
        case State::MissionResult:
            frw::res::scroll::update();
            precision_->update(dt);
            return;
        case State::AttackResult: timeAttack_->update(dt); return;
        case State::BonusWarning: bonusWarning_->update(dt); return;
        default: return;
    }
}

void SceneGame::startLights() {
    state_ = State::Lights;
    lights_ = make<Semaforo>();
    push(lights_.get(), kLightsDepth);
    for (const Ref<BaseCar>& car : items_->cars()) car->hideIconPerson();
}

void SceneGame::startRace() {
    race_->go();
    state_ = State::Racing;
    items_->orderingOn = true;
    player_->enabled = true;
    play(raceMusic(record().type));
}

void SceneGame::racing(float dt) {
    updateBrokenEngine(dt);
    camera_->update(dt);
    // Places count from 0, so with three opponents the last place is 3, and a higher rank is held
    // at 3.
    const int place = std::min(car_->getRankRacePosition(), record().opponentCount());
    const RaceType type = record().type;
    if (type == RaceType::Attack) {
        display_->setTimer(car_->lapTime);
        display_->setLap(car_->laps + 1);
        // A record asks for a lap time; the laps driven stand against it as the game always had.
        if (car_->finished && static_cast<float>(car_->laps + 1) < gameData().lapTarget) {
            stopRaceSounds();
            timeAttackFinished();
            saveRecordToGameCenter();
            // Without this return raceFinished could follow and replace the attack result with the
            // cup.
            return;
        }
    } else if (isMission(type)) {
        GameData& data = gameData();
        // The mission's clock counts up from minus its time limit.
        const float clock = data.missionTime + dt;
        // Time is tested before the finish, so when both come in one frame the mission ends as
        // time up. With missionTime at -0.01 and dt at 0.02 the clock is 0.01 and the race ends;
        // at exactly 0 it goes on. The ending frame's clock is not stored, so missionTime stays at
        // -0.01.
        if (clock > 0) {
            stopRaceSounds();
            return precisionFinished(true);
        }
        if (car_->finished) {
            stopRaceSounds();
            return precisionFinished(false);
        }
        data.missionTime = clock;
        // This cast is unchecked: a mission race must have been built with a GameGuiPrecision as
        // its display.
        auto& missionDisplay = static_cast<GameGuiPrecision&>(*display_);
        missionDisplay.setTimer(clock);
        missionDisplay.setConi(car_->itemHits, data.missionItems);
        return;
    } else {
        display_->setTimer(car_->lapTime);
        display_->setLap(car_->laps + 1);
        if (car_->timing) display_->setRank(place);
    }
    if (car_->finished) raceFinished();
}

void SceneGame::raceFinished() {
    if (auto* store = frw::game::achievements::getInstance()) store->Save();
    endForPlayer();
    // Leaving Racing makes this run once: racing() is no longer called, so a car that stays
    // finished brings no second cup.
    state_ = State::Cup;
    stopRaceSounds();
    cup_ = make<EndRace>();
    cup_->show();
    push(cup_.get(), kCupDepth);
    stateTimer_ = kCupTime;
    saveRecordToGameCenter();
    // An attack race records no cup here, but its best lap and points are kept all the same.
    if (record().type == RaceType::Attack) gameData().save();
}

// Shared by raceFinished, precisionFinished and timeAttackFinished. It ends only the player's
// part: updateLayers goes on updating the race, while over_ makes later LapUnderTarget messages
// count for nothing.
void SceneGame::endForPlayer() {
    over_ = true;
    display_->hide(-1);
    display_->disable();
    camera_->disable();
    player_->hide();
    player_->enabled = false;
    items_->endRace();
}

// Here precision_ must exist already, unlike the cup and attack results, which are made when they
// are needed. timeUp is false when the car finished within the time.
void SceneGame::precisionFinished(bool timeUp) {
    push(precision_.get(), kResultDepth);
    precision_->show(timeUp, kPopupFade);
    state_ = State::MissionResult;
    endForPlayer();
}

void SceneGame::timeAttackFinished() {
    // The winning lap may also be the last, and then both the lap and the finish end the race.
    if (over_) return;
    endForPlayer();
    // After this racing() no longer refreshes the display, so it gets the car's last time and lap
    // here.
    display_->setTimer(car_->lapTime);
    display_->setLap(car_->laps + 1);
    state_ = State::AttackResult;
    timeAttack_ = make<EndTimeAttack>(player_.get());
    timeAttack_->show(kPopupFade);
    push(timeAttack_.get(), kResultDepth);
    // The best lap and the points won stay, whatever the player does next.
    gameData().save();
}

void SceneGame::onMessage(unsigned id, frw::message::parameters* params) {
    if (!built_) return;
    const auto lapTime = [params] {
        return params && !params->floats.empty() ? params->floats[0] : BaseCar::kNoLap;
    };
    switch (GameMessage{id}) {
        case GameMessage::Continue:
            return preGara_->hide(frw::core::director::createCallbackWithoutAutorelease(
                this, &SceneGame::preGaraHidden));
        // Nothing to do, as racing() reads the finish from the car itself.
        case GameMessage::CarFinished: return;
        case GameMessage::Restart:
        case GameMessage::RestartFromPause: return restart();
        case GameMessage::RaceOver: return leaveTheRace();
        case GameMessage::Pause: return pause();
        case GameMessage::Resume: return resume();
        case GameMessage::ToMenu: return leaveFor("SceneFakeToMenu", returnedFromRace);
        case GameMessage::LapUnderTarget:
            if (record().type != RaceType::Attack || over_) return;
            // The lap must be strictly faster: against a target of 30, a lap of 29.9 ends the race
            // and one of 30 does not.
            if (gameData().targetLapTime() > lapTime()) {
                timeAttackFinished();
                saveRecordToGameCenter();
            }
            return;
        case GameMessage::LapTime:
            if (auto* lapDisplay = dynamic_cast<GameGuiTimeAttack*>(display_.get()))
                lapDisplay->setLapTime(lapTime());
            return;
    }
}

void SceneGame::preGaraHidden() {
    state_ = State::BriefingGone;
    player_->enabled = true;
}

void SceneGame::restart() {
    if (leaving_) return;
    // Halting keeps the race still during the fade, as update() then runs only the pause popup.
    halted_ = true;
    stopRaceSounds();
    // A restart records no cup.
    leaveFor("SceneFakeToGame");
}

void SceneGame::leaveTheRace() {
    // With the bonus warning up the score is already saved; a second RaceOver would save it again
    // and rebuild the warning.
    if (leaving_ || state_ == State::BonusWarning) return;
    saveScore();
    const RaceType type = record().type;
    const BaseCar* car = items_->carPlayer();
    const bool won = car && car->getRankRacePosition() == 0;
    if ((type == RaceType::Race || type == RaceType::Endurance) && won) return showBonusWarning();
    stopRaceSounds();
    leaveFor("SceneFakeToMenu", returnedFromRace);
}

void SceneGame::pause() {
    if (leaving_) return;
    halted_ = true;
    display_->disable();
    pause_->show(kPopupFade);
    director().pause(true);
}

// Say the race is paused while Racing, resumed, and paused again 0.4 seconds later. The second
// resume finds state_ at Resuming, keeps Racing in savedState_ and counts a full second anew. Were
// Resuming saved instead, update() would restore it over and over and the race would never move.
void SceneGame::resume() {
    if (!halted_) return;
    // A pause within the resume's second returns to the state before the first pause.
    if (state_ != State::Resuming) savedState_ = state_;
    state_ = State::Resuming;
    resumeTimer_ = kResumeTime;
    halted_ = false;
    director().pause(false);
}

void SceneGame::showBonusWarning() {
    bonusWarning_ = frw::res::menuPopup::create("LAYER BONUS");
    bonusBackground_ =
        screenQuad("BONUS BACKGROUND", {.in = bonusWarning_.get(), .priority = kPriorityLow});
    bonusPicture_ = pixelSprite("Intro", {.in = bonusWarning_.get(),
                                          .at = {160, 240},
                                          .priority = kPriorityHigh + 100,
                                          .stretched = true});
    bonusWarning_->hideAtOnce();
    bonusWarning_->show(kPopupFade);
    push(bonusWarning_.get(), kBonusWarningDepth);
    state_ = State::BonusWarning;
    display_->disable();
    play(Sound::BonusIntro);
}

void SceneGame::saveScore() {
    GameData& data = gameData();
    const RaceType type = record().type;
    if (isRacedForPlace(type)) {
        const BaseCar* car = items_->carPlayer();
        const int place = car ? car->getRankRacePosition() : BaseCar::kNoPlace;
        // Second of two wins nothing.
        const bool lostDuel = type == RaceType::HeadToHead && place != 0;
        // The cup is set before save() so that it is part of what is saved. In a duel place 1
        // gives None, while in the other races it goes through cupForPlace.
        data.setCupRaceByIndex(lostDuel ? RaceCup::None : cupForPlace(place));
        data.save();
    } else if (isMission(type) || type == RaceType::Attack) {
        // Their result has recorded any cup already; the laps and points are kept here.
        data.save();
    }
}

void SceneGame::onCallback(Channel* channel) {
    if (!built_) return;
    if (channel == Channel::OnAndroidBackButton()) {
        // The back key asks for a pause in whatever state the scene is, and pause() refuses once
        // it is leaving; PauseOn counts only while Racing.
        if (!halted_) send(GameMessage::Pause);
    } else if (channel == Channel::PauseOn()) {
        if (state_ == State::Racing) send(GameMessage::Pause);
    } else if (channel == Channel::TouchTap() && state_ == State::BonusWarning && !halted_) {
        // Not while halted: then the tap belongs to the pause popup over the warning.
        state_ = State::ToBonus;
        // With the state now ToBonus, a second tap during the fade does not ask for the bonus
        // scene again.
        stopRaceSounds();
        leaveFor("SceneFakeToBonus");
        stop(Sound::BonusIntro);
        play(Sound::Tap);
    }
}

// From here on leaving_ makes restart(), pause() and leaveTheRace() return at once, so they cannot
// disturb the switch already asked for.
void SceneGame::leaveFor(const char* scene, void* userData) {
    leaving_ = true;
    director().setNextScene(scene, Transition::Fade, 1, userData);
}
