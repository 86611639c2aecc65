#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace bake::sound {

/// The largest magnitude of a sample.
float peak(std::span<const float> samples);

/// A simple loudness in dB below full scale: the mean power of the 400 ms blocks that are no more
/// than 30 dB quieter than the loudest, so that pauses do not make a piece seem quiet.
double loudness(std::span<const float> samples, int rate);

/// Folds whatever rings on past `length` back onto the start, so that a loop that length long
/// joins without a break, and cuts the rest.
void wrapAround(std::vector<float>& samples, size_t length);

/// Cuts the silence at the end, keeping `length` samples at least, and fades out the last few
/// milliseconds.
void trimEnd(std::vector<float>& samples, size_t length, int rate);

/// Multiplies every sample.
void scale(std::span<float> samples, double factor);

/// Rounds off the peaks above `knee` so that none reaches `ceiling`, leaving the rest alone.
void limit(std::span<float> samples, float knee, float ceiling);

}  // namespace bake::sound
