#pragma once

#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// The parent of sprites that share one texture, and so are drawn in one call. It grows as needed.
class SpriteBatch : public Node {
public:
    /// False when the image is missing or damaged.
    bool initWithFile(std::string_view path, size_t capacity);

    Texture* getTexture() const { return texture_.get(); }

private:
    Ref<Texture> texture_;
};

}  // namespace engine
