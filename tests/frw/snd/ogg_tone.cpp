/*
 * Makes sine tones as Ogg data and measures how much of one frequency a run of samples holds. Both
 * sides share one sample rate; other rates would shift the measured frequency.
 */
#include "ogg_tone.h"

#include <cmath>
#include <numbers>

#include "support/ogg_fixture.h"

namespace test {
namespace {

constexpr int kRate = 22050;

}  // namespace

std::string oggTone(float frequency, float seconds, float amplitude) {
    const auto length = static_cast<size_t>(seconds * kRate);
    return encodeOgg(sineWave(frequency, length, amplitude, kRate), kRate);
}

float toneLevel(std::span<const int16_t> samples, float frequency) {
    // The projection of the samples on a sine and a cosine of that frequency.
    double inPhase = 0, quadrature = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double angle = 2 * std::numbers::pi * frequency * static_cast<double>(i) / kRate;
        inPhase += samples[i] * std::cos(angle);
        quadrature += samples[i] * std::sin(angle);
    }
    // A matching tone of amplitude A sums to about A * N / 2, hence the factor 2 / N. Combining
    // both sums makes the phase irrelevant. There must be at least one sample.
    const double amplitude = 2 * std::hypot(inPhase, quadrature) / samples.size();
    return static_cast<float>(amplitude / 32767);
}

}  // namespace test
