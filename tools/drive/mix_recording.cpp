#include "drive/mix_recording.h"

#include "soundkit/speaker.h"

namespace drive {

MixRecording::MixRecording(const std::filesystem::path& path)
    : mix_(path, kMixRate, tools::WavSamples::Pcm16) {}

void MixRecording::frame() {
    samples_.fill(0);
    if (soundkit::Speaker* speaker = soundkit::Speaker::current()) speaker->mix(samples_);
    mix_.write(std::span<const int16_t>(samples_));
    if (++frames_ % kFramesPerFlush == 0) mix_.flush();
}

}  // namespace drive
