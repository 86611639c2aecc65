/*
 * Watches a running game frame by frame and compares what the player did with what the game holds
 * and has stored. follow() takes one reading per frame and turns changes between frames into
 * tallies, saved layouts and best laps. check() then runs the five comparisons over that record,
 * and prints a finding the first time its `what` is met. Achievements are judged against a
 * baseline of counts and feats, which must be taken together while no cup is being given.
 * summary() tells how much evidence the comparisons had.
 */
#include "drive/checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "drive/session.h"

namespace drive {
namespace {

/// A time-attack race reports its best lap as it is left, which the scene may do some frames
/// after the next one has started to run.
constexpr int64_t kReportFrames = 60;
constexpr const char* kMenuScene = "SceneMenu";

std::string points(const ControlPoints& layout) {
    return fmt::format("left ({}, {}), right ({}, {}), pedal ({}, {})", layout[0].x, layout[0].y,
                       layout[1].x, layout[1].y, layout[2].x, layout[2].y);
}

// The cup is used as an index, so it must be 0 to 2. keptProgress leaves it empty for a value
// outside the range from Gold to just before None.
std::string cupName(const std::optional<int>& cup) {
    static constexpr const char* names[] = {"gold", "silver", "bronze"};
    return cup ? names[*cup] : "no cup";
}

/// Gold cups that the menu has started to show: from then on their rewards are the player's.
int shownGolds(const KeptProgress& progress) {
    return static_cast<int>(std::ranges::count_if(
        progress.races, [](const KeptRace& race) { return race.gold && !race.improved; }));
}

/// A first gold cup that the menu has started to show, but whose landing has yet to count it.
bool uncountedGold(const KeptRace& race) {
    return race.gold && !race.improved && race.firstGold;
}

/// The game counts what it has shown: no first gold cup is between the start of its zoom, from
/// which the checks count it as a feat, and its landing, which counts it in the achievements.
bool atRest() {
    // With no progress held this is false, so the baseline waits for the game's data as well as
    // for the cup.
    const std::optional<KeptProgress> held = heldProgress();
    return held && std::ranges::none_of(held->races, uncountedGold);
}

}  // namespace

// Keeps a reference, so the session must outlive the checks.
Checks::Checks(const Session& session) : session_(session) {}

void Checks::follow() {
    const GameReading game = readGame();
    // Counts taken while a cup is being given would meet it again as it lands.
    if (startCounts_.empty() && atRest()) {
        // An empty startCounts_ means that no baseline exists yet, so this is tried again each
        // frame until some achievements can be read.
        startCounts_ = readAchievements();
        if (!startCounts_.empty()) {
            // Feats from before the baseline are already in the counts just read. Keeping both
            // lets achievements() add only the difference.
            startFeats_ = feats();
            countedSince_ = session_.frame();
        }
    }
    const RaceItems items = readItems();
    followHits(items.cones, conesHit_, cones_);
    followHits(items.chickens, chickensHit_, chickens_);
    const bool closing = unlockClosing();
    // Counts the frame on which the closing ends, so a message that takes many frames to leave
    // counts once. Leaving the menu ends it too, hence the test of the scene.
    if (unlockClosing_ && !closing && game.scene == kMenuScene) ++unlocksClosed_;
    unlockClosing_ = closing;
    followEditor();
    followRaceControls();
    followAttack(game);
}

// Items are told apart by address. An item that stays hit for 30 frames counts once, because
// insert() reports success only for an address not yet in the set.
void Checks::followHits(const std::vector<HitItem>& items, std::set<const void*>& hit, int& count) {
    for (const HitItem& item : items) {
        if (item.hit && hit.insert(item.item).second) ++count;
        // An item is never run over twice: one that is not, where one was, is a new item.
        if (!item.hit) hit.erase(item.item);
    }
}

void Checks::followEditor() {
    const std::optional<EditorReading> editor = readEditor();
    // Goes on for one frame after the editor has left, to catch a save made on leaving. Past this
    // line, an empty lastEditor_ means that `editor` is set, which the branch below relies on.
    if (!editor && !lastEditor_) return;
    const std::string bytes = controllerFile();
    if (!lastEditor_) {
        // The bytes found on arrival are the baseline: only a later change counts as a save.
        controllerBytes_ = bytes;
        compareLayout(editor->scheme, editor->layout, "the editor shows on its return");
    } else if (bytes != controllerBytes_) {
        // Saved in this frame: by what the editor showed, or showed last if it has just left.
        const EditorReading& saving = editor ? *editor : *lastEditor_;
        // A later save of the same scheme replaces the earlier one, so comparisons use the latest.
        savedLayouts_[saving.scheme] = saving.layout;
        controllerBytes_ = bytes;
    }
    lastEditor_ = editor;
}

void Checks::followRaceControls() {
    const std::optional<RaceControls> controls = readRaceControls();
    // The player's address stands for the race, so its layout is compared once, on the first frame
    // that its buttons can be read.
    if (controls && controls->player != racePlayer_)
        compareLayout(controls->scheme, controls->layout, "the race shows");
    // Cleared when there are no controls to read, so that a later race is compared even if its
    // player gets the same address.
    racePlayer_ = controls ? controls->player : nullptr;
}

void Checks::compareLayout(int scheme, const ControlPoints& shown, const char* where) {
    // A scheme with no save noticed has nothing to be compared with. A difference is stored at
    // once, since the screen that showed it may be gone by the next check.
    const auto saved = savedLayouts_.find(scheme);
    if (saved != savedLayouts_.end() && saved->second != shown)
        seen_.push_back({fmt::format("the layout of control scheme {}", scheme),
                         fmt::format("the editor saved {}; {} {}", points(saved->second), where,
                                     points(shown))});
}

void Checks::followAttack(const GameReading& game) {
    const std::optional<AttackReading> attack = game.sceneState ? readAttack() : std::nullopt;
    if (attack) {
        // The first reading of a race stays as `start`; a change of race index begins a new one.
        // Only `best` moves after that.
        if (!attack_ || attack_->start.race != attack->race) attack_ = {*attack, attack->bestTime};
        attack_->best = attack->bestTime;
        return;
    }
    if (!attack_) return;
    // A lower time is better, and an equal one is no improvement. A race without a board has
    // nowhere to leave its lap.
    if (attack_->best < attack_->start.bestTime && !attack_->start.board.empty()) {
        // An existing entry is left as it is by try_emplace, and the minimum then decides: 31.5 s
        // kept and 30.9 s driven give 30.9 s. The frame is renewed either way, which restarts the
        // wait in boards().
        auto [lap, made] = bestLaps_.try_emplace(attack_->start.board, Lap{attack_->best, 0});
        lap->second = {std::min(lap->second.seconds, attack_->best), session_.frame()};
    }
    attack_.reset();
}

void Checks::check(const std::string& when) {
    ++checks_;
    std::vector<Finding> found;
    using Part = std::vector<Finding> (Checks::*)() const;
    for (const Part part : {&Checks::cups, &Checks::achievements, &Checks::rewards, &Checks::boards,
                            &Checks::layouts})
        for (Finding& finding : (this->*part)()) found.push_back(std::move(finding));
    // Only `what` decides whether a finding is new, so the same fault with another detail is not
    // printed again. The size of printed_ is also the number of findings.
    for (const Finding& finding : found)
        if (printed_.insert(finding.what).second)
            std::fputs(fmt::format("check failed {}, frame {}: {}: {}\n", when, session_.frame(),
                                   finding.what, finding.detail)
                           .c_str(),
                       stderr);
}

std::string Checks::summary() const {
    const std::map<CountedFeat, int> done = feats();
    const std::string counted =
        countedSince_
            ? fmt::format("achievements counted from frame {}", *countedSince_)
            : std::string("no achievements counted: none loaded, or a cup being given throughout");
    return fmt::format(
        "  checked: {} checks, {} gold cups shown, {} new car messages closed, {} cones and {} "
        "chickens hit, {} boards with a best lap, {} saved layouts, {}; {} things found\n",
        checks_, done.at(CountedFeat::FirstGold), unlocksClosed_, cones_, chickens_,
        bestLaps_.size(), savedLayouts_.size(), counted, printed_.size());
}

// Has a key for each feat but Other, so at() must not be asked for that one. Gold cups are read
// from the held progress, while the rest are tallies of follow().
std::map<CountedFeat, int> Checks::feats() const {
    const std::optional<KeptProgress> held = heldProgress();
    return {{CountedFeat::FirstGold, held ? shownGolds(*held) : 0},
            {CountedFeat::UnlockClosed, unlocksClosed_},
            {CountedFeat::ChickenHit, chickens_},
            {CountedFeat::ConeHit, cones_}};
}

std::vector<Checks::Finding> Checks::cups() const {
    const std::optional<KeptProgress> held = heldProgress();
    if (!held) return {};
    // A home that cannot be written keeps no save, and the game says so in its log.
    const SavedProgress file = savedProgress();
    // No file is no finding, but a file that is there and gives no progress is one.
    if (file.missing) return {};
    const std::optional<KeptProgress>& saved = file.progress;
    if (!saved) return {{"the save", "the plain save file is damaged"}};
    std::vector<Finding> found;
    for (size_t race = 0; race < held->races.size() && race < saved->races.size(); ++race)
        if (held->races[race].cup != saved->races[race].cup)
            found.push_back(
                {fmt::format("the cup of race {}", race + 1),
                 fmt::format("the race list shows {}, the save keeps {}",
                             cupName(held->races[race].cup), cupName(saved->races[race].cup))});
    // Counted from the save's own races, so this tests the file against itself and not against the
    // game.
    const int golds = static_cast<int>(std::ranges::count(saved->races, true, &KeptRace::gold));
    if (saved->goldCount != golds)
        found.push_back(
            {"the save's gold cups",
             fmt::format("expected {}, the races' gold cups, found {}", golds, saved->goldCount)});
    return found;
}

std::vector<Checks::Finding> Checks::achievements() const {
    const std::vector<AchievementReading> now = readAchievements();
    // The sizes differ while there is no baseline, or when the achievements can no longer be read;
    // neither can be judged.
    if (now.size() != startCounts_.size()) return {};
    const std::map<CountedFeat, int> done = feats();
    std::vector<Finding> found;
    for (size_t row = 0; row < now.size(); ++row) {
        const CountedFeat feat = now[row].feat;
        if (feat == CountedFeat::Other) continue;
        // With a target of 10, a starting count of 8, 1 feat at the start and 5 now, 8 + 5 - 1 =
        // 12 is held to 10. Rows are paired by index, which works because both readings follow the
        // same table.
        const int expected = std::min(
            now[row].target, startCounts_[row].count + done.at(feat) - startFeats_.at(feat));
        if (now[row].count != expected)
            found.push_back({fmt::format("achievement {}", row + 1),
                             fmt::format("expected {} of {}, found {}", expected, now[row].target,
                                         now[row].count)});
    }
    return found;
}

std::vector<Checks::Finding> Checks::rewards() const {
    const std::optional<KeptProgress> held = heldProgress();
    if (!held) return {};
    std::vector<Finding> found;
    for (size_t race = 0; race < held->races.size(); ++race) {
        const KeptRace& result = held->races[race];
        if (uncountedGold(result))
            found.push_back({fmt::format("the rewards of race {}", race + 1),
                             "the menu has shown its first gold cup, but never counted the cup, "
                             "its points and its achievements"});
    }
    const int golds = shownGolds(*held);
    const std::vector<CarEntry> cars = readArcade().cars;
    // Starts at the second car. A car that needs 3 cups is found here if 4 were shown and it is
    // not marked as announced.
    for (size_t car = 1; car < cars.size() && car < held->announced.size(); ++car)
        if (cars[car].cups > 0 && cars[car].cups <= golds && !held->announced[car])
            found.push_back({fmt::format("car {}, {}", car + 1, cars[car].name),
                             fmt::format("needs {} gold cups and {} were shown, but it was "
                                         "never offered",
                                         cars[car].cups, golds)});
    return found;
}

std::vector<Checks::Finding> Checks::boards() const {
    std::vector<Finding> found;
    for (const auto& [board, lap] : bestLaps_) {
        // A race left at frame 1000 is passed over up to frame 1059 and looked up from frame 1060.
        if (session_.frame() - lap.since < kReportFrames) continue;
        const int best = reportedLap(lap.seconds);
        const std::optional<int> score = boardScore(board, kPlayerName);
        // A lower score than expected is accepted, as it is a better lap; only a missing or slower
        // one is found.
        if (!score || *score > best)
            found.push_back({fmt::format("the board \"{}\"", board),
                             fmt::format("expected the player's best lap, {} ms, found {}", best,
                                         score ? fmt::format("{} ms", *score) : "none")});
    }
    return found;
}

std::vector<Checks::Finding> Checks::layouts() const {
    // Differences met on screen come back at every check, and check() prints them once.
    std::vector<Finding> found = seen_;
    const std::string file = controllerFile();
    for (const auto& [scheme, layout] : savedLayouts_) {
        const std::optional<ControlPoints> stored = layoutInFile(file, scheme);
        // An empty optional differs from any layout, so a file too short for the scheme is found
        // as well.
        if (stored != layout)
            found.push_back({fmt::format("the layout of control scheme {} in its file", scheme),
                             fmt::format("the editor saved {}; the file holds {}", points(layout),
                                         stored ? points(*stored) : "none")});
    }
    return found;
}

}  // namespace drive
