#pragma once

#include <span>

#include "bake/art/library.h"

namespace bake::art {

/// Frames packed into one texture, with a transparent gutter around each.
struct Sheet {
    static constexpr int kGutter = 2;

    struct Frame {
        std::string name;
        int x, y, width, height;
    };

    /// The sides are powers of two. Throws std::runtime_error when no texture is large enough.
    static Sheet pack(std::span<const Picture* const> pictures);

    std::string propertyList(const std::string& textureName) const;

    Image texture;
    std::vector<Frame> frames;
};

}  // namespace bake::art
