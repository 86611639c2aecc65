/*
 * Converts between PNG or JPEG bytes and pixels in memory by way of the stb libraries. Decoding
 * checks the signature, then the size stated in the header, and only then unpacks the pixels.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace engine {
namespace {

constexpr int kChannels = sizeof(Rgba8);
constexpr int kLongestSide = 4096;

bool isPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF");
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    Image image;
    if (!isPngOrJpeg(bytes) ||
        !stbi_info_from_memory(data, size, &image.width, &image.height, nullptr) ||
        image.width > kLongestSide || image.height > kLongestSide)
        return std::nullopt;

    // Asking for `kChannels` has stb_image convert whatever the file holds, so that the buffer can
    // be read as `Rgba8`. A side of 4096 still passes the check above, 4097 does not.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &image.width, &image.height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) return std::nullopt;
    const auto* pixels = reinterpret_cast<const Rgba8*>(decoded.get());
    image.pixels.assign(pixels, pixels + image.width * image.height);
    return image;
}

std::string Image::encodePng() const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // `append` captures nothing, as stb takes a plain function pointer; the string reaches it
    // through `&bytes`. The last 0 means rows without padding.
    stbi_write_png_to_func(append, &bytes, width, height, kChannels, pixels.data(), 0);
    return bytes;
}

}  // namespace engine
