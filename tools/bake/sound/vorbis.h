#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bake::sound {

/// Ogg Vorbis of mono samples from -1 to 1. The same samples, quality and serial number always
/// give the same bytes.
std::string encodeVorbis(std::span<const float> samples, int rate, float quality, uint32_t serial);

/// The samples of Ogg Vorbis bytes, as a player decodes them.
std::vector<float> decodeVorbis(const std::string& ogg);

}  // namespace bake::sound
