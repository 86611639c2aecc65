#pragma once

#include <optional>
#include <span>
#include <utility>

#include "bake/core/image.h"

namespace bake::art {

/// An image whose texel at (x, y) is `colourAt(x, y)`.
template <class ColourAt>
Image generate(int width, int height, ColourAt colourAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.set(x, y, colourAt(x, y));
    return image;
}

/// `top` laid over `bottom`, either of which may be translucent.
Colour blend(Colour top, Colour bottom);
Colour faded(Colour colour, int percent);

Image cropped(const Image& image, int x, int y, int width, int height);
Image flipped(const Image& image, bool acrossX, bool acrossY);
Image turnedClockwise(const Image& image);
Image tiled(const Image& image, int width, int height);
/// Keeps the corners, `borderX` by `borderY`, and repeats the edges and the middle between them.
Image nineSliced(const Image& image, int width, int height, int borderX, int borderY);

/// Replaces each pair's first colour by its second, all at once. Translucency is kept.
Image recoloured(const Image& image, std::span<const std::pair<Colour, Colour>> swaps);
Image silhouette(const Image& image, Colour colour);
/// Only the texels of the image that touch its outside.
Image hollowed(const Image& image);
/// Adds a line around what is painted. With `corners` it is closed diagonally as well.
Image outlined(const Image& image, Colour colour, bool corners = false);
/// Lights the top and left rim and shades the bottom and right, of all that is painted or of the
/// areas of one colour.
Image bevelled(const Image& image, Colour light, Colour dark, std::optional<Colour> area);

}  // namespace bake::art
