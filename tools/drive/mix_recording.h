#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "common/wav_file.h"

namespace drive {

/// What the speaker plays in one frame of 1/30 s: 22,050 samples a second, mono.
inline constexpr int kMixRate = 22050;
inline constexpr int kSamplesPerFrame = kMixRate / 30;
static_assert(kSamplesPerFrame * 30 == kMixRate, "a frame holds a whole number of samples");

/// Records what the game's speaker plays, as a 16-bit WAV file: one frame's samples are pulled
/// from its mixer after each step, so that the mix moves in step with the game, however fast
/// the frames go.
class MixRecording {
public:
    /// Throws std::runtime_error when the file cannot be made.
    explicit MixRecording(const std::filesystem::path& path);

    /// The next frame's samples: silence while no speaker is open.
    void frame();

private:
    /// About a second: a run stopped midway leaves no more than that unwritten.
    static constexpr int kFramesPerFlush = 30;

    tools::WavWriter mix_;
    std::array<int16_t, kSamplesPerFrame> samples_{};
    int64_t frames_ = 0;
};

}  // namespace drive
