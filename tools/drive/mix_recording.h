#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/mix_files.h"
#include "common/wav_file.h"
#include "drive/game.h"
#include "soundkit/speaker.h"

namespace drive {

/// What the speaker plays in one frame of 1/30 s: 22,050 samples a second, mono.
inline constexpr int kMixRate = 22050;
inline constexpr int kSamplesPerFrame = kMixRate / 30;
static_assert(kSamplesPerFrame * 30 == kMixRate, "a frame holds a whole number of samples");

/// The parts of `tools::kMixPartNames`, in their order.
enum class MixPart { Music, Engine, Engines, Hits, Lights, Effects };
static_assert(static_cast<size_t>(MixPart::Effects) + 1 == tools::kMixPartNames.size());

/// "hit", "light" and so on, as the cues name a sound's role.
const char* soundRoleName(SoundRole role);

/// Records what the game's speaker plays, as a 16-bit WAV file: one frame's samples are pulled
/// from its mixer after each step, so that the mix moves in step with the game, however fast
/// the frames go.
///
/// With its parts, it also writes each part as heard in the mix, in 32-bit floats that keep
/// what the mix would saturate, and the cues: one JSON object a line, for each playback when it
/// starts to be heard (`{"frame":12,"start":40,"sound":"/Sfx/Game/Cones.ogg","role":"hit"}`) and
/// when it is no longer heard (`{"frame":20,"end":40}`), and for each frame of a race the
/// player's speed as a share of the car's top speed (`{"frame":12,"speed":0.94}`). A frame's
/// samples are those that follow its step.
class MixRecording {
public:
    /// Throws std::runtime_error when a file cannot be made.
    MixRecording(const std::filesystem::path& path, bool withParts);
    ~MixRecording();
    MixRecording(const MixRecording&) = delete;
    MixRecording& operator=(const MixRecording&) = delete;

    /// The next frame's samples: silence while no speaker is open.
    void frame();

private:
    /// About a second: a run stopped midway leaves no more than that unwritten.
    static constexpr int kFramesPerFlush = 30;

    struct Parts {
        explicit Parts(const std::filesystem::path& mix);
        std::vector<std::unique_ptr<tools::WavWriter>> files;
        std::array<std::array<float, kSamplesPerFrame>, tools::kMixPartNames.size()> samples{};
        std::ofstream cues;
        std::set<uint64_t> heard;  // the voices heard in the frame before
    };

    void mixParts(soundkit::Speaker& speaker, int64_t frame);
    void cue(const nlohmann::ordered_json& line);
    void flush();

    tools::WavWriter mix_;
    std::optional<Parts> parts_;
    std::array<int16_t, kSamplesPerFrame> samples_{};
    int64_t frames_ = 0;
};

}  // namespace drive
