#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mixcheck {

/// Loudness in LUFS, or in LU for a range or a difference. Silence is minus infinity.
using Lufs = double;

/// What a whole recording measures.
struct Overall {
    Lufs integrated = 0;
    /// LU.
    double range = 0;
    Lufs maxMomentary = 0;
    Lufs maxShortTerm = 0;
    /// dB against full scale, of the signal between the samples too.
    double truePeak = 0;
    /// Samples at full scale or beyond it, where the speaker's 16-bit output saturates.
    int64_t clipped = 0;
};

/// Full scale is 1.
Overall measureOverall(std::span<const float> samples, int sampleRate);

/// The integrated loudness of a stretch of samples.
Lufs integratedLoudness(std::span<const float> samples, int sampleRate);

/// The momentary (400 ms) and short-term (3 s) loudness every `kTraceStep` samples, of windows
/// that end there: the values at index k end at sample (k + 1) * kTraceStep.
struct Trace {
    static constexpr size_t kTraceStep = 441;  // 20 ms at the speaker's rate
    std::vector<Lufs> momentary;
    std::vector<Lufs> shortTerm;

    /// Of the window ending nearest that sample, or silence beyond the trace.
    Lufs momentaryAt(size_t sample) const;
    Lufs shortTermAt(size_t sample) const;
};

Trace traceLoudness(std::span<const float> samples, int sampleRate);

}  // namespace mixcheck
