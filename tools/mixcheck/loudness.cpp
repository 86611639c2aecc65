/*
 * Measures loudness by feeding samples to a libebur128 meter and reading it back. measureOverall
 * and traceLoudness feed it in steps of kTraceStep and read the moving windows after each;
 * integratedLoudness feeds all at once, as it needs only the final figure. Silence is minus
 * infinity throughout, which lets it take part in maxima and comparisons.
 */
#include "mixcheck/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "common/loudness_meter.h"

namespace mixcheck {
namespace {

constexpr Lufs kSilence = -std::numeric_limits<double>::infinity();
/// Where the speaker's 16-bit output saturates: 32767 of 32767.
constexpr float kFullScale = 1;

using Meter = tools::LoudnessMeter;

Meter openMeter(int sampleRate, int mode) {
    return tools::openLoudnessMeter(sampleRate, mode);
}

void add(ebur128_state* meter, std::span<const float> samples) {
    if (!samples.empty() && ebur128_add_frames_float(meter, samples.data(), samples.size()) != 0)
        throw std::runtime_error("the loudness meter takes no samples");
}

Lufs read(int (*measure)(ebur128_state*, double*), ebur128_state* meter) {
    return tools::readLoudness(measure, meter, kSilence);
}

double decibels(double amplitude) {
    // An amplitude of 0.5 is about -6 dB; zero has no finite logarithm and counts as silence.
    return amplitude > 0 ? 20 * std::log10(amplitude) : kSilence;
}

Lufs traceAt(const std::vector<Lufs>& trace, size_t sample) {
    // Rounds to the nearest window end: sample 600 gives 1, the window ending at 441, and 700
    // gives 2, the one ending at 882. Below sample 221 the result is 0, before any window, and so
    // silence.
    const size_t index = (sample + Trace::kTraceStep / 2) / Trace::kTraceStep;
    return index >= 1 && index <= trace.size() ? trace[index - 1] : kSilence;
}

}  // namespace

Overall measureOverall(std::span<const float> samples, int sampleRate) {
    // The range mode includes the short-term mode, and that one the momentary, so both can be read
    // below without flags of their own.
    const Meter meter =
        openMeter(sampleRate, EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);
    Overall overall{.maxMomentary = kSilence, .maxShortTerm = kSilence};
    // The moving windows must be read as they pass, since at the end only the last would be left.
    // The final step may be shorter, so that no sample is left out.
    for (size_t at = 0; at < samples.size(); at += Trace::kTraceStep) {
        add(meter.get(), samples.subspan(at, std::min(Trace::kTraceStep, samples.size() - at)));
        overall.maxMomentary =
            std::max(overall.maxMomentary, read(ebur128_loudness_momentary, meter.get()));
        overall.maxShortTerm =
            std::max(overall.maxShortTerm, read(ebur128_loudness_shortterm, meter.get()));
    }
    overall.integrated = read(ebur128_loudness_global, meter.get());
    // A range of silence would be minus infinity; it is given as 0 LU.
    overall.range = std::max(0.0, read(ebur128_loudness_range, meter.get()));
    double peak = 0;
    ebur128_true_peak(meter.get(), 0, &peak);
    overall.truePeak = decibels(peak);
    overall.clipped =
        std::ranges::count_if(samples, [](float sample) { return std::abs(sample) >= kFullScale; });
    return overall;
}

Lufs integratedLoudness(std::span<const float> samples, int sampleRate) {
    const Meter meter = openMeter(sampleRate, EBUR128_MODE_I);
    add(meter.get(), samples);
    return read(ebur128_loudness_global, meter.get());
}

Trace traceLoudness(std::span<const float> samples, int sampleRate) {
    const Meter meter = openMeter(sampleRate, EBUR128_MODE_S);
    Trace trace;
    // Takes whole steps only, to keep index k ending at (k + 1) * kTraceStep: 1,000 samples give
    // two values, and the last 118 are left out.
    for (size_t at = 0; at + Trace::kTraceStep <= samples.size(); at += Trace::kTraceStep) {
        add(meter.get(), samples.subspan(at, Trace::kTraceStep));
        trace.momentary.push_back(read(ebur128_loudness_momentary, meter.get()));
        trace.shortTerm.push_back(read(ebur128_loudness_shortterm, meter.get()));
    }
    return trace;
}

Lufs Trace::momentaryAt(size_t sample) const {
    return traceAt(momentary, sample);
}

Lufs Trace::shortTermAt(size_t sample) const {
    return traceAt(shortTerm, sample);
}

}  // namespace mixcheck
