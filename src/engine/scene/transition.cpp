/*
 * Turns fractions of the screen into pixels and texels for the renderer. The overloads of `show`
 * that take a part sample the scene's picture, which `picture` paints on first use; the one that
 * takes just a side visits the scene directly.
 */
#include "engine/scene/transition.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

TransitionStage::TransitionStage(Renderer& renderer, Size size, Scene& outgoing, Scene& incoming,
                                 Pictures& pictures)
    : renderer_(renderer), size_(size), scenes_{&outgoing, &incoming}, pictures_(pictures) {}

void TransitionStage::show(Side side, const Rect& part, const Renderer::Corners& place,
                           Rgba8 tint) {
    renderer_.drawMapped(picture(side), Renderer::mapped(toTexels(), Renderer::cornersOf(part)),
                         Renderer::mapped(toPixels(), place), tint);
}

void TransitionStage::show(Side side, const Rect& part, const Rect& place, Rgba8 tint) {
    show(side, part, Renderer::cornersOf(place), tint);
}

void TransitionStage::show(Side side, const Renderer::Corners& part) {
    renderer_.drawMapped(picture(side), Renderer::mapped(toTexels(), part),
                         Renderer::mapped(toPixels(), part), Renderer::kUntinted);
}

void TransitionStage::show(Side side) {
    scenes_[static_cast<size_t>(side)]->visit(renderer_);
}

void TransitionStage::darken(float amount) {
    // The clamp keeps the product within 0 to 255; 0.5 gives 127.
    const auto alpha = static_cast<uint8_t>(std::clamp(amount, 0.0f, 1.0f) * 255);
    renderer_.fill(toPixels(), kWhole, {0, 0, 0, alpha});
}

Texture& TransitionStage::picture(Side side) {
    const auto index = static_cast<size_t>(side);
    std::optional<RenderTarget>& target = pictures_[index];
    if (!target) target.emplace(static_cast<int>(size_.width), static_cast<int>(size_.height));
    // The target is kept in the caller's `pictures_`, while `painted_` starts out false, so a new
    // stage repaints a scene once, however many tiles are drawn from it.
    if (!std::exchange(painted_[index], true)) renderer_.drawInto(*target, [&] { show(side); });
    return target->texture();
}

}  // namespace engine
