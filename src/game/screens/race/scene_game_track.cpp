// SceneGame: what appears on the track while the race runs, and the best lap's leaderboard.

#include <array>
#include <functional>

#include "frw/math/random.h"
#include "frw/math/random_with_weights.h"
#include "frw/math/unic_random.h"
#include "frw/platform/platform.h"
#include "game/data/game_data.h"
#include "game/race/car/base_car.h"
#include "game/race/items/game_items_manager.h"
#include "game/race/items/malus.h"
#include "game/race/items/pickups.h"
#include "game/race/modes/race.h"
#include "game/race/track/track.h"
#include "game/screens/race/scene_game.h"

namespace {

/// Items keep this far inside their place.
constexpr float kPlaceMargin = 30;
// Bounds the marker array in spawnOn: with 150 free places, the draw covers the first 128.
constexpr int kMostPlaces = 128;
// Equal weights make equal chances: 33 of 132 for each of four pickups, 33 of 66 for each of two
// hazards.
constexpr int kKindWeight = 33;

using Spawn = std::function<void(Event& place, Point at)>;

/// Puts an item on a free place of that key, unless `most` of them hold one already. False when
/// nothing was put.
bool spawnOn(const Track& track, const char* key, int most, const Spawn& spawn) {
    std::vector<Event*> places;
    track.findEventsByKey(key, places);
    std::vector<Event*> free;
    for (Event* place : places)
        if (place->isFree()) free.push_back(place);
    // Places in use are all places less the free ones. With 6 places, 4 of them free, and a limit
    // of 2, two are taken already and nothing is put.
    if (std::ssize(places) - std::ssize(free) >= most || free.empty()) return false;

    // Starts all false on every call, so no draw is remembered from one call to the next; what
    // keeps a taken place out is the isFree test above.
    std::array<bool, kMostPlaces> used{};
    const int slot = frw::math::UnicRandom::random(
        used.data(), static_cast<int>(std::min(free.size(), used.size())));
    if (slot < 0) return false;
    Event& place = *free[size_t(slot)];
    using frw::math::random;
    const Rect& area = place.rect;
    // The item's centre is drawn within the margin on all four sides: a place 100 wide leaves a
    // band of 40 across its middle.
    spawn(place, {random::Range(area.minX() + kPlaceMargin, area.maxX() - kPlaceMargin),
                  random::Range(area.minY() + kPlaceMargin, area.maxY() - kPlaceMargin)});
    return true;
}

template <class Kind>
using Kinds = frw::math::randomWithWeights<Kind>;

enum class PickupKind { Nitro, Tyres, Points, SuperTyres };
enum class HazardKind { Oil, Water };

}  // namespace

// Tries for one pickup each time the interval runs out. The result of spawnOn is not looked at:
// when the limit is reached or no place is free, the next try simply comes a full interval later.
void SceneGame::updateBonus(float dt) {
    bonusTimer_ -= dt;
    if (bonusTimer_ >= 0) return;
    // Restarted from the full interval, so time overrun in a long frame is dropped and cannot
    // cause several pickups in a row.
    bonusTimer_ = kBonusInterval;
    spawnOn(*track_, "bonus", record().maxbonus, [this](Event& place, Point at) {
        const Kinds<PickupKind> kinds({{PickupKind::Nitro, kKindWeight},
                                       {PickupKind::Tyres, kKindWeight},
                                       {PickupKind::Points, kKindWeight},
                                       {PickupKind::SuperTyres, kKindWeight}});
        switch (kinds.getRandomData().data) {
            case PickupKind::Nitro: items_->place<BonusNitro>(at, &place); return;
            case PickupKind::Tyres: items_->place<BonusTire>(at, &place); return;
            case PickupKind::Points: items_->place<BonusPoints>(at, &place); return;
            case PickupKind::SuperTyres: items_->place<BonusSuperTire>(at, &place); return;
        }
    });
}

// Fills the track with hazards up to the record's limit, which serves both as the number of tries
// and as the cap on places in use. The first failure ends the loop, as a further try would meet
// the same places.
void SceneGame::createMalus() {
    const int most = record().maxmalus;
    for (int i = 0; i < most; ++i) {
        const bool placed = spawnOn(*track_, "malus", most, [this](Event& place, Point at) {
            const Kinds<HazardKind> kinds(
                {{HazardKind::Oil, kKindWeight}, {HazardKind::Water, kKindWeight}});
            if (kinds.getRandomData().data == HazardKind::Oil)
                items_->place<MalusOil>(at, &place);
            else
                items_->place<MalusWater>(at, &place);
        });
        if (!placed) return;
    }
}

void SceneGame::updateBrokenEngine(float dt) {
    // Zero or less means that no break is pending.
    if (engineBreakTimer_ <= 0) return;
    // The break comes after half the drawn time of racing.
    engineBreakTimer_ -= 2 * dt;
    if (engineBreakTimer_ >= 0) return;
    // Back to the idle value before the search, so the break is tried once even when no car
    // qualifies.
    engineBreakTimer_ = 0;
    std::vector<BaseCar*> candidates;
    for (const Ref<BaseCar>& car : items_->cars())
        if (car->aiDriven && !car->menuCar && !car->playerDriven) candidates.push_back(car.get());
    // A race without opponents has no engine to break.
    if (candidates.empty()) return;
    // The highest valid index: five candidates give a draw from 0 to 4.
    const int last = static_cast<int>(candidates.size()) - 1;
    candidates[size_t(frw::math::random::Range(0, last))]->brokenEngine(track_->recoveryLine());
}

// Reports a best lap once: the time is compared with the last one reported and noted before it is
// sent. Without a leaderboard it is not noted, so it still counts as unreported.
void SceneGame::saveRecordToGameCenter() {
    if (!keepsBestLap(record().type)) return;
    GameData& data = gameData();
    RaceInfo& result = data.currentResult();
    if (result.bestTime == result.lastReported) return;
    // A track without a leaderboard reports nothing.
    const std::string* board = data.currentLeaderboardId();
    if (!board) return;
    result.setLastBest(result.bestTime);
    // Sent in thousandths as a whole number, any remainder cut off: 62.5 becomes 62500.
    frw::platform::SocialSystem_LeaderboardReportScore(static_cast<int>(result.bestTime * 1000),
                                                       *board);
}
