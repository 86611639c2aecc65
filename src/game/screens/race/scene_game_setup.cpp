// SceneGame: building the race, and letting go of it.

#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/game/achievements.h"
#include "frw/game/popupmanager.h"
#include "frw/ipt/managerext.h"
#include "frw/math/random.h"
#include "frw/math/random_with_weights.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/controls/player.h"
#include "game/race/display/car_camera.h"
#include "game/race/display/game_gui.h"
#include "game/race/display/semaforo.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race.h"
#include "game/screens/race/back_button_layer_game.h"
#include "game/screens/race/end_arrived_grid.h"
#include "game/screens/race/end_precision.h"
#include "game/screens/race/end_race.h"
#include "game/screens/race/game_pause.h"
#include "game/screens/race/pre_gara.h"
#include "game/screens/race/race_sounds.h"
#include "game/screens/race/returned_from_race.h"
#include "game/screens/race/scene_game.h"

using Channel = frw::callback::manager;

// Returns a plain scene reference with nothing built in it yet; the race itself is built in
// initialize.
Ref<frw::core::scene> SceneGame::createit_() {
    return make<SceneGame>();
}

SceneGame::SceneGame() : scene("SceneGame") {}

SceneGame::~SceneGame() = default;

// Builds in order of need: the race before its track, the track before the player's car, that car
// before the controls and the camera. Both early returns go through abandon and leave built_
// false, which is how transitionFinish knows that preGara_ was not made.
void SceneGame::initialize() {
    frw::ipt::managerext::_enableGestureLong = false;
    frw::ipt::managerext::_enableGestureSwipe = false;
    spriteLayer_ = make<frw::res::manager>("Sprite items manager");
    uiLayer_ = make<frw::res::manager>("UI items manager");

    GameData& data = gameData();
    data.load();
    const RaceProperties record = data.currentRace();
    race_ = Race::createFor(record.type);
    if (record.type == RaceType::Chicken)
        chickenSoundTimer_ =
            static_cast<float>(frw::math::random::Range(kFirstCluckEarliest, kCluckLatest));
    items_ = make<GameItemsManager>(uiLayer_.get());
    display_ = GameGui::createFor(record.type);
    if (!isMission(record.type)) display_->setLap(1);
    display_->disable();
    push(display_.get(), kDisplayDepth);

    // The race is handed the items and the display here, so both must exist by now; its track is
    // read only after this call.
    race_->initialize(items_.get(), display_.get(), record);
    track_ = race_->track();
    // The race has logged, or told the player, what was wrong with its record.
    if (!race_->hasTrack()) return abandon();

    spriteLayer_->push(items_.get());
    channels_ = {*this,
                 {Channel::TouchBegan(), Channel::TouchEnd(), Channel::TouchLong(),
                  Channel::TouchTap(), Channel::PauseOn()}};
    registration_ = {listenerName(GameMessage{}), *this};

    car_ = addPlayersCar(record);
    if (!car_) return abandon();
    player_ = make<Player>(this, items_.get(), car_);
    // The controls are drawn over the display: a finger presses the pause key only where it
    // shows.
    player_->drawnOver(display_->pauseButton());
    player_->enabled = false;
    push(player_.get(), kControlsDepth);

    // front() needs at least one car, so the camera has to wait until addPlayersCar has returned
    // one.
    camera_ = std::make_unique<CarCamera>(items_->cars().front().get(), car_, 0, 0, kPixelScale);
    race_->player = player_.get();
    pause_ = make<GamePause>();
    push(race_.get(), kRaceDepth);
    push(spriteLayer_.get(), kSpriteLayerDepth);
    push(uiLayer_.get(), kUiLayerDepth);
    push(pause_.get(), kPauseDepth);
    push(frw::game::popupmanager::getInstance(), kPopupManagerDepth);

    bonusTimer_ = kBonusInterval;
    // Spawning uses the race's record, track_ and items_, so it cannot move above the race's
    // initialize or the track check.
    createMalus();
    // Now that the race knows its laps.
    if (!isMission(record.type)) display_->setLap(1);

    precision_ = make<EndPrecision>(player_.get());
    preGara_ = make<PreGara>(record);
    push(preGara_.get(), kBriefingDepth);
    if (data.oldTV) push(scanlines_.emplace(true).layer(), kScanlinesDepth);
    push(frw::game::achievements::getInstance(), kAchievementsDepth);
    planBrokenEngine(record);

    backKey_ = make<BackButtonLayerGame>();
    push(backKey_.get(), kBackKeyDepth);
    backKeyChannel_ = {*this, {Channel::OnAndroidBackButton()}};
    // Set last, so that it stands for everything above having been made.
    built_ = true;
}

