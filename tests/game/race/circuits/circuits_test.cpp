// Every circuit of the package, raced by the real cars and drivers: a full grid of computer cars
// over many seeds, and a lap by a car steered with the keys as a player steers it.

#include <gtest/gtest.h>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <random>

#include "common/seeded_random.h"
#include "game/race/car/race_fixture.h"
#include "game/race/items/malus.h"
#include "game/race/items/pickups.h"

namespace {

constexpr int kCircuits = 9;
constexpr int kGridSize = 10;
constexpr int kLaps = 3;
/// A car that gains no ground along the root line in this many frames is stuck.
constexpr int kStuckFrames = 60;
constexpr int kMostFrames = 30 * 60 * 4;
constexpr uint32_t kSeeds = 20;
/// As many as the busiest races have.
constexpr size_t kHazards = 6;
constexpr size_t kPickups = 4;
/// The campaign's computer drivers run at 78 to 93 per cent of their top speed.
constexpr float kSlowestDrivers = 0.78f;

std::vector<std::string> everyTrackFile() {
    std::vector<std::string> files;
    for (int circuit = 1; circuit <= kCircuits; ++circuit)
        for (const char* direction : {"", "i"})
            files.push_back(fmt::format("track{:02}{}.vxpath", circuit, direction));
    return files;
}

float wrapDegrees(float angle) {
    return std::remainder(angle, 360.0f);
}

class Circuit : public test::RaceFixture, public testing::WithParamInterface<std::string> {
protected:
    /// A race of three laps on the file, headed as its races are, with these opponents.
    static RaceProperties raceOnTheFile(std::vector<int> opponents) {
        RaceProperties record = raceOn(GetParam(), std::move(opponents));
        record.inverse = GetParam().ends_with("i.vxpath");
        record.direction = record.inverse ? 90 : -90;
        record.laps = kLaps;
        return record;
    }

    /// Ten different cars of the configuration, as car numbers.
    static std::vector<int> gridFor(std::mt19937& draw) {
        std::vector<int> numbers(gameData().cars.size());
        std::iota(numbers.begin(), numbers.end(), 1);
        std::ranges::shuffle(numbers, draw);
        numbers.resize(kGridSize);
        return numbers;
    }

    /// A car's record of the race, frame by frame.
    struct Watch {
        float furthest = std::numeric_limits<float>::lowest();
        int lastGain = 0;
        bool seen = false;
        int crossings = 0;
        int laps = 0;
        bool timing = false;
        bool finished = false;
    };

    /// From the grid the first crossing of the line starts the clock, and each one after it ends
    /// a lap. The grid lies behind the line, so the first look at the car is taken as it stands.
    static std::string countsEachCrossingOnce(const BaseCar& car, Watch& watch) {
        const bool crossed = car.lapCounter == watch.crossings + 1;
        std::string fault;
        if (!watch.seen)
            watch.seen = true;
        else if (car.lapCounter != watch.crossings && !crossed)
            fault = fmt::format("the line was crossed backwards, {} to {}", watch.crossings,
                                car.lapCounter);
        else if (car.getLaps() != watch.laps + (crossed && watch.timing ? 1 : 0))
            fault = fmt::format("{} laps after {}, the line {}crossed", car.getLaps(), watch.laps,
                                crossed ? "" : "not ");
        watch.crossings = car.lapCounter;
        watch.laps = car.getLaps();
        watch.timing = car.timing;
        return fault;
    }

    /// Each car in a place of its own, from the first to the last.
    static std::string everyPlaceHeldOnce(const std::vector<Ref<BaseCar>>& cars) {
        std::vector<int> places;
        for (const Ref<BaseCar>& car : cars) places.push_back(car->racePosition);
        std::ranges::sort(places);
        for (int place = 0; const int held : places)
            if (held != place++) return fmt::format("the places are {}", fmt::join(places, ", "));
        return {};
    }

    /// Puts items of the kinds that `make` chooses on that many of the places of that key.
    template <class Make>
    void layItems(const char* key, size_t count, std::mt19937& draw, Make make) {
        std::vector<Event*> places;
        track().findEventsByKey(key, places);
        std::ranges::shuffle(places, draw);
        for (size_t i = 0; i < std::min(count, places.size()); ++i)
            make(i, places[i]->rect.centre(), places[i]);
    }

