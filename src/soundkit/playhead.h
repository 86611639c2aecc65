#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "soundkit/clip.h"

namespace soundkit {

/// Runs through a clip at some pitch, resampling it to the rate of the output.
class Playhead {
public:
    Playhead(const Clip& clip, bool loop, int outputRate);

    bool hasEnded() const { return position_ >= end_; }
    void setPitch(float pitch);

    /// Adds the next samples, times `gain`, to `mix`.
    void addTo(std::span<float> mix, float gain);
    /// Ends up exactly where adding that many samples would.
    void skip(size_t samples);

private:
    /// Samples of the clip, in 32.32 fixed point: unlike floats, many steps add up to one stride.
    using Position = uint64_t;
    static constexpr int kFractionBits = 32;
    static constexpr Position kOneSample = Position{1} << kFractionBits;

    float sampleHere();
    void moveBy(Position distance);

    ClipReader reader_;
    bool loop_;
    double rateRatio_;
    Position end_;
    Position position_ = 0;
    Position step_ = 0;

    // The two samples around the position. Keeping them means the reader never has to go back.
    std::optional<size_t> index_;
    float before_ = 0;
    float after_ = 0;
};

}  // namespace soundkit