// Returns null when an Attack record has no trial, or a mission has no data or no car number, and
// initialize then abandons the race. Records count cars from 1 while the race takes an index from
// 0: carNumber 3 becomes index 2, but currentCar is passed on unchanged.
BaseCar* SceneGame::addPlayersCar(const RaceProperties& record) {
    const GameData& data = gameData();
    int index = data.currentCar;
    if (record.type == RaceType::Attack) {
        const std::optional<TimeTrial> trial = record.timeTrial();
        // The trial has to be there even in time attack, where its car number goes unused.
        if (!trial) return nullptr;
        // Outside time attack the record chooses the car.
        if (!data.inTimeAttack()) index = trial->carNumber - 1;
    } else if (isMission(record.type)) {
        const std::optional<Mission> mission = record.mission();
        if (!mission || !mission->carNumber) return nullptr;
        index = *mission->carNumber - 1;
    }
    return race_->addPlayersCar(index);
}

void SceneGame::planBrokenEngine(const RaceProperties& record) {
    if (record.type != RaceType::Race && record.type != RaceType::Endurance) return;
    using frw::math::random;
    // Whole percent, with the fraction dropped: an engineBroken of 0.25 gives weights of 75 for no
    // break and 25 for a break.
    const int chance = static_cast<int>(gameData().engineBroken * 100);
    const frw::math::randomWithWeights<int> draw({{0, 100 - chance}, {1, chance}});
    if (draw.getRandomData().data != 1) return;
    // A first draw of 2 and a Float() of 0.5 give 5 * 2 + (5 + 5) = 20, which updateBrokenEngine
    // uses up in about 10 seconds of racing.
    engineBreakTimer_ =
        5 * static_cast<float>(random::Range(1, record.laps - 1)) + (10 * random::Float() + 5);
}

// Leaves by way of the fake scene, which hands its data on to the menu. It frees nothing but the
// sounds: whatever was built so far stays until finalize.
void SceneGame::abandon() {
    stopRaceSounds();
    leaveFor("SceneFakeToMenu", returnedFromRace);
}

void SceneGame::transitionFinish() {
    if (!built_) return;
    state_ = State::Briefing;
    preGara_->show();
}

void SceneGame::finalize() {
    backKey_.reset();
    backKeyChannel_.reset();
    // Pausing is the director's state, not the scene's; without this, a race left while paused
    // could hand a paused director to the next scene.
    frw::core::director::getInstance()->pause(false);
    stopRaceSounds();
    if (auto* store = frw::game::achievements::getInstance()) {
        store->Save();
        pop(store);
    }
    pop(frw::game::popupmanager::getInstance());
    // The subscriptions end before the player, the pause and the race go, so that no callback
    // reaches a half-dismantled scene.
    registration_.reset();
    channels_.reset();
    camera_.reset();
    player_.reset();
    car_ = nullptr;
    bonusPicture_.reset();
    bonusBackground_.reset();
    bonusWarning_.reset();
    pause_.reset();
    cup_.reset();
    standings_.reset();
    precision_.reset();
    timeAttack_.reset();
    uiLayer_.reset();
    // A time attack left before any lap beat the par still has its best lap to report, which
    // needs the race's record.
    if (gameData().inTimeAttack()) saveRecordToGameCenter();
    // The race is finalized before items_ and display_ are let go, since it was given both when it
    // was initialized.
    if (race_) race_->finalize();
    race_.reset();
    track_ = nullptr;
    items_.reset();
    spriteLayer_.reset();
    preGara_.reset();
    lights_.reset();
    display_.reset();
    scanlines_.reset();
}
