#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/render_target.h"

namespace engine {

/// Draws textured quads with OpenGL ES 2, later ones over earlier ones. Neighbouring quads of one
/// texture share a draw call. Positions are in pixels from the bottom left corner.
class Renderer {
public:
    /// Bottom left, bottom right, top right, top left.
    using Corners = std::array<Point, 4>;

    static constexpr Corners cornersOf(const Rect& r) {
        return {{r.origin, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}}};
    }
    static constexpr Corners mapped(const Transform& transform, Corners corners) {
        for (Point& corner : corners) corner = transform.apply(corner);
        return corners;
    }

    static constexpr Rgba8 kUntinted{255, 255, 255, 255};

    /// Clears the bound framebuffer to black, and has `paint` draw on it. Needs a GL context.
    void drawFrame(Size size, const std::function<void()>& paint);
    /// Within a frame: clears `target` to black, and has `paint` draw on that for a while.
    void drawInto(RenderTarget& target, const std::function<void()>& paint);

    /// Shows the rectangle `texels`, and never a texel outside it, on the quad. A negative width
    /// or height mirrors it.
    void drawQuad(Texture& texture, const Rect& texels, const Corners& corners, Rgba8 tint);
    void drawQuad(Texture& texture, const Rect& texels, const Transform& toScreen, const Rect& area,
                  Rgba8 tint);
    /// The part of `texels` that a quad on `corners` samples: far enough inside that no texel
    /// outside reaches the screen, whatever the sampling and however the corners are rounded.
    static Rect sampledPart(const Texture& texture, const Rect& texels, const Corners& corners);
    /// The same with a texel of its own for each corner. Two equal corners make a triangle.
    void drawMapped(Texture& texture, const Corners& texels, const Corners& corners, Rgba8 tint);
    void fill(const Transform& toScreen, const Rect& area, Rgba8 colour);

    /// The context is new: everything is uploaded again as it is needed.
    void forgetContext();

    /// The pixels of the bound framebuffer.
    static Image readPixels(Size size);
    /// How many the last frame took.
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Point position;
        Point texel;
        Rgba8 tint;
    };

    /// What is being drawn on.
    struct Pass {
        unsigned framebuffer = 0;
        Size size;
        bool topRowFirst = false;  // as a texture is; a window has its bottom row first
    };

    void prepareContext();
    void startPass(const Pass& pass);
    void bind(Texture& texture);
    void flush();
    bool isOffScreen(const Corners& corners) const;

    std::shared_ptr<GlGarbage> context_;
    unsigned program_ = 0;
    int toClipUniform_ = 0;
    Ref<Texture> white_;

    Pass pass_;
    Ref<Texture> runTexture_;
    bool runOpaque_ = true;
    std::vector<Vertex> run_;
    int drawCalls_ = 0;
};

Renderer& renderer();

}  // namespace engine
