#pragma once

#include <span>

#include "bake/core/image.h"

namespace bake::art {

struct Spot {
    int x = 0, y = 0;
};

enum class Direction { Down, Right, Outwards };

/// Whether the ordered dither covers this texel when `share` (0 to 1) of all are to be covered.
bool ditherCovers(int x, int y, double share);

Image roundedRectangle(int width, int height, int radius, Colour colour);
Image ellipse(int width, int height, Colour colour);
/// Bands of `colours` that meet in a dither. `blend` (0 to 1) is the dithered share of each band.
Image gradient(int width, int height, std::span<const Colour> colours, Direction direction,
               double blend);

void drawLine(Image& image, Spot from, Spot to, Colour colour);
/// Fills the polygon, its corners and edges included.
void drawPolygon(Image& image, std::span<const Spot> corners, Colour colour);

}  // namespace bake::art
