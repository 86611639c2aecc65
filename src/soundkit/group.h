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
    void stop();

private:
    std::shared_ptr<Mixer> mixer_;
    std::atomic<float> volume_ = 1;
};

}  // namespace soundkit
