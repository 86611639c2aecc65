// vexoria-mixcheck: measures a mix that the scripted player recorded, against the game's targets.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <stdexcept>

#include "common/mix_files.h"
#include "mixcheck/report.h"

namespace {

// Status 2 means that nothing could be measured, apart from status 1 for a mix that misses a
// bound.
int fail(const std::string& why) {
    std::fputs(fmt::format("vexoria-mixcheck: {}\n", why).c_str(), stderr);
    return 2;
}

// Turns the reader's reason into an exception, so that main reports any unreadable sound in one
// place.
tools::WavSound readOrThrow(const std::filesystem::path& path) {
    std::string why;
    std::optional<tools::WavSound> sound = tools::readWav(path, why);
    if (!sound) throw std::runtime_error(why);
    return std::move(*sound);
}

/// The mix, and its parts and cues when they are all beside it.
mixcheck::Recording readRecording(const std::filesystem::path& mix) {
    mixcheck::Recording recording{.mix = readOrThrow(mix)};
    const std::filesystem::path cues = tools::mixCuesPath(mix);
    // The cue file alone decides whether the recording counts as taken apart. Without it the parts
    // are not looked for, even if some are there.
    if (!std::filesystem::exists(cues)) return recording;
    // With cues, every named part has to be readable; a missing one ends the run instead of being
    // left out of the sums.
    for (const std::string_view part : tools::kMixPartNames)
        recording.parts.emplace(part, readOrThrow(tools::mixPartPath(mix, part)));
    std::string why;
    recording.cues = mixcheck::readCues(cues, why);
    // Must not pass as an empty optional, which the measuring takes to mean a mix recorded without
    // parts.
    if (!recording.cues) throw std::runtime_error(why);
    return recording;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Measures a mix recorded by vexoria-drive --mix: its loudness, true peak and clipped "
        "samples and, when it was recorded with --mix-parts, the engine's and the hits' levels "
        "against the music.",
        "vexoria-mixcheck");
    std::filesystem::path mix;
    bool check = false;
    // The options write straight into these fields, so one that is not given keeps its default,
    // which the help text shows as well.
    mixcheck::Bounds bounds;
    app.add_option("MIX", mix, "The recorded mix, as race.wav")->required();
    app.add_flag("--check", check,
                 "Fails, with status 1, when the mix misses a bound, and names each it misses");
    app.add_option("--true-peak", bounds.mostTruePeak, "The highest true peak, dBTP")
        ->capture_default_str();
    app.add_option("--race-loudness", bounds.raceLoudness, "A whole race's loudness, LUFS")
        ->capture_default_str();
    app.add_option("--race-tolerance", bounds.raceTolerance, "How far from it a race may be, LU")
        ->capture_default_str();
    app.add_option("--engine", bounds.engineFromMusic,
                   "How far the player's engine at full speed may be from the music, LU")
        ->capture_default_str();
    app.add_option("--hits", bounds.hitFromMusic, "How far a hit may be from the music, LU")
        ->capture_default_str();
    app.add_option("--lights", bounds.lightOverMusic,
                   "How far a start light may stand over the music, LU")
        ->capture_default_str();
    app.add_option("--full-speed", bounds.fullSpeed,
                   "The share of the car's top speed from which it is at full speed")
        ->capture_default_str();
    // Returns from main by itself, with CLI11's own status, on a request for help or a wrong
    // argument.
    CLI11_PARSE(app, argc, argv);

    try {
        const mixcheck::Recording recording = readRecording(mix);
        // The full-speed share is needed already here, as it picks the windows to measure; the
        // other bounds only judge the finished report.
        const mixcheck::MixReport report = mixcheck::measureMix(recording, bounds.fullSpeed);
        std::fputs(mixcheck::describe(report).c_str(), stdout);
        // Without --check the status is 0 whatever the figures are.
        if (!check) return 0;
        // Whether there were cues is passed on, because a report without a race can come from a
        // plain mix or from one whose race is missing.
        const std::vector<std::string> failed =
            mixcheck::failures(report, bounds, recording.cues.has_value());
        // Misses go to stdout after the report, while stderr is left to errors that stop the run.
        for (const std::string& failure : failed)
            std::fputs(fmt::format("fails: {}\n", failure).c_str(), stdout);
        return failed.empty() ? 0 : 1;
    } catch (const std::runtime_error& error) {
        return fail(error.what());
    }
}
