/*
 * Draws the part of a sprite's picture that a percentage stands for. The shape is worked out in a
 * unit square with y upwards, as swept triangles or a single bar. Each piece is then mapped twice,
 * to the screen and to the texture, so that the picture is cut off and not squeezed. The sprite
 * lends its texture and rectangle and is not itself drawn.
 */
#include "engine/scene/progress_timer.h"

#include <algorithm>

#include "engine/scene/sweep.h"

namespace engine {
namespace {

/// The part of the unit square that a bar fills.
Rect barAt(float fraction, Point midpoint, Point changeRate) {
    // A change rate of (1,0) and a fraction of 0.25 make a bar of 0.25 by 1.
    const Size size{std::lerp(1.0f, fraction, changeRate.x),
                    std::lerp(1.0f, fraction, changeRate.y)};
    const Rect centred = Rect::around(midpoint, size);
    // Shifted to stay inside the square: for that bar a midpoint x of 0 gives a left edge of 0,
    // not -0.125, and 1 gives 0.75.
    return {{std::max(0.0f, std::min(centred.minX(), 1 - size.width)),
             std::max(0.0f, std::min(centred.minY(), 1 - size.height))},
            size};
}

}  // namespace

bool ProgressTimer::initWithSprite(Ref<Sprite> sprite) {
    sprite_ = std::move(sprite);
    setContentSize(sprite_ ? sprite_->getContentSize() : Size{});
    return static_cast<bool>(sprite_);
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toScreen) {
    if (!sprite_ || !sprite_->getTexture()) return;
    const float fraction = percentage_ / 100;
    const Turn turn = reverse_ ? Turn::CounterClockwise : Turn::Clockwise;
    const std::vector<Renderer::Corners> pieces =
        type_ == Type::Radial
            ? sweptTriangles(midpoint_, fraction, turn)
            : std::vector{Renderer::cornersOf(barAt(fraction, midpoint_, barChangeRate_))};

    const Size size = getContentSize();
    const Transform toPixels = toScreen * Transform{{size.width, 0}, {0, size.height}};
    constexpr Rect kUnit{{0, 0}, {1, 1}};
    const Rect frame =
        Renderer::sampledPart(*sprite_->getTexture(), sprite_->getTextureRect(),
                              Renderer::mapped(toPixels, Renderer::cornersOf(kUnit)));
    // Texture rows run downwards, so unit y 0 lands on `maxY` and 1 on `minY`.
    const Transform toTexels{
        {frame.size.width, 0}, {0, -frame.size.height}, {frame.minX(), frame.maxY()}};
    for (const Renderer::Corners& piece : pieces)
        renderer.drawMapped(*sprite_->getTexture(), Renderer::mapped(toTexels, piece),
                            Renderer::mapped(toPixels, piece), tint());
}

}  // namespace engine
