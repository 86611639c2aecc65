#pragma once

#include <filesystem>

#include "bake/sound/recording.h"

namespace bake::sound {

/// Plays a tune source: its parts, sections and order (see the Sound section of the content
/// guide). A loop rings on into its own start.
Recording playTune(const std::filesystem::path& file, const Instruments& instruments);

}  // namespace bake::sound
