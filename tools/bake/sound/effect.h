#pragma once

#include <filesystem>

#include "bake/sound/recording.h"

namespace bake::sound {

/// Plays an effect source: tones, sweeps and noises laid over each other (see the Sound section
/// of the content guide).
Recording playEffect(const std::filesystem::path& file, const Instruments& instruments);

}  // namespace bake::sound
