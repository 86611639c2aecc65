#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "drive/game.h"
#include "drive/script.h"
#include "engine/base/geometry.h"

namespace drive {

/// How one try at a race went, as the player saw it.
struct Outcome {
    /// "1st of 4", "12 of 9 hits, 3.0 s left", "lap 21.30 of 22.00", "0.40 laps behind the
    /// winner" for a try given up, or "no finish".
    std::string result;
    bool gold = false;
    bool cup = false;
    /// First place, or the mission done.
    bool won = false;
    /// Seconds ahead of the next car (behind the winner when below 0, at the player's pace for a
    /// try given up), hits beyond those needed, or seconds under the lap to beat.
    std::optional<float> margin;
    std::optional<float> bestLap;
    /// Seconds from the start to the finish.
    std::optional<float> time;
};

/// Watches one try at a race frame by frame, and tells how it went.
class RaceWatch {
public:
    static constexpr float kFrameSeconds = 1.0f / 30;

    /// One frame of the race, from the start lights going out.
    void see(const GameReading& game);
    /// How it went, or stands, by the rules of the race.
    Outcome outcome(const RaceEntry& race) const;

    /// Whether the player can still win, and still take a cup.
    bool canWin(const RaceEntry& race) const;
    bool canTakeCup(const RaceEntry& race) const;

    float seconds() const { return static_cast<float>(frames_) * kFrameSeconds; }
    bool playerFinished() const { return finish_.has_value(); }

private:
    /// The player's laps so far, on the average.
    float meanLap() const;

    struct Finish {
        float seconds = 0;
        int place = 0;
        /// How far ahead of the best of the others, in laps.
        float lead = 0;
        int hits = 0;
    };

    int frames_ = 0;
    /// Opponents that finished before the player, and when the first did.
    int opponentsHome_ = 0;
    std::optional<float> firstHome_;
    /// Laps between the winner and the player when the winner came home.
    float behindWinner_ = 0;
    std::optional<Finish> finish_;
    int hits_ = 0;
    int laps_ = 0;
    float lapTime_ = 0;
    std::vector<float> lapTimes_;
};

/// The open car that the race admits with the best ratings: top speed, then acceleration, then
/// tyres. Absent when none is open to it.
std::optional<int> bestCar(const ArcadeReading& arcade, const RaceEntry& race);
/// Why that car cannot race there, or nothing when it can.
std::optional<std::string> carRefused(const ArcadeReading& arcade, const RaceEntry& race, int car);

/// Plays arcade races through the menus as a player would, from the title or the race list: it
/// chooses the race and the car, hands the car to the autopilot, and after the result plays
/// again, or goes back to the menu by the bonus game when there is one. It waits out the cups,
/// the points and the new cars that the menu announces.
class Campaign {
public:
    /// What it needs of the program that plays.
    struct Hands {
        /// One frame, the autopilot driving if it is on.
        std::function<void()> frame;
        /// A short touch, in view points.
        std::function<void(engine::Point)> tap;
        std::function<void()> back;
        std::function<void(bool)> autopilot;
        /// The middle of the screen, in view points, where a tap closes a message.
        engine::Point middle;
    };

    /// Each race's line goes to `report`.
    Campaign(Hands hands, std::ostream& report) : hands_(std::move(hands)), report_(report) {}

    /// Throws std::runtime_error when a race does not come to what is expected, or the game does
    /// not answer as a player would expect.
    void play(const PlayRaces& command);

private:
    struct Try {
        Outcome outcome;
        /// The result is shown; otherwise the try was broken off and the race is paused.
        bool shown = false;
    };

    void toRaceList();
    void settle();
    void select(int race);
    void start(const RaceEntry& race, int car);
    /// Taps the menu's arrows until it shows the one wanted of a list.
    void browse(const std::function<int()>& shown, int wanted, const std::string& what);
    Try drive(const RaceEntry& race, Expect expect);
    void again(const Try& done);
    void leave(const Try& done);
    void report(int race, const RaceEntry& entry, int car, int tries, const Outcome& outcome);

    void press(const std::string& frame, int limit = kDefaultLimit);
    /// Steps until `done` holds; throws, saying what was awaited, after `limit` frames.
    void waitFor(const std::function<bool()>& done, const std::string& what,
                 int limit = kDefaultLimit);

    Hands hands_;
    std::ostream& report_;
};

}  // namespace drive
