/*
 * Measures a recorded mix and judges the result. measureMix takes the whole mix first and, when
 * there are cues, checks the parts against it, then measures the race, the engine and the hits;
 * failures compares that report with the bounds, and describe puts it into words. Cues count in
 * frames from 1 and the meters in samples, so firstSampleOf ties the two together. The helpers
 * rely on measureMix having checked that all parts are as long as the mix.
 */
#include "mixcheck/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace mixcheck {
namespace {

/// The scripted player's frames: 1/30 s of the speaker's 22,050 samples a second.
constexpr size_t kSamplesPerFrame = 735;
constexpr int kFramesPerSecond = 30;
constexpr double kShortTermSeconds = 3;
constexpr double kMomentarySeconds = 0.4;
/// A hit's own loudness is looked for no later than this after it starts.
constexpr double kLongestHitSeconds = 3;
/// Music quieter than this is as good as none: the meter reads the last of a faded tune as
/// hundreds of LUFS under anything heard.
constexpr Lufs kNoMusic = -50;

// Frame 1 starts at sample 0, frame 2 at 735 and frame 31 at 22,050. Frames before the first are
// taken as the first, since a negative number would wrap round when made unsigned.
size_t firstSampleOf(int64_t frame) {
    return static_cast<size_t>(std::max<int64_t>(frame - 1, 0)) * kSamplesPerFrame;
}

// Needs at least one value. Of an even count it takes the upper of the middle two: -20 and -18
// give -18.
Lufs median(std::vector<Lufs> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::string lufs(Lufs value) {
    return std::isfinite(value) ? fmt::format("{:.1f} LUFS", value) : "silent";
}

// For differences, with the sign shown: 3 reads "+3.0 LU". A silent sound against audible music
// differs by minus infinity, and reads "silent".
std::string lu(double value) {
    return std::isfinite(value) ? fmt::format("{:+.1f} LU", value) : "silent";
}

std::string overall(const Overall& measured) {
    return fmt::format(
        "{} integrated, range {:.1f} LU, loudest short-term {}, loudest momentary {}, true peak "
        "{:.1f} dBTP, {} clipped samples",
        lufs(measured.integrated), measured.range, lufs(measured.maxShortTerm),
        lufs(measured.maxMomentary), measured.truePeak, measured.clipped);
}

// The recording has to outlive the reference. A missing part throws, and the whole measurement
// ends with it.
const tools::WavSound& part(const Recording& recording, const std::string& name) {
    const auto found = recording.parts.find(name);
    if (found == recording.parts.end()) throw std::runtime_error("the " + name + " is missing");
    return found->second;
}

/// Whether every frame that the window ending at `end` covers has the car at full speed.
class FullSpeed {
public:
    // The speeds come out of a map in frame order, which leaves fast_ sorted for the binary
    // searches in throughout().
    FullSpeed(const Cues& cues, float share, int sampleRate)
        : window_(static_cast<size_t>(kShortTermSeconds * sampleRate)) {
        for (const auto& [frame, speed] : cues.speed)
            if (speed >= share) fast_.push_back(frame);
    }

    bool throughout(size_t end) const {
        // The meter's window is not yet full here, so no value before the first 3 s counts.
        if (end < window_) return false;
        // The window covers the samples from end - window_ to end - 1. At 22,050 samples a second,
        // an end of 66,150 covers frames 1 to 90, and an end of 66,591 covers 1 to 91, as a frame
        // touched in part counts too.
        const auto first = static_cast<int64_t>((end - window_) / kSamplesPerFrame) + 1;
        const auto last = static_cast<int64_t>((end - 1) / kSamplesPerFrame) + 1;
        const auto from = std::ranges::lower_bound(fast_, first);
        const auto to = std::ranges::upper_bound(fast_, last);
        // Each frame is in fast_ once, so the count equals the length of the span only when none
        // is missing. A frame without a noted speed is therefore as good as a slow one.
        return to - from == last - first + 1;
    }

private:
    size_t window_;
    std::vector<int64_t> fast_;  // in order, each once
};

// Gives the medians over all windows in which the car kept to full speed and the music was
// audible, or nothing when there was no such window.
std::optional<EngineLevels> engineLevels(const Recording& recording, float fullSpeed) {
    const int rate = recording.mix.sampleRate;
    const Trace engine = traceLoudness(part(recording, "engine").samples, rate);
    const Trace engines = traceLoudness(part(recording, "engines").samples, rate);
    const Trace music = traceLoudness(part(recording, "music").samples, rate);
    const FullSpeed fast(*recording.cues, fullSpeed, rate);
    std::vector<Lufs> ownLevels, otherLevels, musicLevels, over;
    // One index serves all three traces, since parts of equal length give traces of equal length.
    for (size_t k = 0; k < music.shortTerm.size(); ++k) {
        const size_t end = (k + 1) * Trace::kTraceStep;
        // Silent music is left out because the difference from minus infinity is no usable number.
        if (!fast.throughout(end) || !std::isfinite(music.shortTerm[k])) continue;
        ownLevels.push_back(engine.shortTerm[k]);
        otherLevels.push_back(engines.shortTerm[k]);
        musicLevels.push_back(music.shortTerm[k]);
        // The difference is taken window by window, and its median later; that need not equal the
        // difference of the two medians.
        over.push_back(engine.shortTerm[k] - music.shortTerm[k]);
    }
    // Also guards median(), as the four lists grow together.
    if (over.empty()) return std::nullopt;
    return EngineLevels{.windows = static_cast<int>(over.size()),
                        .engine = median(ownLevels),
                        .engines = median(otherLevels),
                        .music = median(musicLevels),
                        .overMusic = median(over)};
}

/// Whether some music plays in every frame from `first` to `last`.
bool musicPlays(const Cues& cues, int64_t first, int64_t last) {
    // Each frame may be covered by a different playback, so one tune taking over from another
    // without a gap passes. A range reaching back before frame 1 fails, as no playback starts that
    // early.
    for (int64_t frame = first; frame <= last; ++frame)
        if (std::ranges::none_of(cues.playbacks, [frame](const Playback& playback) {
                // The end is the first frame without the sound: a tune from 10 to 20 covers frames
                // 10 to 19.
                return playback.role == "music" && playback.start <= frame &&
                       (!playback.end || *playback.end > frame);
            }))
            return false;
    return true;
}

/// The hits and the lights that start in the race, each role's in the order they start.
std::map<std::string, std::vector<Playback>> hitsIn(const Cues& cues,
                                                    std::pair<int64_t, int64_t> race) {
    std::map<std::string, std::vector<Playback>> byRole;
    for (const Playback& playback : cues.playbacks) {
        // The two roles are kept apart because each has a part of its own, so a light cannot blur
        // the level of a hit.
        if (playback.role != "hit" && playback.role != "light") continue;
        // The menu's own race bumps its cars too, but nobody drives there.
        if (playback.start < race.first || playback.start > race.second) continue;
        byRole[playback.role].push_back(playback);
    }
    return byRole;
}

// Measures each hit and light by its loudest momentary window in its own part, and the music by
// the short-term window around its start. Also marks those that cannot be told from a neighbour of
// the same role.
std::vector<HitLevel> hitLevels(const Recording& recording, std::pair<int64_t, int64_t> race) {
    const int rate = recording.mix.sampleRate;
    const std::map<std::string, Trace> heard = {
        {"hit", traceLoudness(part(recording, "hits").samples, rate)},
        {"light", traceLoudness(part(recording, "lights").samples, rate)}};
    const Trace music = traceLoudness(part(recording, "music").samples, rate);
    const size_t length = recording.mix.samples.size();
    const auto samples = [rate](double seconds) { return static_cast<size_t>(seconds * rate); };
    // 45 frames, half of the 3 s that the music's window spans.
    constexpr auto kHalfShortTermFrames =
        static_cast<int64_t>(kShortTermSeconds / 2 * kFramesPerSecond);
    std::vector<HitLevel> hits;
    for (const auto& [role, playbacks] : hitsIn(*recording.cues, race)) {
        for (size_t i = 0; i < playbacks.size(); ++i) {
            const Playback& playback = playbacks[i];
            // Counted from 1 within its role, so there can be a hit 1 and a light 1; overlaps uses
            // the same numbers.
            HitLevel hit{.playback = playback, .number = static_cast<int>(i) + 1};
            const size_t start = firstSampleOf(playback.start);
            // A playback without an end lasts to the end of the recording, and a long one is cut
            // off 3 s after its start.
            const size_t end = std::min({playback.end ? firstSampleOf(*playback.end) : length,
                                         start + samples(kLongestHitSeconds), length});
            // The momentary windows that end in the playback, or within one window after it,
            // and before the next of its role starts: its part holds only this one there.
            size_t last = end + samples(kMomentarySeconds);
            if (i + 1 < playbacks.size()) {
                const size_t next = firstSampleOf(playbacks[i + 1].start);
                last = std::min(last, next);
                // The next comes before one momentary window has passed, which is 12 frames:
                // starts at 100 and 108 overlap, starts at 100 and 112 do not by this test.
                if (next < start + samples(kMomentarySeconds)) hit.overlaps = hit.number + 1;
            }
            // One that started before it and still plays is in the part as well.
            for (size_t earlier = 0; earlier < i && !hit.overlaps; ++earlier)
                if (!playbacks[earlier].end || *playbacks[earlier].end > playback.start)
                    hit.overlaps = static_cast<int>(earlier) + 1;
            // Starts from silence, so it stays there when no window is found.
            hit.level = -INFINITY;
            for (size_t at = start + Trace::kTraceStep; at <= last; at += Trace::kTraceStep)
                hit.level = std::max(hit.level, heard.at(role).momentaryAt(at));
            // This window ends 1.5 s after the start and so reaches as far back before it: the hit
            // sits in its middle.
            hit.music = music.shortTermAt(std::min(start + samples(kShortTermSeconds / 2), length));
            // Both tests are needed: the loudness could come from music that plays for only part
            // of the window, and a tune that the cues still hold as playing may have faded away.
            hit.musicUnder = hit.music > kNoMusic &&
                             musicPlays(*recording.cues, playback.start - kHalfShortTermFrames,
                                        playback.start + kHalfShortTermFrames);
            hits.push_back(hit);
        }
    }
    // Listed as they started.
    std::ranges::stable_sort(hits, {}, [](const HitLevel& hit) { return hit.playback.start; });
    return hits;
}

// Counts the samples at which the parts, added up, do not give the mix.
int64_t samplesOff(const Recording& recording) {
    const std::vector<float>& mix = recording.mix.samples;
    std::vector<float> sum(mix.size());
    for (const auto& [name, sound] : recording.parts)
        std::ranges::transform(sum, sound.samples, sum.begin(), std::plus());
    // Half a step of 16 bits each way, and a little for the floats' own rounding.
    constexpr float kRounding = 0.6f / 32767;
    int64_t off = 0;
    // The sum is clamped as the mix saturates: parts of 0.7 and 0.6 add up to 1.3 and are compared
    // as 1. The limit is 0.6 of a 16-bit step, about 0.000018.
    for (size_t i = 0; i < mix.size(); ++i)
        off += std::abs(std::clamp(sum[i], -1.f, 1.f) - mix[i]) > kRounding;
    return off;
}

}  // namespace

MixReport measureMix(const Recording& recording, float fullSpeed) {
    const tools::WavSound& mix = recording.mix;
    // Comes first, because the sums and traces below walk the parts and the mix with the same
    // index.
    for (const auto& [name, sound] : recording.parts)
        if (sound.sampleRate != mix.sampleRate || sound.samples.size() != mix.samples.size())
            throw std::runtime_error("the " + name + " is not as long as the mix");
    MixReport report{.sampleRate = mix.sampleRate,
                     .seconds = static_cast<double>(mix.samples.size()) / mix.sampleRate,
                     .whole = measureOverall(mix.samples, mix.sampleRate)};
    // Without cues only the figures of the whole mix are filled in; the race, the engine and the
    // hits stay empty.
    if (!recording.cues) return report;

    report.partsOff = samplesOff(recording);
    const Cues& cues = *recording.cues;
    // Speeds are what mark a race, so without them there is nothing more to measure, though the
    // parts have been compared by now.
    if (cues.speed.empty()) return report;
    // The race runs from the first frame with a speed to the last, and any frame between them
    // belongs to it even if it has none.
    const int64_t first = cues.speed.begin()->first;
    const int64_t last = cues.speed.rbegin()->first;
    const size_t from = std::min(firstSampleOf(first), mix.samples.size());
    // The start of the frame after the last is the exclusive end: frames 100 to 400 are samples
    // 72,765 up to 294,000. Both limits are held to the mix's length, as a span must not reach
    // past it.
    const size_t to = std::min(firstSampleOf(last + 1), mix.samples.size());
    report.raceFrames = {first, last};
    report.race = measureOverall(std::span(mix.samples).subspan(from, to - from), mix.sampleRate);
    report.engine = engineLevels(recording, fullSpeed);
    report.hits = hitLevels(recording, *report.raceFrames);
    return report;
}

// Gives one sentence for each bound missed, and an empty list when the mix meets them all. Only
// the clipping and the true peak are judged unless the mix was taken apart.
std::vector<std::string> failures(const MixReport& report, const Bounds& bounds, bool takenApart) {
    std::vector<std::string> failed;
    if (report.whole.clipped > 0)
        failed.push_back(fmt::format("clipped samples: {}", report.whole.clipped));
    if (report.whole.truePeak > bounds.mostTruePeak)
        failed.push_back(fmt::format("the true peak is {:.1f} dBTP, over {:.1f}",
                                     report.whole.truePeak, bounds.mostTruePeak));
    if (!takenApart) return failed;

    if (report.partsOff > 0)
        failed.push_back(
            fmt::format("the parts differ from the mix at {} samples", report.partsOff));
    if (!report.race) {
        // With no race the engine has no figures either, so such a recording also gets the failure
        // below.
        failed.push_back("the player's car never raced");
    } else if (!(std::abs(report.race->integrated - bounds.raceLoudness) <= bounds.raceTolerance)) {
        // The condition is written as "not within", so a figure that is not a number fails too, as
        // does a silent race.
        failed.push_back(fmt::format("the race is {}, not within {:.1f} LU of {:.1f} LUFS",
                                     lufs(report.race->integrated), bounds.raceTolerance,
                                     bounds.raceLoudness));
    }
    if (!report.engine) {
        failed.push_back("the player's car never kept to full speed for 3 s under music");
    } else {
        const EngineLevels& engine = *report.engine;
        // Judged both ways: an engine too far under the music fails just as one too far over it.
        if (!(std::abs(engine.overMusic) <= bounds.engineFromMusic))
            failed.push_back(fmt::format(
                "the player's engine at full speed is {} against the music, not within {:.1f} LU",
                lu(engine.overMusic), bounds.engineFromMusic));
        // The player's engine has to be strictly louder; equal levels, or silence in both, fail.
        if (!(engine.engine > engine.engines))
            failed.push_back(
                fmt::format("the player's engine at full speed is {}, the other engines {}",
                            lufs(engine.engine), lufs(engine.engines)));
    }
    for (const HitLevel& hit : report.hits) {
        if (!hit.judged()) continue;
        const double over = hit.level - hit.music;
        const bool light = hit.playback.role == "light";
        // A light has only an upper limit, so a faint or silent one passes, while a hit must be
        // near the music from either side. With both bounds at 4, a sound 6 LU under the music
        // passes as a light and fails as a hit.
        if (light ? !(over <= bounds.lightOverMusic) : !(std::abs(over) <= bounds.hitFromMusic))
            failed.push_back(fmt::format("{} at frame {} is {} against the music, not {} {:.1f} LU",
                                         hit.playback.sound, hit.playback.start, lu(over),
                                         light ? "at most" : "within",
                                         light ? bounds.lightOverMusic : bounds.hitFromMusic));
    }
    return failed;
}

// Leaves out the lines for what was not measured, so a plain mix gives just the first.
std::string describe(const MixReport& report) {
    std::string text =
        fmt::format("the whole recording, {:.1f} s: {}\n", report.seconds, overall(report.whole));
    if (report.race)
        text += fmt::format("the race, frames {} to {}: {}\n", report.raceFrames->first,
                            report.raceFrames->second, overall(*report.race));
    if (report.engine) {
        const EngineLevels& engine = *report.engine;
        // The spacing is the trace step over the sample rate: 441 at 22,050 is 0.02 s.
        // Neighbouring windows share nearly all their samples, so their number is not one of
        // separate stretches.
        text += fmt::format(
            "the player's engine at full speed, median short-term loudness of {} windows {:.2f} s "
            "apart: {}, music {}, difference {}; the other engines {}\n",
            engine.windows, static_cast<double>(Trace::kTraceStep) / report.sampleRate,
            lufs(engine.engine), lufs(engine.music), lu(engine.overMusic), lufs(engine.engines));
    }
    for (const HitLevel& hit : report.hits) {
        text += fmt::format("{} {} {} at frame {}: {} momentary, ", hit.playback.role, hit.number,
                            hit.playback.sound, hit.playback.start, lufs(hit.level));
        // Missing music is named before an overlap, so a hit with both shows only the first
        // reason.
        if (!hit.musicUnder)
            text += "no music under it\n";
        else if (hit.overlaps)
            text += fmt::format("overlaps {} {}, not judged\n", hit.playback.role, *hit.overlaps);
        else
            text += fmt::format("music {} short-term: {} over it\n", lufs(hit.music),
                                lu(hit.level - hit.music));
    }
    return text;
}

}  // namespace mixcheck
