/*
 * Pulls one frame of samples from the speaker at each call of frame() and appends them to the mix
 * file. When parts are wanted, the mixer also hands over each voice's own samples, which are
 * summed by role into one buffer a part, and the voices heard are compared with the frame before
 * to write start and end cues. The frame counter both stamps the cues and paces the flushes, so
 * frame() has to be called once a step.
 */
#include "drive/mix_recording.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "soundkit/speaker.h"

namespace drive {
namespace {

// The result also serves as an index into the parts' sample buffers and files.
MixPart partOf(SoundRole role) {
    switch (role) {
        case SoundRole::Music: return MixPart::Music;
        case SoundRole::PlayerEngine: return MixPart::Engine;
        case SoundRole::Engines: return MixPart::Engines;
        case SoundRole::Hit: return MixPart::Hits;
        case SoundRole::StartLight: return MixPart::Lights;
        case SoundRole::Effect: return MixPart::Effects;
    }
    return MixPart::Effects;
}

/// Enough to tell a car at full speed from one just under it, and no more.
float speedToCue(float share) {
    constexpr float kSteps = 1000;
    // A share of 0.9994 becomes 0.999, while 0.9996 becomes 1.
    return std::round(share * kSteps) / kSteps;
}

}  // namespace

const char* soundRoleName(SoundRole role) {
    switch (role) {
        case SoundRole::Music: return "music";
        case SoundRole::PlayerEngine: return "engine";
        case SoundRole::Engines: return "engines";
        case SoundRole::Hit: return "hit";
        case SoundRole::StartLight: return "light";
        case SoundRole::Effect: return "effect";
    }
    return "";
}

MixRecording::Parts::Parts(const std::filesystem::path& mix) : cues(tools::mixCuesPath(mix)) {
    if (!cues) throw std::runtime_error("cannot write " + tools::mixCuesPath(mix).string());
    // Opened in the order of the names, which MixPart shares, so that files[i] takes samples[i].
    for (const std::string_view part : tools::kMixPartNames)
        files.push_back(std::make_unique<tools::WavWriter>(tools::mixPartPath(mix, part), kMixRate,
                                                           tools::WavSamples::Float32));
}

MixRecording::MixRecording(const std::filesystem::path& path, bool withParts)
    : mix_(path, kMixRate, tools::WavSamples::Pcm16) {
    if (withParts) parts_.emplace(path);
}

MixRecording::~MixRecording() {
    if (parts_) parts_->cues.flush();
}

void MixRecording::frame() {
    // Counted from 1, as the script's state counts the frame that has just been stepped.
    const int64_t frame = ++frames_;
    samples_.fill(0);
    if (soundkit::Speaker* speaker = soundkit::Speaker::current()) {
        // A frame is a fixed 735 samples, which last 1/30 s at this rate alone; at 44,100 they
        // would last half as long.
        if (speaker->sampleRate() != kMixRate)
            throw std::runtime_error(fmt::format("the speaker plays {} samples a second, not {}",
                                                 speaker->sampleRate(), kMixRate));
        if (parts_)
            mixParts(*speaker, frame);
        else
            speaker->mix(samples_);
    }
    mix_.write(std::span<const int16_t>(samples_));
    if (parts_) {
        if (const std::optional<float> speed = playerSpeedShare())
            cue({{"frame", frame}, {"speed", speedToCue(*speed)}});
        for (size_t i = 0; i < parts_->files.size(); ++i)
            parts_->files[i]->write(std::span<const float>(parts_->samples[i]));
    }
    if (frame % kFramesPerFlush == 0) flush();
}

void MixRecording::mixParts(soundkit::Speaker& speaker, int64_t frame) {
    // Voices are added to these buffers, so the last frame's sums must go first.
    for (auto& part : parts_->samples) part.fill(0);
    const std::map<const soundkit::Sound*, GameSound> sounds = loadedSounds();
    std::set<uint64_t> heardNow;
    speaker.mix(samples_, [&](const soundkit::Voice& voice, std::span<const float> samples) {
        const auto found = sounds.find(voice.sound);
        // A sound that is not in the table counts as an effect, and its cue has an empty path.
        const SoundRole role = found == sounds.end() ? SoundRole::Effect : found->second.role;
        auto& part = parts_->samples[static_cast<size_t>(partOf(role))];
        std::ranges::transform(part, samples, part.begin(), std::plus());

        const auto number = static_cast<uint64_t>(voice.id);
        heardNow.insert(number);
        if (!parts_->heard.contains(number))
            cue({{"frame", frame},
                 {"start", number},
                 {"sound", found == sounds.end() ? "" : found->second.path},
                 {"role", soundRoleName(role)}});
    });
    // A voice heard in frames 12 to 19 gets its end cue in frame 20, the first without it.
    for (const uint64_t number : parts_->heard)
        if (!heardNow.contains(number)) cue({{"frame", frame}, {"end", number}});
    parts_->heard = std::move(heardNow);
}

void MixRecording::cue(const nlohmann::ordered_json& line) {
    // No flush here: lines wait in the stream until flush() or the destructor.
    parts_->cues << line << '\n';
}

void MixRecording::flush() {
    mix_.flush();
    if (!parts_) return;
    for (const auto& file : parts_->files) file->flush();
    parts_->cues.flush();
}

}  // namespace drive
