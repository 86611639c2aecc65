#pragma once

#include <span>
#include <string>
#include <vector>

namespace test {

/// Mono samples from -1 to 1 as the bytes of an Ogg Vorbis file of high quality.
std::string encodeOgg(std::span<const float> samples, int sampleRate = 22050);

/// `count` samples of a sine wave that starts at zero, rising.
std::vector<float> sineWave(double frequency, size_t count, float amplitude = 0.5f,
                            int sampleRate = 22050);

}  // namespace test
