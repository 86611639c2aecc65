/*
 * Keeps the playing voices in one table and sums them into 16-bit output. The game's thread
 * starts, edits and stops voices while the output's thread calls `mix` or `skip`; each public call
 * that touches the table takes the mutex. Voices leave the table through a stop or, after a run,
 * by reaching their end.
 */
#include "soundkit/mixer.h"

#include <algorithm>
#include <cmath>

#include "soundkit/group.h"
#include "soundkit/sound.h"

namespace soundkit {
namespace {

constexpr float kHighestVolume = 16;
constexpr float kFullScale = 32767;

int16_t saturate(float sample) {
    // Clamping first keeps the conversion in range: 1.5 becomes 32767 and -1 becomes -32767.
    return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.f, 1.f) * kFullScale));
}

}  // namespace

float usableVolume(float volume) {
    // Not a number fails the comparison and gives 0; 20 is cut to 16.
    return volume > 0 ? std::min(volume, kHighestVolume) : 0;
}

Mixer::Mixer(int sampleRate, size_t mostVoices)
    : sampleRate_(sampleRate), mostVoices_(mostVoices) {}

void Mixer::setMasterVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    masterVolume_ = usableVolume(volume);
}

float Mixer::masterVolume() const {
    const std::scoped_lock lock(mutex_);
    return masterVolume_;
}

void Mixer::setSuspended(bool suspended) {
    const std::scoped_lock lock(mutex_);
    suspended_ = suspended;
}

std::optional<VoiceId> Mixer::start(const Sound& sound, const Group* group) {
    // `count` takes the mutex itself, and that is not recursive, so this has to stay ahead of the
    // lock.
    if (count(sound) >= sound.maxPlaybacks()) return std::nullopt;

    const std::scoped_lock lock(mutex_);
    if (voices_.size() >= mostVoices_) return std::nullopt;
    // Counts up from 1 and is not set back when voices go, so an old handle cannot reach a newer
    // voice.
    const VoiceId id{++voicesStarted_};
    voices_.push_back({id, &sound, group, Playhead(sound.clip(), sound.loops(), sampleRate_)});
    return id;
}

int Mixer::count(const Sound& sound) const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::ranges::count(voices_, &sound, &Voice::sound));
}

// Waits for a running mix to finish. Once it returns, no matching voice is left to read its sound
// or group, which the destructors of both depend on.
void Mixer::stopWhere(const auto& condition) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(voices_, condition);
}

void Mixer::stop(VoiceId id) {
    stopWhere([&](const Voice& voice) { return voice.id == id; });
}

void Mixer::stop(const Sound& sound) {
    stopWhere([&](const Voice& voice) { return voice.sound == &sound; });
}

void Mixer::stop(const Group& group) {
    stopWhere([&](const Voice& voice) { return voice.group == &group; });
}

void Mixer::stopAll() {
    stopWhere([](const Voice&) { return true; });
}

/// Calls `run` with every voice that is moving, then drops those that have reached their end.
void Mixer::runVoices(const auto& run) {
    // The caller holds the lock. `mix` has zeroed its sum by now, so returning early yields
    // silence.
    if (suspended_) return;
    for (Voice& voice : voices_)
        if (!voice.paused) run(voice);
    std::erase_if(voices_, [](const Voice& voice) { return voice.playhead.hasEnded(); });
}

void Mixer::mix(std::span<int16_t> samples, const VoiceTap& tap) {
    const std::scoped_lock lock(mutex_);
    sum_.assign(samples.size(), 0);
    runVoices([&](Voice& voice) {
        const float level = gain(voice);
        // An unheard voice still moves, so that it is in the right place when its volume returns.
        if (!(level > 0)) {
            voice.playhead.skip(sum_.size());
        } else if (!tap) {
            voice.playhead.addTo(sum_, level);
        } else {
            // Added to silence first, which changes none of its samples, so that the mix is
            // the same to the bit with a tap or without.
            tapped_.assign(samples.size(), 0);
            voice.playhead.addTo(tapped_, level);
            std::ranges::transform(sum_, tapped_, sum_.begin(), std::plus());
            // Runs under the lock: a tap that called back into this mixer, say through a
            // `Channel`, would wait for itself.
            tap(voice, tapped_);
        }
    });
    // Saturates only the finished sum: 0.75 + 0.75 - 0.75 ends at 0.75, where clamping after each
    // voice would give 0.25.
    std::ranges::transform(sum_, samples.begin(), saturate);
}

void Mixer::skip(size_t samples) {
    const std::scoped_lock lock(mutex_);
    runVoices([&](Voice& voice) { voice.playhead.skip(samples); });
}

float Mixer::gain(const Voice& voice) const {
    return masterVolume_ * voice.volume * (voice.group ? voice.group->gain() : 1);
}

}  // namespace soundkit
