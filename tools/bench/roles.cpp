#include "bench/roles.h"

#include <malloc.h>

#include <algorithm>

#include "bench/bench_game.h"
#include "bench/samples.h"
#include "game/race/car/base_car.h"
#include "game/race/items/game_items_manager.h"
#include "game/screens/race/scene_game.h"

namespace bench {
namespace {

constexpr int kSecond = kStepsPerSecond;
/// How long each race after the first is raced, and how often a frame of it is shown.
constexpr int kRaceFrames = 10 * kSecond;
constexpr int kShowEvery = kSecond;

size_t marksOf(const GameItemsManager& items) {
    size_t marks = 0;
    for (const auto& car : items.cars()) marks += car->stripes.size();
    return marks;
}

/// What the game holds: the allocator first hands back what it keeps free, which would otherwise
/// stay resident by chance of where the last large blocks fell.
void reportMemory(Reporter& reporter, const char* when) {
    malloc_trim(0);
    const Memory memory = processMemory();
    reporter.figure(std::string("resident-") + when, memory.resident);
    reporter.figure(std::string("peak-") + when, memory.peak);
}

}  // namespace

void runGame(const Role& role, Reporter& reporter) {
    BenchGame game({});
    // The desktop host shows a frame before its first step.
    game.show();
    reporter.firstFrame();
    reporter.figure("window-width", game.windowSize().width);
    reporter.figure("window-height", game.windowSize().height);
    if (role.races < 1) return;

    const BenchGame::Built first = game.startRace();
    reporter.figure("build-first", first.milliseconds);
    game.goRacing(first.scene);
    Samples frames, calls;
    for (int frame = 0; frame < role.frames; ++frame) {
        frames.add(game.step() + timed([&] { game.show(); }));
        calls.add(game.drawCalls());
    }
    reporter.figure("frame-median", frames.median());
    reporter.figure("draw-calls-most", calls.largest());

    Samples builds;
    const int settled = std::min(kSettledRace, role.races);
    if (settled == 1) reportMemory(reporter, "settled");
    for (int race = 2; race <= role.races; ++race) {
        const BenchGame::Built again = game.restartRace();
        builds.add(again.milliseconds);
        game.goRacing(again.scene, kShowEvery);
        for (int frame = 1; frame <= kRaceFrames; ++frame) {
            game.step();
            if (frame % kShowEvery == 0) game.show();
        }
        if (race == settled) reportMemory(reporter, "settled");
    }
    reportMemory(reporter, "last");
    if (!builds.empty()) reporter.figure("build-again", builds.median());
}

void runSteps(const Role& role, Reporter& reporter) {
    BenchGame game({.window = false});
    const BenchGame::Built built = game.startRace();
    SceneGame& race = built.scene;
    game.goRacing(race);
    const GameItemsManager& items = *race.items();
    Samples steps;
    size_t effects = 0, marks = 0;
    // Until the player's car finishes, or for as many steps as asked.
    while (race.state() == SceneGame::State::Racing &&
           (role.steps == 0 || int(steps.size()) < role.steps)) {
        steps.add(game.step());
        effects = std::max(effects, items.effects().size());
        marks = std::max(marks, marksOf(items));
    }
    reporter.figure("step-median", steps.median());
    reporter.figure("step-p99", steps.percentile(0.99));
    reporter.figure("steps", double(steps.size()));
    reporter.figure("effects-most", double(effects));
    reporter.figure("marks-most", double(marks));
}

}  // namespace bench
