/*
 * Shows a rectangle of a texture as one quad over the content size. The initialisers and
 * `setDisplayFrame` go through `setTextureRect`, which sizes the node and forgets the frame, so a
 * frame has to be stored after that call.
 */
#include "engine/scene/sprite.h"

#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {

bool Sprite::initWithFile(std::string_view path) {
    return initWithTexture(textureCache().addImage(path));
}

bool Sprite::initWithTexture(Ref<Texture> texture) {
    return texture && initWithTexture(texture, texture->bounds());
}

bool Sprite::initWithTexture(Ref<Texture> texture, const Rect& texels) {
    if (!texture) return false;
    texture_ = std::move(texture);
    setTextureRect(texels);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame) setDisplayFrame(*frame);
    return frame != nullptr;
}

void Sprite::setDisplayFrame(SpriteFrame& frame) {
    // Held from the start, since `setTextureRect` may drop the last reference to this very frame.
    Ref<SpriteFrame> shown(&frame);
    texture_ = frame.getTexture();
    setTextureRect(frame.getRect());
    frame_ = std::move(shown);
}

void Sprite::setTextureRect(const Rect& texels) {
    texels_ = texels;
    frame_.reset();
    // 64 texels at a scale factor of 2 make 32 points.
    setContentSize(texels_.size / director().getContentScaleFactor());
}

void Sprite::draw(Renderer& renderer, const Transform& toScreen) {
    if (!texture_) return;
    Rect texels = texels_;
    // A flip starts at the far edge with a negative size: x 10, width 30 becomes x 40, width -30.
    if (flipX_) texels = {{texels.maxX(), texels.minY()}, {-texels.size.width, texels.size.height}};
    if (flipY_) texels = {{texels.minX(), texels.maxY()}, {texels.size.width, -texels.size.height}};
    renderer.drawQuad(*texture_, texels, toScreen, {{}, getContentSize()}, tint());
}

}  // namespace engine
