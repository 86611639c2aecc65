#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

/// Loudness is measured over blocks of 400 ms, and leaves out those more than 30 dB below the
/// loudest.
constexpr int kBlockMilliseconds = 400;
constexpr double kGate = 1e-3;
/// The loudness of silence.
constexpr double kSilentDb = -200;
/// The end of a sound fades out over 10 ms.
constexpr int kFadesPerSecond = 100;

}  // namespace

float peak(std::span<const float> samples) {
    float most = 0;
    for (const float sample : samples) most = std::max(most, std::abs(sample));
    return most;
}

double loudness(std::span<const float> samples, int rate) {
    const size_t block = static_cast<size_t>(rate) * kBlockMilliseconds / 1000;
    std::vector<double> powers;
    for (size_t at = 0; at < samples.size(); at += block) {
        const auto part = samples.subspan(at, std::min(block, samples.size() - at));
        double sum = 0;
        for (const float sample : part) sum += static_cast<double>(sample) * sample;
        powers.push_back(sum / static_cast<double>(part.size()));
    }
    if (powers.empty()) return kSilentDb;
    const double gate = *std::ranges::max_element(powers) * kGate;
    double sum = 0;
    size_t counted = 0;
    for (const double power : powers)
        if (power >= gate) sum += power, ++counted;
    return sum > 0 ? 10 * std::log10(sum / static_cast<double>(counted)) : kSilentDb;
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

void limit(std::span<float> samples, float knee, float ceiling) {
    const float room = ceiling - knee;
    for (float& sample : samples) {
        const float size = std::abs(sample);
        if (size <= knee) continue;
        const float over = size - knee;
        sample = std::copysign(knee + room * std::tanh(over / room), sample);
    }
}

}  // namespace bake::sound
