/*
 * Multiplies pixels by their alpha once, as the renderer's blending expects, and notes whether all
 * are opaque.
 */
#include "engine/render/texture.h"

namespace engine {

Texture::Texture(Image image) : image_(std::move(image)) {
    for (Rgba8& pixel : image_.pixels) {
        if (pixel.a == 255) continue;
        pixel = pixel.premultiplied();
        opaque_ = false;
    }
}

Texture::Texture(int width, int height) : image_{width, height} {}

}  // namespace engine
