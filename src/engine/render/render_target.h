#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A texture to draw into, with `Renderer::drawInto`, and then to draw with like any other.
class RenderTarget {
public:
    RenderTarget(int width, int height) : texture_(make<Texture>(width, height)) {}

    Texture& texture() const { return *texture_; }

private:
    friend class Renderer;

    Ref<Texture> texture_;
    GlName framebuffer_{&GlGarbage::framebuffers};
};

}  // namespace engine
