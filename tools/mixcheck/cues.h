#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mixcheck {

/// One playback, from the frame it was first heard to the first frame it was not, counted from 1.
struct Playback {
    uint64_t voice = 0;
    std::string sound;
    /// "music", "engine", "engines", "hit", "light" or "effect".
    std::string role;
    int64_t start = 0;
    /// Absent when it was still heard at the end.
    std::optional<int64_t> end;
};

/// What the scripted player noted beside a recording taken apart.
struct Cues {
    /// In the order they started.
    std::vector<Playback> playbacks;
    /// The player's speed as a share of the top speed, by frame, in the frames of a race.
    std::map<int64_t, float> speed;
};

/// The largest cue file taken: a line a frame, some 30 bytes, is 3 MB an hour.
inline constexpr uintmax_t kLargestCueBytes = uintmax_t{64} << 20;

/// Null with `why` set when the file cannot be read, is larger than `kLargestCueBytes`, or has a
/// line that is not one of its cues.
std::optional<Cues> readCues(const std::filesystem::path& path, std::string& why);

}  // namespace mixcheck
