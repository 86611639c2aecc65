#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_frame.h"
#include "frw/core/types.h"

namespace frw::res {

/// One picture of an `animation`: a frame of a sheet, or a rectangle of a character's texture.
struct frame {
    Ref<engine::SpriteFrame> spriteFrame;
    /// Seconds that it is shown for.
    float delay = 0;

    // Of a character file. The texture coordinates run from 0 to 1, and the rest is in texels.
    Point uvOrigin;
    Point uvEnd;
    Point trim;
    Point slot;
    Point scale;
    Point frameSize;
    Point realSize;
};

/// A named run of frames, which its sprite advances.
class animation {
public:
    explicit animation(std::string_view name) : name_(name.substr(0, kLongestName)) {}

    const std::string& name() const { return name_; }
    void addFrame(frame added) { frames_.push_back(std::move(added)); }
    const std::vector<frame>& frames() const { return frames_; }
    /// Gives every frame that delay.
    void forceSpeed(float delay);

    /// Null, and a log line, when the index is beyond the frames.
    const frame* getCurrentFrame() const;
    void setCurrentFrame(int index);
    int currentIndex() const { return index_; }

    /// From the first frame.
    void start();
    void update(float dt);
    /// It has not been started, or has come to rest on its last frame.
    bool isFinished() const { return !running_; }

    bool loop = false;
    /// In texels.
    Point hotspot;

private:
    static constexpr size_t kLongestName = 63;

    std::string name_;
    std::vector<frame> frames_;
    int index_ = 0;
    float elapsed_ = 0;
    bool running_ = false;
};

}  // namespace frw::res
