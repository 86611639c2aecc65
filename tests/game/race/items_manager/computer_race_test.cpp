/*
 * Races nine computer cars over each circuit in both directions, with three seeds, and expects
 * them all to finish. `fullGridOn` prepares the record, `runToTheEnd` steps the race and watches
 * each car's progress, and the test checks the outcome. A stuck car is noted but does not end the
 * run, so one failure reports both where it stood and how many finished.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>

#include "common/seeded_random.h"
#include "game/race/car/race_fixture.h"

namespace {

constexpr int kFullGrid[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kLaps = 3;
/// In frames: a car that covers less than `kStuckDistance` in this long is stuck.
constexpr int kStuckFrames = 60;
constexpr float kStuckDistance = 20;
// Six minutes at 30 frames a second, 10800 frames.
constexpr int kMostFrames = 30 * 60 * 6;

class ComputerRace : public test::RaceFixture {
protected:
    /// The game's own record of the first race on that file, with a full grid of opponents.
    RaceProperties fullGridOn(const std::string& file) {
        RaceProperties record = raceOn(file);
        for (const RaceProperties& race : gameData().tracks) {
            if (race.file == file) {
                record.direction = race.direction;
                record.inverse = race.inverse;
                // The opponents' settings are taken over only from a plain race; for another type
                // the record keeps those of `raceOn`.
                record.ai = race.type == RaceType::Race ? race.ai : record.ai;
                break;
            }
        }
        // Leaves out the last of the ten numbers, which gives the nine cars the test counts on.
        record.cars.assign(std::begin(kFullGrid), std::end(kFullGrid) - 1);
        record.laps = kLaps;
        return record;
    }

    struct Outcome {
        int frames = 0;
        int finished = 0;
        // Describes the first car found stuck; empty if there was none.
        std::string stuck;
    };

    /// Runs until every car has finished, or time is up.
    Outcome runToTheEnd() {
        Outcome outcome;
        std::map<const BaseCar*, std::pair<Point, int>> lastMove;
        for (; outcome.frames < kMostFrames; ++outcome.frames) {
            frame();
            // Counted afresh each frame, since the loop below visits the finished cars again.
            outcome.finished = 0;
            for (const Ref<BaseCar>& car : items().cars()) {
                // A car seen for the first time gets the origin and frame 0 as its last move.
                auto& [from, since] = lastMove[car.get()];
                if (car->finished) {
                    ++outcome.finished;
                    since = outcome.frames;
                } else if (distance(from, car->position()) > kStuckDistance ||
                           car->startDelay > 0) {
                    // The reference point moves only once the car is more than 20 units from it,
                    // so slow progress adds up, while circling on one spot counts as stuck after
                    // 60 frames.
                    from = car->position();
                    since = outcome.frames;
                } else if (outcome.frames - since > kStuckFrames && outcome.stuck.empty()) {
                    outcome.stuck =
                        fmt::format("{} at ({}, {}) on frame {}", car->carProperties.name, from.x,
                                    from.y, outcome.frames);
                }
            }
            if (outcome.finished == std::ssize(items().cars())) break;
        }
        return outcome;
    }
};

TEST_F(ComputerRace, EveryCarOfAFullGridFinishesThreeLapsWithoutGettingStuck) {
    for (int circuit = 1; circuit <= 9; ++circuit) {
        for (const char* direction : {"", "i"}) {
            for (const uint32_t seed : {1u, 2u, 3u}) {
                const std::string file = fmt::format("track{:02}{}.vxpath", circuit, direction);
                SCOPED_TRACE(fmt::format("{}, seed {}", file, seed));
                // Seeded before the race is built, so that random draws made while building it
                // repeat as well.
                tools::seedRandom(seed);
                startRace(fullGridOn(file));
                ASSERT_EQ(items().cars().size(), 9u);
                go();
                const Outcome outcome = runToTheEnd();
                EXPECT_EQ(outcome.finished, 9) << outcome.frames;
                EXPECT_EQ(outcome.stuck, "");
                for (const Ref<BaseCar>& car : items().cars()) EXPECT_EQ(car->getLaps(), kLaps);
            }
        }
    }
}

}  // namespace
