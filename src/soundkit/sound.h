#pragma once

#include <limits>
#include <memory>

namespace soundkit {

class Clip;
class Mixer;

/// Something a speaker can play, and the rules for playing it. Its voices stop when it goes.
class Sound {
public:
    Sound(std::shared_ptr<Mixer> mixer, std::shared_ptr<const Clip> clip);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const Clip& clip() const { return *clip_; }
    /// Seconds, at pitch 1.
    double duration() const;

    /// Both apply to the playbacks started from now on.
    void setLoop(bool loop) { loop_ = loop; }
    void setMaxPlaybacks(int count) { maxPlaybacks_ = count; }

    bool loops() const { return loop_; }
    int maxPlaybacks() const { return maxPlaybacks_; }

private:
    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<const Clip> clip_;
    bool loop_ = false;
    int maxPlaybacks_ = std::numeric_limits<int>::max();
};

}  // namespace soundkit
