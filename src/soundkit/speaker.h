#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "soundkit/channel.h"
#include "soundkit/group.h"
#include "soundkit/mixer.h"
#include "soundkit/sound.h"

namespace soundkit {

class Clip;
class Device;

/// What drives the speakers of this process.
enum class Output {
    /// Nothing is heard, and time passes only in `Speaker::mix` and `Speaker::advance`.
    ByHand,
    /// The audio device pulls samples on a thread of its own. Where there is none, sounds run
    /// their course in silence, by the wall clock.
    Device,
};

/// Applies to the speakers opened from now on. Until a host says otherwise it is `ByHand`.
void setOutput(Output output);

/// Settings a speaker keeps for whoever asks. Their numbers are fixed.
enum class Property {
    /// Whether other programs may sound alongside. The desktop output always shares.
    MixWithOthers = 1,
    /// Non-zero while another program plays music, so that the game's own can keep quiet.
    OtherMusicPlaying = 2,
};

/// A mixer of 128 voices and its output, which is always 16-bit mono. It is called from one thread.
class Speaker {
public:
    static constexpr int kVoices = 128;

    explicit Speaker(int sampleRate);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// The speaker opened last, or null once it has closed.
    static Speaker* current();

    int sampleRate() const;

    /// A sound from the bytes of an Ogg Vorbis file, which it copies. Null, and a log line with
    /// `name`, when they are damaged.
    std::unique_ptr<Sound> createSound(std::span<const std::byte> ogg, std::string_view name = {});
    std::unique_ptr<Group> createGroup();
    /// Scales everything, on top of each voice's and each group's volume.
    void setMasterVolume(float volume);
    float masterVolume() const;

    /// Zero until set.
    int property(Property property) const;
    void setProperty(Property property, int value);

    /// Nothing starts when the sound is at its limit of playbacks or every voice is busy.
    std::optional<Channel> playSound(const Sound& sound, const Group* group = nullptr);
    /// Paused instances count too.
    int countInstances(const Sound& sound) const;
    void stopSoundInstances(const Sound& sound);
    void stopAll();

    /// While suspended the output is silent and every voice keeps its place.
    void suspend();
    void resume();

    /// Pulls the next samples by hand; the tap, when given, hears each voice in them.
    void mix(std::span<int16_t> samples, const VoiceTap& tap = {});
    /// Moves every voice on as `mix` would, but decodes and mixes nothing.
    void advance(double seconds);

private:
    std::shared_ptr<const Clip> findOrLoadClip(std::span<const std::byte> ogg);

    std::shared_ptr<Mixer> mixer_;
    std::unique_ptr<Device> device_;
    std::vector<std::weak_ptr<const Clip>> clips_;  // sounds made from the same bytes share one
    double unspentSamples_ = 0;                     // the fraction that `advance` has left over
    std::map<Property, int> properties_;
};

}  // namespace soundkit