    /// Nine opponents and the player's car, which the computer drives too, race until all have
    /// finished, among hazards and pickups, each in a place of its own all along. Answers the first
    /// fault seen, or nothing.
    std::string raceTheFullGrid(uint32_t seed) {
        tools::seedRandom(seed);
        std::mt19937 draw(seed);
        std::vector<int> grid = gridFor(draw);
        const int playersCar = grid.back() - 1;
        grid.pop_back();
        RaceProperties record = raceOnTheFile(grid);
        record.ai = std::lerp(kSlowestDrivers, 1.0f, float(seed % 5) / 4);
        startRace(record);
        layItems("malus", kHazards, draw, [&](size_t i, Point at, Event* place) {
            if (i % 2)
                items().place<MalusOil>(at, place);
            else
                items().place<MalusWater>(at, place);
        });
        layItems("bonus", kPickups, draw, [&](size_t i, Point at, Event* place) {
            if (i % 2)
                items().place<BonusNitro>(at, place);
            else
                items().place<BonusTire>(at, place);
        });
        BaseCar* player = race().addPlayersCar(playersCar);
        if (!player || items().cars().size() != kGridSize) return "the grid is not full";
        player->ai(track().randomLine(), false);
        go();

        std::map<const BaseCar*, Watch> watches;
        for (int frame = 0; frame < kMostFrames; ++frame) {
            this->frame();
            if (const std::string fault = everyPlaceHeldOnce(items().cars()); !fault.empty())
                return fmt::format("{} on frame {}", fault, frame);
            int finished = 0;
            for (const Ref<BaseCar>& car : items().cars()) {
                Watch& watch = watches[car.get()];
                const auto where = [&] {
                    return fmt::format("{} at ({:.0f}, {:.0f}) on frame {}",
                                       car->carProperties.name, car->position().x,
                                       car->position().y, frame);
                };
                if (watch.finished) {
                    ++finished;
                    continue;
                }
                if (const std::string fault = countsEachCrossingOnce(*car, watch); !fault.empty())
                    return fmt::format("{}: {}", fault, where());
                if (car->finished) {
                    watch.finished = true;
                    continue;
                }
                if (car->startDelay > 0 || car->distanceCovered() > watch.furthest) {
                    watch.furthest = std::max(watch.furthest, car->distanceCovered());
                    watch.lastGain = frame;
                } else if (frame - watch.lastGain > kStuckFrames) {
                    return fmt::format("stuck: {}", where());
                }
            }
            if (finished == kGridSize) return {};
        }
        return fmt::format("time is up after {} frames", kMostFrames);
    }

    /// A driver at the keys, who makes for the points of a racing line one after the other,
    /// lifting off where the line turns sharply.
    void steer(BaseCar& car, const std::vector<Point>& line, size_t& next) const {
        constexpr float kReach = 45;
        constexpr float kDeadBand = 3;
        constexpr float kLiftAngle = 40;
        while (distance(car.position(), line[next % line.size()]) < kReach) ++next;
        const Point to = line[next % line.size()] - car.position();
        const float error = wrapDegrees(engine::degrees(std::atan2(to.y, to.x)) - car.heading);
        // A key turns at the full rate, as a button on the screen does.
        gameData().steer = 1;
        if (error > kDeadBand) {
            car.noleft();
            car.right();
        } else if (error < -kDeadBand) {
            car.noright();
            car.left();
        } else {
            car.noleft();
            car.noright();
        }
        car.gas = std::abs(error) < kLiftAngle;
    }
};

TEST_P(Circuit, EveryCarOfAFullComputerGridFinishesWithoutGettingStuckOrMiscountingALap) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        EXPECT_EQ(raceTheFullGrid(seed), "");
    }
}

TEST_P(Circuit, ALapSteeredWithTheKeysAlongEachRacingLineInEveryCarCountsOnceWithoutAWarning) {
    startRace(raceOnTheFile({}));
    const size_t lines = track().numberedPaths("path").size();
    ASSERT_GE(lines, 3u);
    for (size_t which = 0; which < lines; ++which)
        for (int number = 0; number < int(gameData().cars.size()); ++number) {
            SCOPED_TRACE(fmt::format("path{:02}, car {}", which + 1, number + 1));
            tools::seedRandom(1);
            startRace(raceOnTheFile({}));
            const std::vector<Point> line = track().numberedPaths("path")[which]->points;
            BaseCar& car = *race().addPlayersCar(number);
            go();
            size_t next = 0;
            bool warned = false;
            Watch watch;
            int framesOffTheRoad = 0;
            for (int frame = 0; frame < kMostFrames && car.getLaps() == 0; ++frame) {
                steer(car, line, next);
                this->frame();
                warned = warned || car.wrongWay;
                framesOffTheRoad += TrackMask::isRoad(car.terrain) ? 0 : 1;
                ASSERT_EQ(countsEachCrossingOnce(car, watch), "") << "frame " << frame;
            }
            EXPECT_EQ(car.getLaps(), 1);
            EXPECT_FALSE(warned);
            EXPECT_EQ(framesOffTheRoad, 0) << "the line leaves the road, or cannot be followed";
        }
}

INSTANTIATE_TEST_SUITE_P(EveryTrackFile, Circuit, testing::ValuesIn(everyTrackFile()),
                         [](const auto& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
