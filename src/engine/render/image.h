#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/colour.h"

namespace engine {

/// Pixels in memory, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    /// Reads a PNG or a JPEG, told apart by content.
    static std::optional<Image> decode(std::string_view bytes);
    std::string encodePng() const;

    Rgba8 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool operator==(const Image&) const = default;
};

}  // namespace engine
