#pragma once

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/render/gl_name.h"
#include "engine/render/image.h"

namespace engine {

enum class Sampling { Nearest, Linear };

/// A picture to draw with, always clamped to its edges. It reaches GL when it is first drawn, and
/// keeps its pixels so that it can do so again after the context was lost.
class Texture : public Object {
public:
    explicit Texture(Image image);
    /// Without pixels, to be drawn into: see `RenderTarget`.
    Texture(int width, int height);

    int pixelsWide() const { return image_.width; }
    int pixelsHigh() const { return image_.height; }
    Rect bounds() const { return {{}, {float(image_.width), float(image_.height)}}; }

    /// Nearest at first.
    Sampling getSampling() const { return sampling_; }
    void setSampling(Sampling sampling) { sampling_ = sampling; }

private:
    friend class Renderer;

    Image image_;  // premultiplied by alpha
    bool opaque_ = true;
    Sampling sampling_ = Sampling::Nearest;
    GlName name_{&GlGarbage::textures};
};

}  // namespace engine
