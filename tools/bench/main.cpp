// vexoria-bench: how fast the game runs a ten-car race on this machine, against the least that a
// window of its size costs here.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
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

// The step and build targets are milliseconds, the memory one is megabytes on top of the floor's
// peak, and the two named ToFloor multiply the floor's own figure.
constexpr double kStepMedianTarget = 0.25;
constexpr double kStepP99Target = 1;
// The rules printed by `measure` spell out this 4, the 3 for launches and the 50 MB as text, so a
// change here needs one there.
constexpr double kFrameToFloor = 4;
constexpr double kDrawCallsTarget = 12;
constexpr double kLaunchToFloor = 3;
constexpr double kBuildTarget = 33;
constexpr double kMemoryOverFloor = 50;
/// What the allocator may keep back between two readings without anything having leaked.
constexpr double kGrowthTarget = 1;

// Shared by both kinds of process: with `part` empty it is the one that measures and prints,
// otherwise one that does that part and reports.
struct Options {
    Role role;
    int rounds = 3;
    /// Set in the processes that this program starts.
    std::string part;
    // Written as 640x960; unless given, it is empty until the first game has reported its size.
    std::string window;
};

int fail(const std::string& why) {
    std::fputs(fmt::format("vexoria-bench: {}\n", why).c_str(), stderr);
    return 1;
}

// Each part gets the whole set, used by it or not. The rounds stay behind, since a started process
// does its part once.
std::vector<std::string> arguments(const Options& options, const char* part) {
    return {"--part",   part,
            "--frames", std::to_string(options.role.frames),
            "--races",  std::to_string(options.role.races),
            "--steps",  std::to_string(options.role.steps),
            "--window", options.window};
}

/// The game and the floor take turns, so that neither finds the machine quieter or the caches
/// warmer than the other did.
struct Rounds {
    // One sample a round, to be read as a median, so that one disturbed round does not decide a
    // row.
    Samples gameLaunch, floorLaunch, gameFrame, floorFrame, floorFrameP99, firstBuild;
    // These keep the highest of the rounds, since a limit on them must hold in each.
    double drawCalls = 0;
    double gamePeak = 0, floorPeak = 0;
};

// Leaves the window's size in `options`, where `measure` needs it afterwards for the steps and the
// heading.
Rounds measureRounds(Options& options) {
    Rounds rounds;
    Options round = options;
    // Just the first build is read from these runs, so further races would only lengthen them.
    round.role.races = 1;
    for (int i = 0; i < options.rounds; ++i) {
        const Run game = runSelf(arguments(round, "game"));
        // The floor's window is the size that the game's came out.
        round.window = options.window =
            fmt::format("{}x{}", game["window-width"], game["window-height"]);
        const Run floor = runSelf(arguments(round, "floor"));
        rounds.gameLaunch.add(game.firstFrame);
        rounds.floorLaunch.add(floor.firstFrame);
        rounds.gameFrame.add(game["frame-median"]);
        rounds.floorFrame.add(floor["frame-median"]);
        rounds.floorFrameP99.add(floor["frame-p99"]);
        rounds.firstBuild.add(game["build-first"]);
        rounds.drawCalls = std::max(rounds.drawCalls, game["draw-calls-most"]);
        rounds.gamePeak = std::max(rounds.gamePeak, game.peakMemory);
        rounds.floorPeak = std::max(rounds.floorPeak, floor.peakMemory);
    }
    return rounds;
}

