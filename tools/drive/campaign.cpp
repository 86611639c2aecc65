/*
 * Plays a list of arcade races through the game's menus and judges each try against what was asked
 * of it. Control runs from the race list through the choice of race and car, the drive, the way
 * out and the report, and a std::runtime_error ends it when a step or an expectation fails.
 * Waiting is polling: a condition is checked, a frame runs, and many conditions tap buttons
 * themselves. During a drive a RaceWatch takes one reading per frame and turns laps, places and
 * hits into an Outcome. Races and cars count from 0 inside, from 1 in commands, messages and
 * reports.
 */
#include "drive/campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>
#include <ostream>
#include <stdexcept>
#include <tuple>

#include "drive/buttons.h"

namespace drive {
namespace {

// The race scene's states, as the game numbers them.
constexpr int kBriefing = 1;
constexpr int kBriefingWaits = 2;
constexpr int kRacing = 6;
constexpr int kCup = 7;
constexpr int kStandings = 8;
constexpr int kMissionResult = 10;
constexpr int kAttackResult = 11;
constexpr int kBonusWarning = 14;
// The bonus game's.
constexpr int kBonusInstructions = 0;
constexpr int kBonusResult = 4;

/// Frames a try may race before it is given up: five minutes, more than any race takes.
constexpr int kTryLimit = 9000;
/// How long the race list stays quiet before it counts as settled: longer than a cup's arrival.
constexpr int kQuietFrames = 90;
/// Between two taps on a new car's message.
constexpr int kTapInterval = 15;

bool isMission(const RaceEntry& race) {
    return race.type == "PRECISION" || race.type == "CHICKEN";
}

bool isAttack(const RaceEntry& race) {
    return race.type == "ATTACK";
}

/// Places that win a cup.
int cupPlaces(const RaceEntry& race) {
    return race.type == "HEADtoHEAD" ? 1 : 3;
}

// The place counts from 0, so 0 gives "1st" and 3 gives "4th".
std::string ordinal(int place) {
    static const char* const kSuffixes[] = {"st", "nd", "rd"};
    return fmt::format("{}{}", place + 1, place < 3 ? kSuffixes[place] : "th");
}

std::optional<float> best(const std::vector<float>& laps) {
    if (laps.empty()) return std::nullopt;
    return *std::ranges::min_element(laps);
}

std::optional<int> state(const GameReading& game) {
    return game.sceneState;
}

bool showsResult(int state) {
    return state == kCup || state == kStandings || state == kMissionResult ||
           state == kAttackResult;
}

// An absent value becomes a JSON null. The rounding is done in double, so a float lap of 21.304 is
// written as 21.3 without the tail of digits a widened float would show.
nlohmann::json optional(const std::optional<float>& value) {
    return value ? nlohmann::json(std::round(double(*value) * 100) / 100) : nlohmann::json();
}

}  // namespace

// Must be called once per frame, since seconds() is just the count of these calls. The finish
// freezes everything: later calls change neither the time nor the laps.
void RaceWatch::see(const GameReading& game) {
    if (finish_) return;
    ++frames_;
    const CarReading* player = nullptr;
    float bestOther = -1000;
    for (const CarReading& car : game.cars) {
        if (car.player) {
            player = &car;
            continue;
        }
        bestOther = std::max(bestOther, car.distance);
    }
    // The frame has already been counted, so the clock runs on through a reading without the
    // player's car.
    if (!player) return;
    // A lap ends when the count goes up, and its clock starts again.
    if (player->laps > laps_) lapTimes_.push_back(lapTime_ + kFrameSeconds);
    // Kept for the next call, and updated only after the lap check above. That check needs the
    // clock as it stood a frame before the lap ended: a stored 21.27 plus one frame gives a lap of
    // about 21.30.
    laps_ = player->laps;
    lapTime_ = player->lapTime;
    hits_ = player->hits;
    if (player->finished) {
        // The race ends for everyone with the player, so only those home before count.
        finish_ = Finish{.seconds = seconds(),
                         .place = player->place.value_or(0),
                         .lead = player->distance - bestOther,
                         .hits = player->hits};
        return;
    }
    // Reached only while the player is still driving, so an opponent that finishes in the player's
    // own last frame is not counted as home before.
    int home = 0;
    for (const CarReading& car : game.cars) home += !car.player && car.finished;
    // Taken once, at the first arrival. The later ones only raise opponentsHome_, and the gap to
    // the winner stays as it was at that moment.
    if (home > opponentsHome_ && !firstHome_) {
        firstHome_ = seconds();
        behindWinner_ = bestOther - player->distance;
    }
    opponentsHome_ = home;
}

float RaceWatch::meanLap() const {
    if (lapTimes_.empty()) return 0;
    return std::accumulate(lapTimes_.begin(), lapTimes_.end(), 0.0f) /
           static_cast<float>(lapTimes_.size());
}

// Places count from 0. Before the finish a single opponent home rules out first place; afterwards
// the recorded place decides.
bool RaceWatch::canWin(const RaceEntry& race) const {
    if (race.opponents == 0) return true;
    return finish_ ? finish_->place == 0 : opponentsHome_ == 0;
}

// With three cup places, two opponents home still leave third place open and a third one closes
// it. In a head to head the first one home does.
bool RaceWatch::canTakeCup(const RaceEntry& race) const {
    if (race.opponents == 0) return true;
    return finish_ ? finish_->place < cupPlaces(race) : opponentsHome_ < cupPlaces(race);
}

// May be called before the finish too, for a try broken off. Missions and attacks are judged
// first, by their own rules and without regard to places.
Outcome RaceWatch::outcome(const RaceEntry& race) const {
    Outcome outcome{.bestLap = best(lapTimes_)};
    if (finish_) outcome.time = finish_->seconds;
    if (isMission(race)) {
        // Done when the lap is driven, with the hits, before the time is up; the end of the time
        // ends the race for every car, the player's too.
        const float left = race.timeLimit - seconds();
        // Crossing the line is not enough: with a limit of 60 s, a finish after 1710 frames is 57
        // s and leaves 3 s, while one at 60 s or more counts as time up.
        const bool inTime = finish_ && left > 0;
        const bool done = inTime && hits_ >= race.hitsNeeded;
        outcome.result = fmt::format("{} of {} hits, {}", hits_, race.hitsNeeded,
                                     inTime ? fmt::format("{:.1f} s left", left) : "time up");
        // Counts hits, not seconds: 12 hits where 9 are needed give 3. It is set even when the
        // time ran out, so a positive margin alone does not mean the mission was done.
        outcome.margin = static_cast<float>(hits_ - race.hitsNeeded);
        outcome.won = outcome.cup = outcome.gold = done;
        return outcome;
    }
    if (isAttack(race)) {
        // Needs a completed lap but no finish, so a try stopped early can still succeed. A lap
        // equal to the target is enough.
        const bool under = outcome.bestLap && *outcome.bestLap <= race.targetLap;
        outcome.result = outcome.bestLap
                             ? fmt::format("lap {:.2f} of {:.2f}", *outcome.bestLap, race.targetLap)
                             : "no lap";
        // Positive when the target was beaten: a lap of 21.30 against 22.00 gives 0.70. Without a
        // lap it stays absent.
        if (outcome.bestLap) outcome.margin = race.targetLap - *outcome.bestLap;
        outcome.won = outcome.cup = outcome.gold = under;
        return outcome;
    }
    if (!finish_) {
        // A try given up once the winner was home: how far behind it the player was then.
        outcome.result =
            firstHome_ ? fmt::format("{:.2f} laps behind the winner", behindWinner_) : "no finish";
        // Turns laps into seconds at the player's mean pace: 0.40 laps behind with laps of 20 s
        // gives -8. Without a finished lap the mean is 0 and would report no gap at all, so the
        // margin is left out.
        if (firstHome_ && !lapTimes_.empty()) outcome.margin = -behindWinner_ * meanLap();
        return outcome;
    }
    const int place = finish_->place;
    outcome.result = fmt::format("{} of {}", ordinal(place), race.opponents + 1);
    outcome.won = outcome.gold = place == 0;
    outcome.cup = place < cupPlaces(race);
    if (place == 0) {
        // The gap in laps, at the pace of the player's laps.
        outcome.margin = finish_->lead * meanLap();
    } else if (firstHome_) {
        // Both times come from the same frame count, so a winner home at 60 s and the player at
        // 62.5 s give -2.5.
        outcome.margin = *firstHome_ - finish_->seconds;
    }
    return outcome;
}

// The index is checked before it is used, so a car number from a command can be passed in as it
// is. Having exactly as many golds as the car asks for opens it.
std::optional<std::string> carRefused(const ArcadeReading& arcade, const RaceEntry& race, int car) {
    if (car < 0 || car >= static_cast<int>(arcade.cars.size()))
        return fmt::format("there is no car {}", car + 1);
    const CarEntry& entry = arcade.cars[static_cast<size_t>(car)];
    if (!arcade.allCarsOpen && arcade.golds < entry.cups)
        return fmt::format("car {} needs {} gold cups, and {} are won", car + 1, entry.cups,
                           arcade.golds);
    if (std::ranges::find(race.barredCars, car) != race.barredCars.end())
        return fmt::format("car {} is too strong for the race", car + 1);
    return std::nullopt;
}

std::optional<int> bestCar(const ArcadeReading& arcade, const RaceEntry& race) {
    std::optional<int> chosen;
    // Tuples compare from the left, so acceleration matters only at equal top speed and tyres only
    // when both are equal. The index comes last, and gives a full tie to the later car.
    const auto rating = [&](int car) {
        const CarEntry& entry = arcade.cars[static_cast<size_t>(car)];
        return std::tuple(entry.speed, entry.acceleration, entry.tyres, car);
    };
    for (int car = 0; car < static_cast<int>(arcade.cars.size()); ++car)
        if (!carRefused(arcade, race, car) && (!chosen || rating(car) > rating(*chosen)))
            chosen = car;
    return chosen;
}

void Campaign::play(const PlayRaces& command) {
    for (const int number : command.races) {
        toRaceList();
        const int index = number - 1;
        ArcadeReading arcade = readArcade();
        if (index >= static_cast<int>(arcade.races.size()))
            throw std::runtime_error(
                fmt::format("race {}: the list has {} races", number, arcade.races.size()));
        select(index);
        // Read again now that the race is selected, and the entry is copied because it serves the
        // whole round of tries.
        arcade = readArcade();
        const RaceEntry race = arcade.races[static_cast<size_t>(index)];
        if (!race.unlocked) throw std::runtime_error(fmt::format("race {} is locked", number));

        // A car given by the race overrides the one in the command. Otherwise the command's
        // number, counted from 1, is used, and the best open car only when no number was given.
        std::optional<int> car = race.givenCar;
        if (!car) car = command.car ? std::optional(*command.car - 1) : bestCar(arcade, race);
        if (!car) throw std::runtime_error(fmt::format("race {}: no car is open to it", number));
        // The race's own car must be open by now as well, or no player could have it.
        if (const auto refused = carRefused(arcade, race, *car))
            throw std::runtime_error(fmt::format("race {}: {}", number, *refused));

        start(race, *car);
        int tries = 1;
        Try done = drive(race, command.expect);
        // Only a demand for gold is tried again; the other expectations are judged on a single
        // try. The first try counts, so a limit of 3 allows two repeats.
        while (command.expect == Expect::Gold && !done.outcome.gold && tries < command.tries) {
            again(done);
            ++tries;
            done = drive(race, command.expect);
        }
        // Leaving and reporting come before the verdict, so a race that misses its expectation
        // still gets its line and the game is back at the menu when the exception is thrown.
        leave(done);
        report(number, race, *car, tries, done.outcome);

        const Outcome& outcome = done.outcome;
        switch (command.expect) {
            case Expect::Gold:
                if (!outcome.gold)
                    throw std::runtime_error(fmt::format("race {}: no gold in {} tries, last {}",
                                                         number, tries, outcome.result));
                // Gold must also show in the game's own list, and the list has to settle before it
                // is read.
                toRaceList();
                if (!readArcade().races[static_cast<size_t>(index)].gold)
                    throw std::runtime_error(
                        fmt::format("race {}: won, but the race list shows no gold", number));
                break;
            case Expect::NoCup:
                if (outcome.cup)
                    throw std::runtime_error(
                        fmt::format("race {}: a cup after all, {}", number, outcome.result));
                break;
            case Expect::Beaten:
                if (outcome.won)
                    throw std::runtime_error(
                        fmt::format("race {}: won after all, {}", number, outcome.result));
                break;
            case Expect::Any: break;
        }
    }
}

// Can start from several menu pages: each poll takes at most one step towards the list. A button
// is looked for before it is pressed, because press would otherwise wait for it and hold up the
// whole loop.
void Campaign::toRaceList() {
    waitFor(
        [this] {
            const MenuView view = readArcade().menu;
            // The title, where the menu starts, counts as no state of its own.
            if ((view == MenuView::Main || view == MenuView::None) && findButton("Key_Play")) {
                press("Key_Play");
            } else if (view == MenuView::Modes && findButton("Key_Arcade")) {
                press("Key_Arcade");
            }
            return readArcade().menu == MenuView::Tracks;
        },
        "the race list");
    settle();
}

void Campaign::settle() {
    // Back from a race the list shows its cup, counts its points, then tells of a new car.
    int quiet = 0;
    // Counts polls on the new car's message, so the first tap comes at the 15th and another every
    // 15 after that.
    int sinceTap = 0;
    waitFor(
        [&] {
            const ArcadeReading arcade = readArcade();
            const GameReading game = readGame();
            if (arcade.menu == MenuView::Unlock) {
                // It ignores taps until its padlock has gone.
                quiet = 0;
                if (++sinceTap % kTapInterval == 0) hands_.tap(hands_.middle);
                return false;
            }
            // A moment of calm proves nothing, as another announcement may follow. All the
            // conditions must hold for 91 polls in a row, and one that fails starts the count
            // again.
            const bool ready =
                arcade.menu == MenuView::Tracks && game.pendingScore == 0 &&
                (findButton("Key_Right") || findButton("Key_Left") || findButton("Key_Confirm"));
            quiet = ready ? quiet + 1 : 0;
            return quiet > kQuietFrames;
        },
        "the race list to settle");
}

void Campaign::select(int race) {
    browse([] { return readArcade().race; }, race, fmt::format("race {} in the list", race + 1));
}

// Expects the race to be selected already. A race that gives its own car skips the car page, so
// waiting for that page would time out.
void Campaign::start(const RaceEntry& race, int car) {
    press("Key_Confirm");
    if (!race.givenCar) {
        waitFor([] { return readArcade().menu == MenuView::Cars; }, "the cars");
        browse([] { return readArcade().car; }, car, fmt::format("car {}", car + 1));
        press("Key_Confirm");
    }
    waitFor([] { return readGame().scene == "SceneGame"; }, "the race");
}

// Works on any list whose index grows to the right. The direction is worked out afresh at each
// poll, so an overshoot corrects itself; going from 2 to 5 takes three taps on the right arrow. A
// missing arrow just costs a frame.
void Campaign::browse(const std::function<int()>& shown, int wanted, const std::string& what) {
    waitFor(
        [&] {
            const int at = shown();
            if (at == wanted) return true;
            const char* arrow = at < wanted ? "Key_Right" : "Key_Left";
            if (findButton(arrow)) press(arrow);
            return shown() == wanted;
        },
        what);
}

// Begins at the briefing, both for a first try and after a repeat. It ends with either the result
// on screen or the race paused, and the returned flag tells again and leave which of the two they
// start from.
Campaign::Try Campaign::drive(const RaceEntry& race, Expect expect) {
    waitFor(
        [] {
            const std::optional<int> at = state(readGame());
            return at && (*at == kBriefing || *at == kBriefingWaits) && findButton("Key_Right");
        },
        "the briefing");
    press("Key_Right");
    waitFor([] { return state(readGame()) == kRacing; }, "the start");
    // Switched on only once the race runs, and off again before any menu button is tapped.
    hands_.autopilot(true);
    RaceWatch watch;
    Try done;
    for (int frame = 0; frame < kTryLimit; ++frame) {
        // Read before the frame is stepped, so the watch sees the first racing frame as well.
        const GameReading game = readGame();
        // The frame that brings the result may also bring the finish.
        watch.see(game);
        if (game.sceneState && showsResult(*game.sceneState)) {
            done.shown = true;
            break;
        }
        // Nothing more to learn of a try that cannot come to what is asked.
        if (expect == Expect::NoCup && !watch.canTakeCup(race)) break;
        if (expect == Expect::Beaten && !watch.canWin(race)) break;
        hands_.frame();
    }
    hands_.autopilot(false);
    done.outcome = watch.outcome(race);
    if (!done.shown) {
        // Opens the pause, whose buttons again and leave rely on after a try that was broken off.
        hands_.back();
        waitFor([] { return findButton("PlayAgain").has_value(); }, "the pause");
    }
    return done;
}

void Campaign::again(const Try& done) {
    if (done.shown) waitFor([] { return findButton("PlayAgain").has_value(); }, "the results");
    press("PlayAgain");
}

void Campaign::leave(const Try& done) {
    if (done.shown) {
        waitFor(
            [] {
                // A cup on show is waited out first, even if the button is already there.
                const std::optional<int> at = state(readGame());
                return at && *at != kCup && findButton("Key_Right");
            },
            "the results");
        press("Key_Right");
    } else {
        press("Exit_and_No");
        press("Confirm");
    }
    // A won race leads by the bonus game.
    waitFor(
        [this] {
            // One reading serves the whole poll, and each poll makes at most one tap. Only the
            // menu scene ends the wait, so a race without a bonus game passes straight through.
            const GameReading game = readGame();
            if (game.scene == "SceneMenu") return true;
            if (game.sceneState == kBonusWarning) {
                hands_.tap(hands_.middle);
            } else if (game.bonusState == kBonusInstructions && findButton("Key_Right")) {
                press("Key_Right");
            } else if (game.bonusOnZone || game.bonusState == kBonusResult) {
                hands_.tap(hands_.middle);
            }
            return false;
        },
        "the menu");
}

void Campaign::report(int race, const RaceEntry& entry, int car, int tries,
                      const Outcome& outcome) {
    nlohmann::json line = {{"race", race},
                           {"type", entry.type},
                           {"car", car + 1},
                           {"tries", tries},
                           {"result", outcome.result},
                           {"gold", outcome.gold},
                           {"margin", optional(outcome.margin)},
                           {"bestLap", optional(outcome.bestLap)},
                           {"time", optional(outcome.time)}};
    // Added only for races that set a lap to beat.
    if (entry.targetLap > 0) line["par"] = optional(entry.targetLap);
    // std::endl flushes, so the line is out even if the verdict on this race then throws.
    report_ << line.dump() << std::endl;
}

void Campaign::press(const std::string& frame, int limit) {
    std::optional<engine::Point> centre;
    // The condition stores the centre it finds, so once the wait returns there is a point to tap;
    // if no such button turns up, waitFor throws first.
    waitFor([&] { return (centre = findButton(frame)).has_value(); },
            fmt::format("a button showing {}", frame), limit);
    hands_.tap(*centre);
}

void Campaign::waitFor(const std::function<bool()>& done, const std::string& what, int limit) {
    // The condition is checked before the first frame, so one that already holds costs none. With
    // a limit of 2 it is checked three times, with two frames between, before the throw.
    for (int waited = 0; !done(); ++waited) {
        if (waited == limit)
            throw std::runtime_error(fmt::format("waited {} frames for {}", limit, what));
        hands_.frame();
    }
}

}  // namespace drive
