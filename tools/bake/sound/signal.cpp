#include "bake/sound/signal.h"

#include <ebur128.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "common/loudness_meter.h"

namespace bake::sound {
namespace {

/// The loudest windows are looked for every 100 ms, as often as the meter's own blocks move on.
constexpr int kHopsPerSecond = 10;
/// Long enough for the short-term window to pass over the last sound.
constexpr int kShortTermSeconds = 3;
/// A limiter glides down over 2 ms to a peak, and back up with a time constant of 60 ms: quick
/// enough that a drum comes through, slow enough that the glide is not heard as a buzz.
constexpr int kLimiterAheadPerSecond = 500;
constexpr double kLimiterRelease = 0.06;

/// Between two samples the wave is found at quarters, from this many samples on either side.
constexpr int kQuarters = 4;
constexpr int kReach = 4;

/// How far the wave reaches from each sample to the next: the larger of the two and of the
/// quarters between them, read through a windowed sinc as a converter would play them.
std::vector<float> reaches(std::span<const float> samples, bool loops) {
    const auto length = static_cast<ptrdiff_t>(samples.size());
    std::array<std::array<float, 2 * kReach>, kQuarters - 1> taps{};
    for (int quarter = 1; quarter < kQuarters; ++quarter)
        for (int k = 0; k < 2 * kReach; ++k) {
            const double x = (k - kReach + 1) - static_cast<double>(quarter) / kQuarters;
            const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double window =
                std::sin(std::numbers::pi * x / kReach) / (std::numbers::pi * x / kReach);
            taps[quarter - 1][k] = static_cast<float>(sinc * window);
        }
    const auto at = [&](ptrdiff_t n) {
        if (loops) return samples[static_cast<size_t>(((n % length) + length) % length)];
        return n >= 0 && n < length ? samples[static_cast<size_t>(n)] : 0.f;
    };
    std::vector<float> sizes(samples.size());
    for (ptrdiff_t n = 0; n < length; ++n) {
        float size = std::max(std::abs(at(n)), std::abs(at(n + 1)));
        for (const auto& quarter : taps) {
            float value = 0;
            for (int k = 0; k < 2 * kReach; ++k) value += quarter[k] * at(n + k - kReach + 1);
            size = std::max(size, std::abs(value));
        }
        sizes[static_cast<size_t>(n)] = size;
    }
    return sizes;
}

/// What a reading of the meter gives, or the loudness of silence when it has none.
double reading(int (*read)(ebur128_state*, double*), ebur128_state* meter) {
    return tools::readLoudness(read, meter, kSilentLufs);
}

/// Feeds the meter in hops, keeping the loudest momentary and short-term readings.
void feed(ebur128_state* meter, std::span<const float> samples, size_t hop, Loudness& loudness) {
    for (size_t at = 0; at < samples.size(); at += hop) {
        const size_t count = std::min(hop, samples.size() - at);
        ebur128_add_frames_float(meter, samples.data() + at, count);
        loudness.momentary =
            std::max(loudness.momentary, reading(ebur128_loudness_momentary, meter));
        loudness.shortTerm =
            std::max(loudness.shortTerm, reading(ebur128_loudness_shortterm, meter));
    }
}
/// The end of a sound fades out over 10 ms.
constexpr int kFadesPerSecond = 100;

}  // namespace

float peak(std::span<const float> samples) {
    float most = 0;
    for (const float sample : samples) most = std::max(most, std::abs(sample));
    return most;
}

Loudness measureLoudness(std::span<const float> samples, int rate, bool loops) {
    const tools::LoudnessMeter meter = tools::openLoudnessMeter(
        rate, EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_S | EBUR128_MODE_TRUE_PEAK);
    const size_t hop = static_cast<size_t>(rate / kHopsPerSecond);
    Loudness loudness{kSilentLufs, kSilentLufs, kSilentLufs, kSilentLufs};
    feed(meter.get(), samples, hop, loudness);
    loudness.integrated = reading(ebur128_loudness_global, meter.get());
    double value = 0;
    if (ebur128_true_peak(meter.get(), 0, &value) == EBUR128_SUCCESS && value > 0)
        loudness.truePeak = decibelsOf(value);
    // Then every window passes over the end: into the start again for a loop, into silence for
    // a sound heard once.
    const size_t window = static_cast<size_t>(rate) * kShortTermSeconds;
    if (!loops) {
        feed(meter.get(), std::vector<float>(window), hop, loudness);
    } else if (!samples.empty()) {
        for (size_t heard = 0; heard < window; heard += samples.size())
            feed(meter.get(), samples.first(std::min(samples.size(), window - heard)), hop,
                 loudness);
    }
    return loudness;
}

double loudness(std::span<const float> samples, int rate) {
    return measureLoudness(samples, rate).integrated;
}

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double decibelsOf(double gain) {
    return 20 * std::log10(gain);
}

void wrapAround(std::vector<float>& samples, size_t length) {
    for (size_t at = length; at < samples.size(); ++at) samples[at % length] += samples[at];
    samples.resize(length);
}

void trimEnd(std::vector<float>& samples, size_t length, int rate) {
    constexpr float kSilence = 1e-4f;
    size_t end = samples.size();
    while (end > length && std::abs(samples[end - 1]) < kSilence) --end;
    samples.resize(end);
    const size_t fade = std::min(end, static_cast<size_t>(rate / kFadesPerSecond));
    for (size_t n = 0; n < fade; ++n)
        samples[end - 1 - n] *= static_cast<float>(n) / static_cast<float>(fade);
}

void scale(std::span<float> samples, double factor) {
    for (float& sample : samples) sample = static_cast<float>(sample * factor);
}

float limit(std::span<float> samples, float ceiling, float deepest, int rate, bool loops) {
    const size_t length = samples.size();
    if (length == 0) return 1;
    const size_t ahead = static_cast<size_t>(rate / kLimiterAheadPerSecond);
    const float recovery = static_cast<float>(std::exp(-1 / (rate * kLimiterRelease)));

    // The gain that each sample needs on its own, and where the next one that needs any is.
    const std::vector<float> sizes = reaches(samples, loops);
    std::vector<float> needed(length);
    for (size_t n = 0; n < length; ++n)
        needed[n] = sizes[n] > ceiling ? std::max(deepest, ceiling / sizes[n]) : 1.f;
    const size_t far = 2 * length + ahead;  // past every end: no sample needs any
    size_t upcoming = far;
    if (loops) {
        const auto first = std::ranges::find_if(needed, [](float need) { return need < 1; });
        if (first != needed.end()) upcoming = static_cast<size_t>(first - needed.begin()) + length;
    }
    std::vector<size_t> next(length);
    for (size_t n = length; n-- > 0;) {
        if (needed[n] < 1) upcoming = n;
        next[n] = upcoming;
    }

    // Each sample's gain is no more than each peak ahead allows, gliding down to it, and rises
    // back no faster than the recovery. A loop goes round twice, so that it ends as it began.
    std::vector<float> gains(length);
    float gain = 1;
    for (int turn = 0; turn < (loops ? 2 : 1); ++turn)
        for (size_t n = 0; n < length; ++n) {
            float bound = 1;
            for (size_t k = next[n] - n; k <= ahead; ++k) {
                if (!loops && n + k >= length) break;
                const float need = needed[(n + k) % length];
                bound = std::min(bound, need + (1 - need) * static_cast<float>(k) / ahead);
            }
            gain = std::min(bound, 1 - (1 - gain) * recovery);
            gains[n] = gain;
        }
    for (size_t n = 0; n < length; ++n) samples[n] *= gains[n];
    return *std::ranges::min_element(gains);
}

std::vector<float> atPitch(std::span<const float> samples, double pitch, bool loops) {
    const size_t length = samples.size();
    if (length == 0) return {};
    const size_t count =
        loops ? length : static_cast<size_t>(static_cast<double>(length - 1) / pitch) + 1;
    std::vector<float> played(count);
    for (size_t n = 0; n < count; ++n) {
        const double position = static_cast<double>(n) * pitch;
        const auto index = static_cast<size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const float before = samples[index % length];
        const float after = index + 1 < length || loops ? samples[(index + 1) % length] : 0.f;
        played[n] = before + (after - before) * fraction;
    }
    return played;
}

}  // namespace bake::sound
