/*
 * Reads a file of one JSON object a line into a list of playbacks and a table of speeds. A line
 * with "speed" fills the table, one with "start" opens a playback, and one with "end" closes the
 * playback that its voice has open.
 */
#include "mixcheck/cues.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace mixcheck {

std::optional<Cues> readCues(const std::filesystem::path& path, std::string& why) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path);
    if (error || !file) {
        why = fmt::format("cannot read {}", path.string());
        return std::nullopt;
    }
    // Checked before a line is read, so an oversized file costs no memory.
    if (size > kLargestCueBytes) {
        why = fmt::format("{} is larger than {} bytes", path.string(), kLargestCueBytes);
        return std::nullopt;
    }
    Cues cues;
    std::map<uint64_t, size_t> playing;  // voice -> its playback
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty()) continue;
        try {
            const nlohmann::json cue = nlohmann::json::parse(line);
            const auto frame = cue.at("frame").get<int64_t>();
            if (cue.contains("speed")) {
                cues.speed[frame] = cue["speed"].get<float>();
            } else if (cue.contains("start")) {
                const auto voice = cue["start"].get<uint64_t>();
                // Holds an index, as the vector may move its elements while it grows. A voice that
                // starts again takes over the entry, and its earlier playback stays without an
                // end.
                playing[voice] = cues.playbacks.size();
                cues.playbacks.push_back({.voice = voice,
                                          .sound = cue.at("sound").get<std::string>(),
                                          .role = cue.at("role").get<std::string>(),
                                          .start = frame});
            } else if (const auto found = playing.find(cue.at("end").get<uint64_t>());
                       found != playing.end()) {
                cues.playbacks[found->second].end = frame;
                // Forgotten once closed: a second end for the voice, like one for a voice that was
                // not started, is ignored.
                playing.erase(found);
            }
        } catch (const nlohmann::json::exception& failure) {
            // One bad line rejects the whole file. Empty lines are skipped but counted, so the
            // number is the one an editor shows.
            why = fmt::format("{}: line {}: {}", path.string(), number, failure.what());
            return std::nullopt;
        }
    }
    return cues;
}

}  // namespace mixcheck
