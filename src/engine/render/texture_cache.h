#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// Shares one texture among all who ask for the same file.
class TextureCache {
public:
    /// Null, and a log line, when the image is missing or damaged.
    Ref<Texture> addImage(std::string_view path);
    /// Loads in the next step, then hands over the texture or null, unless `owner` has gone.
    void addImageAsync(std::string_view path, Object& owner,
                       std::function<void(Ref<Texture>)> loaded);

    /// Forgets a file, so that the next request reads it again. Its users keep their texture.
    void removeImage(std::string_view path);
    void removeUnusedTextures();
    /// A texture that is in use stays shared: loading it a second time would only split batches.
    void purge() { removeUnusedTextures(); }

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

TextureCache& textureCache();

}  // namespace engine
