#pragma once

#include <span>

#include "bake/core/image.h"

namespace bake::sound {

/// A picture to review a sound by: time runs to the right, pitch upwards from 40 Hz to half the
/// rate in even steps of pitch,
/// and the colour goes from black through blue, red and yellow to white as a band grows louder.
/// Under it, the waveform's envelope.
Image spectrogram(std::span<const float> samples);

}  // namespace bake::sound
