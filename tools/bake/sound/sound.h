#pragma once

#include <filesystem>

#include "bake/core/job.h"
#include "bake/sound/recording.h"

namespace bake {

/// Plays the tunes and effects of content/sound and writes them as Ogg Vorbis under
/// Resources/, each at the path of its source. With a review directory it also writes a
/// spectrogram of each and a table of their lengths, loudness and peaks.
void bakeSound(const Job& job);

namespace sound {

/// A `.tune` or `.sfx` source as it goes into the package, at the loudness of its role (a tune's
/// is the music's) and with its true peak under the ceiling.
Recording record(const std::filesystem::path& source, const Instruments& instruments);

}  // namespace sound
}  // namespace bake
