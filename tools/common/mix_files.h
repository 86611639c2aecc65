#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace tools {

/// The parts that a recorded mix is taken apart into, each a file beside the mix's own.
/// The hits and the start lights have parts of their own, so that neither is measured in the other.
inline constexpr std::array<std::string_view, 6> kMixPartNames = {"music", "engine", "engines",
                                                                  "hits",  "lights", "effects"};

/// "race.wav" and "music" give "race.music.wav".
inline std::filesystem::path mixPartPath(std::filesystem::path mix, std::string_view part) {
    return mix.replace_extension(std::string(".").append(part).append(".wav"));
}

/// "race.wav" gives "race.cues.jsonl".
inline std::filesystem::path mixCuesPath(std::filesystem::path mix) {
    return mix.replace_extension(".cues.jsonl");
}

}  // namespace tools
