#pragma once

#include <string_view>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A rectangle of a texture, anchored at its centre.
///
/// Choosing the rectangle sets the content size to its texels divided by the content scale factor.
/// The picture is stretched over the content size, which may be set to anything afterwards.
class Sprite : public Node {
public:
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }

    /// Each of these answers false, and leaves the sprite as it was, when there is no such picture.
    bool initWithFile(std::string_view path);
    bool initWithTexture(Ref<Texture> texture);
    bool initWithTexture(Ref<Texture> texture, const Rect& texels);
    bool initWithSpriteFrame(SpriteFrame* frame);

    /// The frame that is shown, or null when the picture did not come from one.
    SpriteFrame* getDisplayFrame() const { return frame_.get(); }
    void setDisplayFrame(SpriteFrame& frame);

    Texture* getTexture() const { return texture_.get(); }
    /// The rectangle stays.
    void setTexture(Ref<Texture> texture) { texture_ = std::move(texture); }
    const Rect& getTextureRect() const { return texels_; }
    void setTextureRect(const Rect& texels);

    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    Ref<Texture> texture_;
    Ref<SpriteFrame> frame_;
    Rect texels_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
