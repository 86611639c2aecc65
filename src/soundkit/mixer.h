#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "soundkit/channel.h"
#include "soundkit/playhead.h"

namespace soundkit {

class Sound;

/// One playback of a sound.
struct Voice {
    VoiceId id;
    const Sound* sound;
    const Group* group;
    Playhead playhead;
    float volume = 1;
    bool paused = false;
};

/// Hears one voice as it goes into the mix, after its own, its group's and the master volume.
using VoiceTap = std::function<void(const Voice& voice, std::span<const float> samples)>;

/// What is negative or not a number is silence.
float usableVolume(float volume);

/// The table of voices, which the game's thread and the output's share under one lock.
class Mixer {
public:
    Mixer(int sampleRate, size_t mostVoices);

    int sampleRate() const { return sampleRate_; }
    void setMasterVolume(float volume);
    float masterVolume() const;
    void setSuspended(bool suspended);

    std::optional<VoiceId> start(const Sound& sound, const Group* group);
    int count(const Sound& sound) const;
    void stop(VoiceId id);
    void stop(const Sound& sound);
    void stop(const Group& group);
    void stopAll();

    /// Calls `edit` with the voice, unless that has ended.
    void change(VoiceId id, const auto& edit) {
        const std::scoped_lock lock(mutex_);
        for (Voice& voice : voices_)
            if (voice.id == id) edit(voice);
    }

    /// The tap, when given, hears each voice that sounds, one after the other. What it hears of
    /// them adds up to the mix before it saturates.
    void mix(std::span<int16_t> samples, const VoiceTap& tap = {});
    void skip(size_t samples);

private:
    void stopWhere(const auto& condition);
    void runVoices(const auto& run);
    float gain(const Voice& voice) const;

    const int sampleRate_;
    const size_t mostVoices_;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> sum_;
    std::vector<float> tapped_;  // one voice, for the tap
    uint64_t voicesStarted_ = 0;
    float masterVolume_ = 1;
    bool suspended_ = false;
};

}  // namespace soundkit
