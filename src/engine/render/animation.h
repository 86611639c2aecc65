/*
 * Keeps animations by name, each a list of frames with the time that goes with it; adding under a
 * name already in use replaces what was there.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_frame.h"

namespace engine {

/// Sprite frames to show one after another: see `animate`.
struct Animation {
    struct Frame {
        Ref<SpriteFrame> frame;
        float seconds = 0;
    };

    std::vector<Frame> frames;
};

class AnimationCache {
public:
    void add(std::string name, Animation animation) {
        animations_.insert_or_assign(std::move(name), std::move(animation));
    }
    // Null for an unknown name. Adding other names leaves the pointer valid, `purge` does not.
    const Animation* find(std::string_view name) const {
        const auto found = animations_.find(name);
        return found == animations_.end() ? nullptr : &found->second;
    }
    void purge() { animations_.clear(); }

private:
    std::map<std::string, Animation, std::less<>> animations_;
};

AnimationCache& animationCache();

}  // namespace engine
