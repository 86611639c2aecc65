/*
 * Maps full paths to textures, so that different spellings of one file can share an entry.
 * Failures are not stored, and a later request tries the file again.
 */
#include "engine/render/texture_cache.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scheduler.h"

namespace engine {

Ref<Texture> TextureCache::addImage(std::string_view path) {
    const std::string fullPath = files().fullPathFromRelativePath(path);
    if (const auto found = textures_.find(fullPath); found != textures_.end()) return found->second;

    const std::optional<std::string> bytes = files().getFileData(fullPath);
    std::optional<Image> image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image) {
        logRefused("image", path);
        return nullptr;
    }
    return textures_[fullPath] = make<Texture>(std::move(*image));
}

void TextureCache::addImageAsync(std::string_view path, Object& owner,
                                 std::function<void(Ref<Texture>)> loaded) {
    // The path is copied, since the caller's view may be gone by the time this runs.
    scheduler().once(owner, 0, [this, path = std::string(path), loaded = std::move(loaded)] {
        loaded(addImage(path));
    });
}

void TextureCache::removeImage(std::string_view path) {
    textures_.erase(files().fullPathFromRelativePath(path));
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 means that only the map's own reference is left.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
