#pragma once

#include <cstdint>
#include <memory>

namespace soundkit {

class Group;
class Mixer;

/// Names one playback. No two playbacks of a mixer ever share an id.
enum class VoiceId : uint64_t {};

/// A handle to one playback of a sound. Once that has ended the handle does nothing.
class Channel {
public:
    Channel(std::shared_ptr<Mixer> mixer, VoiceId voice);

    void pause() const;
    void unpause() const;
    void setVolume(float volume) const;
    /// The speed of playback: 2 is an octave up and half as long.
    void setPitch(float pitch) const;
    void setGroup(const Group& group) const;
    void stop() const;
    /// Paused playbacks count as playing.
    bool isPlaying() const;

private:
    std::shared_ptr<Mixer> mixer_;
    VoiceId voice_;
};

}  // namespace soundkit
