/*
 * Owns the single GameData and handles the current race and its rewards. Each mode keeps its own
 * race position in eight bits of trackCursors, which raceIndex limits to the loaded list on each
 * read, so the result, the leaderboard and the race record follow the same index. Finishing with a
 * cup pays points, updates that race's result, opens the next race and saves.
 */
#include "game/data/game_data.h"

#include <algorithm>
#include <memory>

#include "frw/core/immortal.h"

namespace {

constexpr int kCursorBits = 8;
constexpr int kMaxCursor = (1 << kCursorBits) - 1;
constexpr int kCampaignRaces = 50;
/// By `RaceCup`.
constexpr int kCupPoints[] = {50'000, 25'000, 5'000};

std::unique_ptr<GameData>& instance() {
    static frw::Immortal<std::unique_ptr<GameData>> data;
    return data.value;
}

bool hasCursor(GameMode mode) {
    return mode >= GameMode::Arcade && mode <= GameMode::FreeRace;
}

int cursorShift(GameMode mode) {
    return static_cast<int>(mode) * kCursorBits;
}

// The lower bound is applied last: an empty list makes the upper bound -1, and the answer must
// still be 0.
int clampIndex(int index, const auto& list) {
    return std::max(std::min(index, static_cast<int>(list.size()) - 1), 0);
}

}  // namespace

void GameData::initialize() {
    if (instance()) return;
    instance() = std::make_unique<GameData>();
    GameData& data = *instance();
    // Comes before load, which brings the last car within the list of cars read here.
    data.loadConfiguration();
    data.load();  // which mends or writes the save files as needed
    data.loadLeaderboardIds();
}

GameData* GameData::getInstance() {
    return instance().get();
}

void GameData::finalize() {
    instance().reset();
}

int GameData::clampCarIndex(int index) const {
    return clampIndex(index, cars);
}

const CarProperties& GameData::car(int index) const {
    static const CarProperties blank;
    return cars.empty() ? blank : cars[clampCarIndex(index)];
}

int GameData::raceIndex() const {
    if (!hasCursor(mode)) return 0;
    return clampIndex(static_cast<int>(trackCursors >> cursorShift(mode) & kMaxCursor), tracks);
}

void GameData::setRaceIndex(int index) {
    if (!hasCursor(mode)) return;
    // Limited to the eight bits, not to the list, so that it cannot spill into another mode's
    // cursor. Race 5 in time attack is stored as 5 << 8; a cursor of 40 reads back as 8 while the
    // list has nine races.
    const auto cursor = static_cast<uint32_t>(std::clamp(index, 0, kMaxCursor));
    trackCursors &= ~(uint32_t{kMaxCursor} << cursorShift(mode));
    trackCursors |= cursor << cursorShift(mode);
}

int GameData::getNextTrackIndex() {
    // Stops at the last race instead of wrapping round: with nine races, 8 stays 8.
    const int index = clampIndex(std::min(raceIndex() + 1, kMaxCursor), tracks);
    setRaceIndex(index);
    return index;
}

int GameData::getPrevTrackIndex() {
    const int index = std::max(raceIndex() - 1, 0);
    setRaceIndex(index);
    return index;
}

const RaceProperties& GameData::currentRace() const {
    static const RaceProperties blank;
    return tracks.empty() ? blank : tracks[raceIndex()];
}

const std::string* GameData::currentLeaderboardId() const {
    const auto row = leaderboardIds.find(currentRace().file);
    return row == leaderboardIds.end() ? nullptr : &row->second;
}

void GameData::setCupRaceByIndex(RaceCup cup) {
    if (cup >= RaceCup::Gold && cup < RaceCup::None) {
        RaceInfo& result = currentResult();
        awardPoints(kCupPoints[static_cast<int>(cup)]);
        // A lower value is a better cup, and None is worse than the three. The points above are
        // paid for each finish with a cup, improved or not.
        if (cup < result.bestCup) {
            result.improved = true;
            if (cup == RaceCup::Gold) result.firstGold = true;
            result.bestCup = cup;
        }
        raceInfos[raceIndex() + 1].unlocked = true;
    }
    save();
}

void GameData::awardPoints(int points) {
    currentResult().rewardPending = true;
    pendingScore += points;
}

int GameData::recountGolds() {
    goldCount = static_cast<int>(std::ranges::count(raceInfos, RaceCup::Gold, &RaceInfo::bestCup));
    return goldCount;
}

int GameData::getRaceUnlocked() const {
    return static_cast<int>(std::count_if(raceInfos.begin(), raceInfos.begin() + kCampaignRaces,
                                          [](const RaceInfo& race) { return race.unlocked; }));
}
