/*
 * Runs a whole race as a scene for the tests. build creates the layers, race, items, display and
 * player and links them by raw pointers; each update then moves them on and ends in step, which
 * takes the stage from the camera's sweep through the lights and the racing to the end. Bonuses,
 * maluses and a broken engine are added by chance along the way. RaceTest loads the game's data,
 * hands out the one running stage and takes it down again between races.
 */
#include "game/race/race_stage.h"

#include <filesystem>
#include <fstream>

#include "frw/file/manager.h"
#include "frw/ipt/managerext.h"
#include "frw/math/random.h"
#include "frw/math/unic_random.h"
#include "frw/res/scroll.h"
#include "frw/text/manager.h"
#include "game/data/game_data.h"
#include "game/race/display/game_gui_precision.h"
#include "game/race/display/game_gui_time_attack.h"
#include "game/race/items/malus.h"
#include "game/race/items/pickups.h"
#include "game/race/track/track.h"

namespace test {
namespace {

constexpr float kBonusInterval = 5;
constexpr float kPlaceMargin = 30;

constexpr frw::core::SceneDefinition kStages[] = {
    {"Race stage", []() -> Ref<frw::core::scene> { return make<RaceStage>(); }}, {}};

}  // namespace

// The camera and the player hold plain pointers to the cars and items, so they are let go first.
// The race is finalized while the items and display it was given still exist.
RaceStage::~RaceStage() {
    camera_.reset();
    player_ = nullptr;
    if (race_) race_->finalize();
}

void RaceStage::initialize() {
    frw::ipt::managerext::_enableGestureLong = false;
    frw::ipt::managerext::_enableGestureSwipe = false;
}

void RaceStage::build(const RaceProperties& record, int playersCar) {
    spriteLayer_ = make<frw::res::manager>("Sprite items manager");
    uiLayer_ = make<frw::res::manager>("UI items manager");
    race_ = Race::createFor(record.type);
    items_ = make<GameItemsManager>(uiLayer_.get());
    display_ = GameGui::createFor(record.type);
    display_->disable();
    push(display_.get(), 20);

    race_->initialize(items_.get(), display_.get(), record);
    // On a mission the lap label shows the target instead, such as "/8", so it is left alone.
    if (!isMission(record.type)) display_->setLap(1);
    spriteLayer_->push(items_.get());
    car_ = race_->addPlayersCar(playersCar);
    player_ = make<Player>(this, items_.get(), car_);
    player_->drawnOver(display_->pauseButton());
    player_->enabled = false;
    push(player_.get(), 0);
    race_->player = player_.get();
    push(race_.get(), 1);
    push(spriteLayer_.get(), 10);
    push(uiLayer_.get(), 11);
    // Without a track there is no car. The camera then stays null, and step returns at once on
    // every frame.
    if (!car_) return;
    camera_ = std::make_unique<CarCamera>(items_->cars().front().get(), car_);
    createMalus();
}

void RaceStage::update(float dt) {
    if (!race_) return;
    // In the order of the game's race scene.
    if (player_) player_->driveCar();
    updateBonus(dt);
    spriteLayer_->update(dt);
    uiLayer_->update(dt);
    display_->update(dt);
    race_->update(dt);
    // Comes last, so the phase is judged on what the cars did in this same frame.
    step(dt);
}

// Makes at most one change of state per frame.
void RaceStage::step(float dt) {
    if (!camera_) return;
    switch (state_) {
        case State::Sweeping:
            camera_->update(dt);
            player_->enabled = true;
            // The sweep lasts as long as this answers true. On the first frame it does not, the
            // lights are made, once.
            if (camera_->isFollow()) return;
            display_->enable();
            lights_ = make<Semaforo>();
            push(lights_.get(), 19);
            for (const Ref<BaseCar>& car : items_->cars()) car->hideIconPerson();
            state_ = State::Lights;
            return;
        case State::Lights:
            lights_->update(dt);
            if (!lights_->done()) return;
            race_->go();
            items_->orderingOn = true;
            state_ = State::Racing;
            return;
        case State::Racing: return racing(dt);
        // The camera is no longer updated after the finish, so the scroll has to be updated here.
        case State::Over: frw::res::scroll::update(); return;
    }
}

void RaceStage::racing(float dt) {
    updateBrokenEngine(dt);
    camera_->update(dt);
    // With 3 opponents the place shown is never above 3.
    const int place = std::min(car_->getRankRacePosition(), race_->properties().opponentCount());
    if (isMission(race_->properties().type)) {
        GameData& data = gameData();
        const float clock = data.missionTime + dt;
        // The clock climbs from minus the limit. At -0.02 a step of 1/30 gives about 0.013, so
        // time is up, and missionTime keeps its -0.02. This is tested before the finish, so time
        // running out wins when both fall on one frame.
        if (clock > 0) {
            timeUp_ = true;
            return finish();
        }
        if (car_->finished) return finish();
        data.missionTime = clock;
        auto& missionDisplay = static_cast<GameGuiPrecision&>(*display_);
        missionDisplay.setTimer(clock);
        missionDisplay.setConi(car_->itemHits, data.missionItems);
        return;
    }
    display_->setTimer(car_->lapTime);
    display_->setLap(car_->laps + 1);
    if (car_->timing) display_->setRank(place);
    if (car_->finished) finish();
}

// Reached both by finishing and by running out of time; timeUp_ tells the two apart.
void RaceStage::finish() {
    display_->hide(-1);
    display_->disable();
    camera_->disable();
    player_->hide();
    player_->enabled = false;
    items_->endRace();
    state_ = State::Over;
}

void RaceStage::updateBrokenEngine(float dt) {
    // Zero means that no break is planned. The countdown runs only while racing, and once it has
    // passed zero this line keeps it from firing again.
    if (engineBreak_ <= 0) return;
    engineBreak_ -= dt;
    if (engineBreak_ > 0) return;
    std::vector<BaseCar*> candidates;
    // The player's car is left out by pointer too, since a test may have handed it to the ai.
    for (const Ref<BaseCar>& car : items_->cars())
        if (car->aiDriven && !car->menuCar && car.get() != car_) candidates.push_back(car.get());
    if (candidates.empty()) return;
    // Range includes both its ends for whole numbers, hence the size less one.
    const int last = static_cast<int>(candidates.size()) - 1;
    candidates[frw::math::random::Range(0, last)]->brokenEngine(race_->track()->recoveryLine());
}

void RaceStage::updateBonus(float dt) {
    if (!race_->hasTrack() || state_ == State::Over) return;
    bonusTimer_ -= dt;
    if (bonusTimer_ >= 0) return;
    // Set again before the attempt, so when no place is free the next try is still five seconds
    // away. The timer also runs during the sweep and the lights.
    bonusTimer_ = kBonusInterval;
    spawnOn("bonus", race_->properties().maxbonus, [this](Event& event, Point at) {
        switch (frw::math::random::Range(0, 3)) {
            case 0: items_->place<BonusNitro>(at, &event); return;
            case 1: items_->place<BonusTire>(at, &event); return;
            case 2: items_->place<BonusPoints>(at, &event); return;
            default: items_->place<BonusSuperTire>(at, &event); return;
        }
    });
}

void RaceStage::createMalus() {
    const int most = race_->properties().maxmalus;
    for (int i = 0; i < most; ++i) {
        const bool placed = spawnOn("malus", most, [this](Event& event, Point at) {
            if (frw::math::random::Range(0, 1) == 0)
                items_->place<MalusOil>(at, &event);
            else
                items_->place<MalusWater>(at, &event);
        });
        // Once one malus finds no place, the rest would not either.
        if (!placed) return;
    }
}

bool RaceStage::spawnOn(const char* key, int most,
                        const std::function<void(Event&, Point)>& create) {
    std::vector<Event*> places;
    race_->track()->findEventsByKey(key, places);
    std::vector<Event*> free;
    for (Event* place : places)
        if (place->isFree()) free.push_back(place);
    // The places taken are all less the free ones. With 6 events, 4 of them free, 2 are taken: a
    // limit of 3 allows one more item, a limit of 2 none.
    if (free.empty() || std::ssize(places) - std::ssize(free) >= most) return false;
    // Blank on each call, so nothing is remembered between draws. Its size also limits the choice
    // to the first 128 free places.
    std::array<bool, 128> used{};
    const int slot = frw::math::UnicRandom::random(
        used.data(), static_cast<int>(std::min(free.size(), used.size())));
    Event& place = *free[size_t(slot)];
    const Rect& area = place.rect;
    // Keeps the item 30 units inside each edge: an area 100 wide leaves a band of 40. An area must
    // be over 60 wide and high to leave any room.
    const Point at{
        frw::math::random::Range(area.minX() + kPlaceMargin, area.maxX() - kPlaceMargin),
        frw::math::random::Range(area.minY() + kPlaceMargin, area.maxY() - kPlaceMargin)};
    create(place, at);
    return true;
}

RaceTest::RaceTest(Size surface) : FrameworkTest(surface, kStages) {
    useGamePackage();
    readGame();
}

RaceTest::~RaceTest() {
    // The scene's children go while the game data still exists.
    if (director().runningScene()) director().runningScene()->removeAllChildren();
    GameData::finalize();
}

void RaceTest::readGame() {
    frw::file::manager::setResourceDirectory("iphone");
    frw::text::manager::getInstance()->load("common/texts.xml");
    frw::res::manager::addSpriteDataSheet("vexoria_game.plist");
    GameData::initialize();
}

void RaceTest::restartRace(Size surface) {
    // race() dereferences the stage's race, so a running stage must have been built before this is
    // called.
    if (auto* running = static_cast<RaceStage*>(director().runningScene()))
        running->race().finalize();
    restartFramework(surface);
    readGame();
}

RaceStage& RaceTest::stage() {
    // The scene is made on the first call and must be running as soon as this returns, as the next
    // line dereferences it.
    if (!director().runningScene()) director().setNextScene("Race stage");
    return static_cast<RaceStage&>(*director().runningScene());
}

RaceProperties RaceTest::raceRecord(RaceType type, const char* file, int opponents, int laps) {
    RaceProperties record;
    record.type = type;
    record.file = file;
    record.laps = laps;
    record.rank = 3;
    record.maxbonus = 3;
    record.maxmalus = 2;
    // Cars are numbered from 1: three opponents give 1, 2, 3.
    for (int number = 1; number <= opponents; ++number) record.cars.push_back(number);
    return record;
}

void RaceTest::writeCacheFile(const std::string& name, std::string_view bytes) {
    std::filesystem::create_directories(directory_.path() / "cache");
    std::ofstream(directory_.path() / "cache" / name, std::ios::binary)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace test
