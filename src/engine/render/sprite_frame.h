#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// A named rectangle of a texture, in texels from its top left corner.
class SpriteFrame : public Object {
public:
    SpriteFrame(std::string name, Ref<Texture> texture, Rect rect)
        : name_(std::move(name)), texture_(std::move(texture)), rect_(rect) {}

    const std::string& getName() const { return name_; }
    const Rect& getRect() const { return rect_; }
    const Ref<Texture>& getTexture() const { return texture_; }
    void setTexture(Ref<Texture> texture) { texture_ = std::move(texture); }

private:
    std::string name_;
    Ref<Texture> texture_;
    Rect rect_;
};

/// The frames of every loaded sheet. Their names are global, and the first to take one keeps it.
class SpriteFrameCache {
public:
    /// False, and a log line, when the sheet or its image is missing or damaged.
    bool addSheet(std::string_view plist);
    void removeSheet(std::string_view plist);

    void addFrame(Ref<SpriteFrame> frame) { add(std::move(frame), {}); }
    /// Null when no sheet has it.
    SpriteFrame* find(std::string_view name) const;

private:
    struct Entry {
        Ref<SpriteFrame> frame;
        std::string sheet;
    };

    void add(Ref<SpriteFrame> frame, std::string_view sheet);

    std::map<std::string, Entry, std::less<>> frames_;
};

SpriteFrameCache& spriteFrameCache();

}  // namespace engine
