/*
 * Sets up a race in a fixed order: it loads the track, fills the grid with the record's opponents,
 * adds the balloon and the cones, then turns the cars to the start direction. The items manager
 * owns the cars and cones, while the race owns the track and balloon. The player's car can only
 * join once the track has loaded. After that go marks the signal, and update enables the cars
 * before it steps the base class.
 */
#include "game/race/modes/race.h"

#include <algorithm>

#include "frw/core/error.h"
#include "frw/math/random.h"
#include "frw/math/spline.h"
#include "game/data/game_data.h"
#include "game/race/effects/mongolfiera.h"
#include "game/race/items/cone.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/modes/race_mission.h"
#include "game/race/modes/race_time_attack.h"
#include "game/race/track/track.h"

namespace {

constexpr int kTimeAttackLaps = 5;
constexpr float kStartStagger = 0.1f;
/// The acceleration that a car gains for each grid slot between it and the player.
constexpr double kGridBonus = 0.1f;
constexpr float kDecorationSpacing = 150;
/// No line gets more than about a thousand items, whatever its file says.
constexpr float kMinStep = 0.001f;

}  // namespace

Race::Race() : manager("Race") {
    instance_ = this;
}

Race::~Race() {
    // A later race takes over instance_ in its constructor, and the end of an older one must not
    // clear it.
    if (instance_ == this) instance_ = nullptr;
}

Ref<Race> Race::createFor(RaceType type) {
    switch (type) {
        case RaceType::Precision: return make<RacePrecision>();
        case RaceType::Chicken: return make<RaceGalline>();
        case RaceType::Attack: return make<RaceTimeAttack>();
        default: return make<Race>();
    }
}

const RaceProperties& Race::currentProperties() {
    static const RaceProperties blank;
    return instance_ ? instance_->properties_ : blank;
}

int Race::lapsToDrive() {
    return gameData().inTimeAttack() ? kTimeAttackLaps : currentProperties().laps;
}

void Race::initialize(GameItemsManager* items, GameGui* /*display*/, const RaceProperties& record) {
    if (!loadTrack(items, record,
                   "virtual void Race::initialize(GameItemsManager*, GameGui*, "
                   "const RaceProperties&)",
                   "file non trovato"))
        return;
    fillGrid();
    loadMongolfiera();
    placeDecorationCones();
    startOrientation(record.direction);
}

void Race::finalize() {
    balloon_.reset();
    // With the track gone hasTrack is false, so later calls to go and addPlayersCar do nothing.
    track_.reset();
}

bool Race::loadTrack(GameItemsManager* items, const RaceProperties& record, const char* signature,
                     const char* message) {
    items_ = items;
    properties_ = record;
    // The track gets the address of the race's own copy, since record belongs to the caller.
    track_ = std::make_unique<Track>(this, &properties_, properties_.file.c_str());
    if (!hasTrack()) frw::logError(signature, message);
    return hasTrack();
}

bool Race::hasTrack() const {
    return track_ && !track_->loadFailed();
}

void Race::fillGrid() {
    for (int k = 0; const int number : properties_.cars) {
        // Sound slot 0 is left for the player's car, so opponents count from 1.
        addOpponent(carIndex(number), k + 1, static_cast<float>(k) * kStartStagger);
        ++k;
    }
    // Sorting must come before the loop below, because its key includes the acceleration that the
    // loop raises. With three opponents, slots 0, 1 and 2 gain about 30%, 20% and 10%.
    items_->sortCarsBySpeed();
    for (int slot = 0; const Ref<BaseCar>& car : items_->cars()) {
        putOnGrid(*car, slot);
        double& acceleration = car->carProperties.acceleration;
        acceleration += acceleration * kGridBonus * (properties_.opponentCount() - slot);
        ++slot;
    }
}

BaseCar* Race::addOpponent(int index, int soundSlot, float startDelay) {
    BaseCar* car = items_->addCars(index, soundSlot);
    if (!car) return nullptr;
    car->ai(track_->randomLine(), false);
    car->startDelay = startDelay;
    return car;
}

BaseCar* Race::addPlayersCar(int index) {
    // Before loadTrack has run items_ is null, so hasTrack is asked first.
    BaseCar* car = hasTrack() ? items_->addCars(index, 0) : nullptr;
    if (!car) return nullptr;
    putOnGrid(*car, getPlayerStartPosition());
    // The set-up turned only the cars that were there at the time, so this one needs its own turn.
    car->setOrientation(static_cast<float>(properties_.direction));
    car->noPilotIcon = properties_.type == RaceType::Attack || isMission(properties_.type);
    return car;
}

void Race::putOnGrid(BaseCar& car, int slot) const {
    car.position(track_->rank(slot));
    car.setRankRacePosition(slot);
}

void Race::startOrientation(int direction) {
    for (const Ref<BaseCar>& car : items_->cars())
        car->setOrientation(static_cast<float>(direction));
}

void Race::loadMongolfiera() {
    const auto lines = static_cast<int>(track_->numberedPaths(Mongolfiera::kLineStem).size());
    // The draw below runs from 1 to lines, which would be an empty range here.
    if (lines == 0) return;
    balloon_ = std::make_unique<Mongolfiera>(items_);
    balloon_->initialize(frw::math::random::Range(1, lines));
}

void Race::placeDecorationCones() {
    for (const Path* path : track_->numberedPaths("conedecoration")) {
        frw::math::spline line;
        if (!line.Initialize(path->points)) continue;
        // The step is 150 over the line's length: 600 units give 0.25, and so cones at 0, 0.25,
        // 0.5, 0.75 and 1.
        forEachStep(1 / (line.totalLength() / kDecorationSpacing), [&](float t) {
            decorationCones_.push_back(&items_->place<Cone>(line.Evaluate(t)));
        });
    }
}

void Race::forEachStep(float step, const std::function<void(float)>& place) {
    // The lower bound also lets the loop end when step is zero or negative.
    for (float t = 0; t <= 1; t += std::max(step, kMinStep)) place(t);
}

void Race::go() {
    if (!hasTrack()) return;
    start_ = Start::Signalled;
    for (const Ref<BaseCar>& car : items_->cars())
        if (car->aiDriven) car->ai(track_->randomLine(), false);
}

void Race::update(float dt) {
    if (balloon_) balloon_->update(dt);
    if (start_ == Start::Signalled) {
        for (const Ref<BaseCar>& car : items_->cars()) car->enable();
        start_ = Start::UnderWay;
    }
    manager::update(dt);
}
