#pragma once

#include <atomic>
#include <memory>

namespace soundkit {

class Mixer;

/// Voices that share a volume and can be stopped together. They also stop when the group goes.
class Group {
public:
    explicit Group(std::shared_ptr<Mixer> mixer);
    ~Group();

    float volume() const { return volume_; }
    void setVolume(float volume);
    /// A muted group keeps its volume, and its voices keep moving, unheard.
    bool isMuted() const { return muted_; }
    void setMuted(bool muted) { muted_ = muted; }
    /// What its voices are multiplied by.
    float gain() const { return muted_ ? 0 : volume_.load(); }
    void stop();

private:
    std::shared_ptr<Mixer> mixer_;
    std::atomic<float> volume_ = 1;
    std::atomic<bool> muted_ = false;
};

}  // namespace soundkit
