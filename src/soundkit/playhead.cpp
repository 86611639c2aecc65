/*
 * Walks a clip in fixed-point steps and blends the two samples around each position. Mixing and
 * skipping share `moveBy`, so both wrap a loop in the same way.
 */
#include "soundkit/playhead.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

constexpr float kLowestPitch = 1.f / 16;
constexpr float kHighestPitch = 16;

// Few enough output samples that their stride cannot overflow a position.
constexpr size_t kLongestSkip = 1 << 16;

}  // namespace

Playhead::Playhead(const Clip& clip, bool loop, int outputRate)
    : reader_(clip),
      loop_(loop),
      rateRatio_(static_cast<double>(clip.sampleRate()) / outputRate),
      end_(clip.length() * kOneSample) {
    setPitch(1);
}

void Playhead::setPitch(float pitch) {
    // Not a number would pass through the clamp, so the old step is kept.
    if (std::isnan(pitch)) return;
    // A 22,050 Hz clip on a 44,100 Hz output at pitch 1 moves half a sample per step.
    step_ = std::llround(std::clamp(pitch, kLowestPitch, kHighestPitch) * rateRatio_ * kOneSample);
}

void Playhead::addTo(std::span<float> mix, float gain) {
    for (float& sample : mix) {
        if (hasEnded()) return;
        sample += gain * sampleHere();
        moveBy(step_);
    }
}

void Playhead::skip(size_t samples) {
    while (samples > 0 && !hasEnded()) {
        // 150,000 samples are taken as 65,536, 65,536 and 18,928.
        const size_t stride = std::min(samples, kLongestSkip);
        moveBy(stride * step_);
        samples -= stride;
    }
}

float Playhead::sampleHere() {
    const size_t index = position_ >> kFractionBits;
    if (index != index_) {
        const size_t length = end_ >> kFractionBits;
        // The remainder covers the turn of a loop: after the last sample `after_` already holds
        // sample 0.
        const bool isNext = index_ && index == (*index_ + 1) % length;
        before_ = isNext ? after_ : reader_.at(index);
        after_ = index + 1 < length ? reader_.at(index + 1) : loop_ ? reader_.at(0) : 0;
        index_ = index;
    }
    // At position 2.25, between samples of 0.4 and 0.8, the result is 0.4 + 0.4 * 0.25 = 0.5.
    const float fraction = static_cast<float>(position_ % kOneSample) / kOneSample;
    return before_ + (after_ - before_) * fraction;
}

void Playhead::moveBy(Position distance) {
    position_ += distance;
    // A stride can pass the end several times: position 37 in a clip of 10 becomes 7.
    if (loop_ && hasEnded()) position_ %= end_;
}

}  // namespace soundkit
