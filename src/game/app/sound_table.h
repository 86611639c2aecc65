#pragma once

#include <array>

#include "frw/snd/soundset.h"

/// Every sound of the game, by the ids of "game/data/sounds.h", with its file under the sounds'
/// own folder. The rows are loaded as soon as the director starts; the table is made when the
/// library is loaded and lives until the process ends, as the sound manager refers to its rows.
inline constexpr int kSoundSetCount = 67;
extern std::array<frw::snd::soundset, kSoundSetCount> soundSetOgg;
