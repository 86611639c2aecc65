/*
 * Loads the one texture the batch offers and reserves room for the expected children.
 */
#include "engine/scene/sprite_batch.h"

#include "engine/render/texture_cache.h"

namespace engine {

bool SpriteBatch::initWithFile(std::string_view path, size_t capacity) {
    reserveChildren(capacity);
    texture_ = textureCache().addImage(path);
    return static_cast<bool>(texture_);
}

}  // namespace engine
