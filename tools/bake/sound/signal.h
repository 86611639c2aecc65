#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace bake::sound {

/// The largest magnitude of a sample.
float peak(std::span<const float> samples);

/// How loud a sound is to a listener, K-weighted as EBU R 128 has it, in LUFS, and how high its
/// wave reaches between the samples.
struct Loudness {
    /// Over the whole, leaving out what is much quieter than the rest.
    double integrated = 0;
    /// Of its loudest 400 ms and its loudest 3 s. A sound shorter than the window is heard as
    /// the window, the rest silent.
    double momentary = 0;
    double shortTerm = 0;
    /// In dB below full scale, of the wave oversampled four times.
    double truePeak = 0;
};

/// The loudness of silence, and of what is too short to be measured.
constexpr double kSilentLufs = -200;

/// A loop is measured as it is heard, going round, so that its join counts like any other moment.
Loudness measureLoudness(std::span<const float> samples, int rate, bool loops = false);

/// The integrated loudness in LUFS.
double loudness(std::span<const float> samples, int rate);

/// The factor that a level in dB stands for, and back.
double gainOf(double decibels);
double decibelsOf(double gain);

/// Folds whatever rings on past `length` back onto the start, so that a loop that length long
/// joins without a break, and cuts the rest.
void wrapAround(std::vector<float>& samples, size_t length);

/// Cuts the silence at the end, keeping `length` samples at least, and fades out the last few
/// milliseconds.
void trimEnd(std::vector<float>& samples, size_t length, int rate);

/// Multiplies every sample.
void scale(std::span<float> samples, double factor);

/// Turns the sound down where it would pass `ceiling`, gliding down just before a peak and back up
/// after it, by no more than `deepest` (a factor) so that a peak that would need more still
/// passes. The result is the least gain it took. A loop is limited going round, so that it joins
/// at the same gain.
float limit(std::span<float> samples, float ceiling, float deepest, int rate, bool loops);

/// The sound as the mixer plays it at `pitch`, reading between samples in a straight line: a
/// loop for as long as itself, a sound once until its end.
std::vector<float> atPitch(std::span<const float> samples, double pitch, bool loops);

}  // namespace bake::sound
