#pragma once

#include <functional>
#include <optional>

#include "engine/render/renderer.h"

namespace engine {

class Scene;

enum class Side { Outgoing, Incoming };

/// Where a transition draws, with the pictures of its two scenes. Everything on it is measured in
/// fractions of the screen, from the bottom left corner.
class TransitionStage {
public:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    /// The scenes' pictures, kept for as long as the transition runs.
    using Pictures = std::array<std::optional<RenderTarget>, 2>;

    TransitionStage(Renderer& renderer, Size size, Scene& outgoing, Scene& incoming,
                    Pictures& pictures);

    /// Draws the rectangle `part` of a scene's picture onto `place`.
    void show(Side side, const Rect& part, const Renderer::Corners& place,
              Rgba8 tint = Renderer::kUntinted);
    void show(Side side, const Rect& part, const Rect& place, Rgba8 tint = Renderer::kUntinted);
    /// Draws a part of the picture where it belongs.
    void show(Side side, const Rect& part) { show(side, part, part); }
    void show(Side side, const Renderer::Corners& part);
    /// Draws the whole scene, straight to the screen.
    void show(Side side);
    void showMoved(Side side, Point offset) { show(side, kWhole, Rect{offset, kWhole.size}); }
    /// Covers everything with black, from 0 (not at all) to 1.
    void darken(float amount);

    float aspect() const { return size_.width / size_.height; }

private:
    Texture& picture(Side side);
    Transform toPixels() const { return {{size_.width, 0}, {0, size_.height}}; }
    Transform toTexels() const { return {{size_.width, 0}, {0, -size_.height}, {0, size_.height}}; }

    Renderer& renderer_;
    Size size_;
    std::array<Scene*, 2> scenes_;
    Pictures& pictures_;
    std::array<bool, 2> painted_{};
};

/// Draws a transition at a progress from 0 to 1.
using TransitionEffect = std::function<void(TransitionStage& stage, float progress)>;

struct Transition {
    float duration = 0;
    TransitionEffect effect;
};

enum class TransitionKind {
    Plain,
    CrossFade,
    Fade,
    FadeTilesFromBottomLeft,
    FadeTilesFromTopRight,
    FadeRowsUp,
    FadeRowsDown,
    FlipAngular,
    FlipHorizontal,
    FlipVertical,
    ZoomFlipAngular,
    JumpZoom,
    MoveInFromBottom,
    MoveInFromLeft,
    MoveInFromRight,
    MoveInFromTop,
    PageTurnForwards,
    PageTurnBackwards,
    Reveal,
    RevealHorizontal,
    RevealVertical,
    RevealInsideOut,
    RevealOutsideIn,
    RevealCounterClockwise,
    RevealClockwise,
    RotateZoom,
    ShrinkGrow,
    SlideInFromBottom,
    SlideInFromLeft,
    SlideInFromRight,
    SlideInFromTop,
    SplitColumns,
    SplitRows,
    TurnOffTiles,
};

TransitionEffect transitionEffect(TransitionKind kind);

}  // namespace engine