// Three kinds of run feed the table: the rounds, for frames, launches and first builds; one
// process with all the races, for rebuilding and memory growth; and one for bare steps. The rounds
// come first, as they settle the window's size.
std::vector<Row> measure(Options& options) {
    Rounds rounds = measureRounds(options);
    Options racing = options;
    // Frames are measured already, so this process is asked for none.
    racing.role.frames = 0;
    const Run races = runSelf(arguments(racing, "game"));
    // Many races in one process may climb higher than a round's single one: peaks of 180 and 195
    // give 195.
    rounds.gamePeak = std::max(rounds.gamePeak, races.peakMemory);
    const Run steps = runSelf(arguments(options, "steps"));
    const double floorFrame = rounds.floorFrame.median();
    std::fputs(fmt::format("A ten-car race of {} steps, with up to {} effects and {} marks at "
                           "once; {} rounds of the game and the floor, each drawing {} frames at "
                           "640 x 960 in a {} window; {} races in one process.\n\n",
                           steps["steps"], steps["effects-most"], steps["marks-most"],
                           options.rounds, options.role.frames, options.window, options.role.races)
                   .c_str(),
               stdout);

    // `floor` is there for comparison, and sets a target just where `targetRule` says so: a floor
    // frame of 0.5 ms allows the game 2 ms, while the median step's limit stays 0.25 ms.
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
         .floor = rounds.floorFrameP99.median()},
        {.measure = "race frame stepped and drawn, median",
         .figure = rounds.gameFrame.median(),
         .unit = "ms",
         .target = kFrameToFloor * floorFrame,
         .targetRule = "4 x floor",
         .floor = floorFrame},
        {.measure = "draw calls of a race frame, most",
         .figure = rounds.drawCalls,
         .target = kDrawCallsTarget,
         .floor = 1},
        {.measure = "launch to first frame, median",
         .figure = rounds.gameLaunch.median(),
         .unit = "ms",
         .target = kLaunchToFloor * rounds.floorLaunch.median(),
         .targetRule = "3 x floor",
         .floor = rounds.floorLaunch.median()},
        {.measure = "building the race scene, first",
         .figure = rounds.firstBuild.median(),
         .unit = "ms",
         .target = kBuildTarget,
         .floor = floorFrame},
    };
    if (options.role.races > 1)
        rows.push_back({.measure = "building the race scene again, median",
                        .figure = races["build-again"],
                        .unit = "ms",
                        .target = kBuildTarget,
                        .floor = floorFrame});
    rows.push_back({.measure = "peak memory",
                    .figure = rounds.gamePeak,
                    .unit = "MB",
                    .target = rounds.floorPeak + kMemoryOverFloor,
                    .targetRule = "floor + 50 MB",
                    .floor = rounds.floorPeak});
    // The smaller of the two keeps the label to races that were run: with 3 races and a settled
    // race of 5 it would read "race 3 to race 3".
    const std::string span = fmt::format(
        "race {} to race {}", std::min(kSettledRace, options.role.races), options.role.races);
    // Growth is a difference within one process, so 120 MB settled and 120.4 MB at the end count
    // as 0.4.
    rows.push_back({.measure = "resident memory growth, " + span + " (heap trimmed)",
                    .figure = races["resident-last"] - races["resident-settled"],
                    .unit = "MB",
                    .target = kGrowthTarget});
    rows.push_back({.measure = "peak memory growth, " + span,
                    .figure = races["peak-last"] - races["peak-settled"],
                    .unit = "MB",
                    .target = kGrowthTarget});
    return rows;
}

/// The processes that this program starts keep their log to warnings and errors.
void quietLog() {
    // Static, as the lambda captures nothing and runs after this returns. Call this once: a second
    // call would take the filter itself for `loud`, which would then call itself without end.
    static engine::LogSink loud;
    loud = engine::setLogSink(
        [](engine::LogPriority priority, std::string_view tag, std::string_view message) {
            if (priority >= engine::LogPriority::Warning) loud(priority, tag, message);
        });
}

int runPart(const Options& options) {
    Reporter reporter;
    quietLog();
    if (options.part == "game") {
        runGame(options.role, reporter);
    } else if (options.part == "steps") {
        runSteps(options.role, reporter);
    } else {
        // main lets no other name through, so this is the floor.
        int width = 0, height = 0;
        // Both numbers must be read; an empty size gives none and fails.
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
    // Zero is allowed, since `measure` itself passes it to the process that runs all the races.
    app.add_option("--frames", options.role.frames, "Frames drawn by the game and by the floor")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--races", options.role.races, "Races run one after the other in one process")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--steps", options.role.steps, "Race steps timed; 0 for the whole race")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--rounds", options.rounds,
                   "Turns of the game and the floor, each launched and drawing its frames")
        ->check(CLI::PositiveNumber);
    app.add_option("--part", options.part)->check(CLI::IsMember({"game", "steps", "floor"}));
    app.add_option("--window", options.window);
    // An empty group hides an option from the help; these two are for the processes that the
    // program starts.
    app.get_option("--part")->group("");
    app.get_option("--window")->group("");
    CLI11_PARSE(app, argc, argv);

    // Without a display, as this machine and CI have none; SDL_VIDEODRIVER chooses another.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        // A started process goes no further, so it does not measure in turn and start more.
        if (!options.part.empty()) return runPart(options);
        if (options.role.races < 1) return fail("at least one race is needed");
        const std::vector<Row> rows = measure(options);
        std::fputs(formatTable(rows).c_str(), stdout);
        // Missed targets show in the text alone: the exit status is 0 for them too.
        std::fputs(allMet(rows) ? "\nEvery target is met.\n" : "\nSome targets are missed.\n",
                   stdout);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    return 0;
}
