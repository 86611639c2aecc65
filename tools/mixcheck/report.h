#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/wav_file.h"
#include "mixcheck/cues.h"
#include "mixcheck/loudness.h"

namespace mixcheck {

/// A recorded mix, and its parts and cues when it was taken apart.
struct Recording {
    tools::WavSound mix;
    /// By name, as `tools::kMixPartNames`.
    std::map<std::string, tools::WavSound> parts;
    std::optional<Cues> cues;
};

/// What a mix must keep to. The defaults are the game's targets.
struct Bounds {
    /// dBTP, between the samples too.
    double mostTruePeak = -1;
    /// A race heard as a whole, and how far from that it may be, in LU.
    Lufs raceLoudness = -18;
    double raceTolerance = 2;
    /// The player's engine at full speed against the music, either way.
    double engineFromMusic = 8;
    /// A hit's loudness against the music's where it plays, either way.
    double hitFromMusic = 3;
    /// How far a start light may stand over the music.
    double lightOverMusic = 3;
    /// The share of the top speed from which the car counts as at full speed.
    float fullSpeed = 0.9f;
};

/// The engines and the music in the 3-second windows in which the player's car stayed at full
/// speed: the median of each part's short-term loudness, and of the engine's against the music.
struct EngineLevels {
    int windows = 0;
    Lufs engine = 0;
    Lufs engines = 0;
    Lufs music = 0;
    double overMusic = 0;
};

/// A hit or a start light: the loudest 400 ms of the hits, or of the lights, in its playback,
/// against the short-term loudness of the music in the 3 seconds around its start.
struct HitLevel {
    Playback playback;
    /// Counted from 1 among those of its role, in the order they start.
    int number = 0;
    Lufs level = 0;
    Lufs music = 0;
    /// Whether music played all through the 3 seconds around its start: a hit after the race's
    /// music has ended has nothing to stand against.
    bool musicUnder = false;
    /// The number of another of its role heard while it is measured, which its part then holds
    /// too, so that neither can be told apart.
    std::optional<int> overlaps;

    /// Whether its level against the music says how it stands beside it.
    bool judged() const { return musicUnder && !overlaps; }
};

struct MixReport {
    int sampleRate = 0;
    double seconds = 0;
    Overall whole;
    /// From the first frame that the cues give the player's speed in, to the last.
    std::optional<std::pair<int64_t, int64_t>> raceFrames;
    std::optional<Overall> race;
    std::optional<EngineLevels> engine;
    /// Samples at which the parts, added up and saturated, differ from the mix by more than the
    /// rounding to 16 bits: none unless a sound went into no part, or into two.
    int64_t partsOff = 0;
    /// Those that start in the race.
    std::vector<HitLevel> hits;
};

/// Throws std::runtime_error when a part does not match the mix in rate or length.
MixReport measureMix(const Recording& recording, float fullSpeed);

/// What the mix fails of the bounds, one line each; empty when it keeps to them all. The
/// engine's and the hits' are checked only when the recording was taken apart.
std::vector<std::string> failures(const MixReport& report, const Bounds& bounds, bool takenApart);

/// Several lines, for a person.
std::string describe(const MixReport& report);

}  // namespace mixcheck
