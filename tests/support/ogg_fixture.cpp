#include "support/ogg_fixture.h"

#include <cmath>
#include <numbers>

#include "bake/sound/vorbis.h"

namespace test {
namespace {

constexpr float kQuality = 0.9f;
constexpr uint32_t kSerial = 1;

}  // namespace

std::string encodeOgg(std::span<const float> samples, int sampleRate) {
    return bake::sound::encodeVorbis(samples, sampleRate, kQuality, kSerial);
}

std::vector<float> sineWave(double frequency, size_t count, float amplitude, int sampleRate) {
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency *
                                                             static_cast<double>(i) / sampleRate));
    return samples;
}

}  // namespace test
