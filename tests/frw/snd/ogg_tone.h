#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace test {

/// An Ogg Vorbis file of one sine wave, mono, at the sample rate of the game's sounds.
std::string oggTone(float frequency, float seconds, float amplitude = 0.5f);

/// The amplitude of the sine wave of that frequency in 16-bit samples at 22050 Hz, from 0 to 1.
float toneLevel(std::span<const int16_t> samples, float frequency);

}  // namespace test
