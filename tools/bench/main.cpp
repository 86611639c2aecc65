// vexoria-bench: how fast the game runs a ten-car race on this machine, against the least that a
// window of its size costs here.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/floor.h"
#include "bench/roles.h"
#include "bench/run.h"
#include "bench/samples.h"
#include "bench/table.h"
#include "engine/base/log.h"

namespace {

using namespace bench;

constexpr double kStepMedianTarget = 0.25;
constexpr double kStepP99Target = 1;
constexpr double kFrameToFloor = 4;
constexpr double kDrawCallsTarget = 12;
constexpr double kLaunchToFloor = 3;
constexpr double kBuildTarget = 33;
constexpr double kMemoryOverFloor = 50;
/// What the allocator may keep back between two readings without anything having leaked.
constexpr double kGrowthTarget = 1;

struct Options {
    Role role;
    int launches = 3;
    /// Set in the processes that this program starts.
    std::string part;
    std::string window;
};

int fail(const std::string& why) {
    std::fputs(fmt::format("vexoria-bench: {}\n", why).c_str(), stderr);
    return 1;
}

std::vector<std::string> arguments(const Options& options, const char* part) {
    return {"--part",   part,
            "--frames", std::to_string(options.role.frames),
            "--races",  std::to_string(options.role.races),
            "--steps",  std::to_string(options.role.steps),
            "--window", options.window};
}

/// Launches alternate between the two, so that neither finds the caches warmer.
struct Launches {
    Samples game, floor;
};

Launches measureLaunches(Options& options) {
    Launches launches;
    Options launchOnly = options;
    launchOnly.role.frames = launchOnly.role.races = 0;
    for (int i = 0; i < options.launches; ++i) {
        const Run game = runSelf(arguments(launchOnly, "game"));
        launches.game.add(game.firstFrame);
        // The floor's window is the size that the game's came out.
        launchOnly.window = options.window =
            fmt::format("{}x{}", game["window-width"], game["window-height"]);
        launches.floor.add(runSelf(arguments(launchOnly, "floor")).firstFrame);
    }
    return launches;
}

std::vector<Row> measure(Options& options) {
    const Launches launches = measureLaunches(options);
    const Run floor = runSelf(arguments(options, "floor"));
    const Run game = runSelf(arguments(options, "game"));
    const Run steps = runSelf(arguments(options, "steps"));
    const double floorFrame = floor["frame-median"];
    std::fputs(fmt::format("A ten-car race of {} steps, with up to {} effects and {} marks at "
                           "once; {} frames drawn at 640 x 960 in a {} window; {} races.\n\n",
                           steps["steps"], steps["effects-most"], steps["marks-most"],
                           options.role.frames, options.window, options.role.races)
                   .c_str(),
               stdout);

    std::vector<Row> rows = {
        {.measure = "race step without drawing, median",
         .figure = steps["step-median"],
         .unit = "ms",
         .target = kStepMedianTarget,
         .floor = floorFrame},
        {.measure = "race step without drawing, 99th percentile",
         .figure = steps["step-p99"],
         .unit = "ms",
         .target = kStepP99Target,
         .floor = floor["frame-p99"]},
        {.measure = "race frame stepped and drawn, median",
         .figure = game["frame-median"],
         .unit = "ms",
         .target = kFrameToFloor * floorFrame,
         .targetRule = "4 x floor",
         .floor = floorFrame},
        {.measure = "draw calls of a race frame, most",
         .figure = game["draw-calls-most"],
         .target = kDrawCallsTarget,
         .floor = 1},
        {.measure = "launch to first frame, median",
         .figure = launches.game.median(),
         .unit = "ms",
         .target = kLaunchToFloor * launches.floor.median(),
         .targetRule = "3 x floor",
         .floor = launches.floor.median()},
        {.measure = "building the race scene, first",
         .figure = game["build-first"],
         .unit = "ms",
         .target = kBuildTarget,
         .floor = floorFrame},
    };
    if (options.role.races > 1)
        rows.push_back({.measure = "building the race scene again, median",
                        .figure = game["build-again"],
                        .unit = "ms",
                        .target = kBuildTarget,
                        .floor = floorFrame});
    rows.push_back({.measure = "peak memory",
                    .figure = game.peakMemory,
                    .unit = "MB",
                    .target = floor.peakMemory + kMemoryOverFloor,
                    .targetRule = "floor + 50 MB",
                    .floor = floor.peakMemory});
    const std::string span =
        fmt::format("race {} to race {}", std::min(5, options.role.races), options.role.races);
    rows.push_back({.measure = "resident memory growth, " + span + " (heap trimmed)",
                    .figure = game["resident-last"] - game["resident-settled"],
                    .unit = "MB",
                    .target = kGrowthTarget});
    rows.push_back({.measure = "peak memory growth, " + span,
                    .figure = game["peak-last"] - game["peak-settled"],
                    .unit = "MB",
                    .target = kGrowthTarget});
    return rows;
}

/// The processes that this program starts keep their log to warnings and errors.
void quietLog() {
    static engine::LogSink loud = engine::setLogSink({});
    engine::setLogSink(
        [](engine::LogPriority priority, std::string_view tag, std::string_view message) {
            if (priority >= engine::LogPriority::Warning) loud(priority, tag, message);
        });
}

int runPart(const Options& options) {
    Reporter reporter;
    quietLog();
    if (options.part == "game") {
        keepGlDriver();
        runGame(options.role, reporter);
    } else if (options.part == "steps") {
        runSteps(options.role, reporter);
    } else {
        int width = 0, height = 0;
        if (std::sscanf(options.window.c_str(), "%dx%d", &width, &height) != 2)
            return fail("the floor needs the window's size");
        runFloor({float(width), float(height)}, options.role.frames, reporter);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures a ten-car race of Vexoria against a bare window of the same size.",
                 "vexoria-bench");
    Options options;
    app.add_option("--frames", options.role.frames, "Frames drawn by the game and by the floor")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--races", options.role.races, "Races run one after the other in one process")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--steps", options.role.steps, "Race steps timed; 0 for the whole race")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--launches", options.launches, "Launches timed of the game and of the floor")
        ->check(CLI::PositiveNumber);
    app.add_option("--part", options.part)->check(CLI::IsMember({"game", "steps", "floor"}));
    app.add_option("--window", options.window);
    app.get_option("--part")->group("");
    app.get_option("--window")->group("");
    CLI11_PARSE(app, argc, argv);

    // Without a display, as this machine and CI have none; SDL_VIDEODRIVER chooses another.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        if (!options.part.empty()) return runPart(options);
        if (options.role.races < 1) return fail("at least one race is needed");
        const std::vector<Row> rows = measure(options);
        std::fputs(formatTable(rows).c_str(), stdout);
        std::fputs(allMet(rows) ? "\nEvery target is met.\n" : "\nSome targets are missed.\n",
                   stdout);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    return 0;
}
