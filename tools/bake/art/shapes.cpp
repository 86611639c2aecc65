/*
 * Draws simple shapes texel by texel, without smoothing their edges. The rounded rectangle, the
 * ellipse and the gradient hand `generate` a function that gives the colour at a position, while
 * `drawLine` and `drawPolygon` write into an image they are given, where `Image::set` ignores
 * whatever falls outside. In place of mixed colours, the gradient chooses between two neighbouring
 * ones with `ditherCovers`.
 */
#include "bake/art/shapes.h"

#include <algorithm>
#include <cmath>

#include "bake/art/effects.h"

namespace bake::art {
namespace {

/// How far a texel's centre is from the middle of its row or column: 0 there, 1 at the rim.
double fromMiddle(int at, int size) {
    // The sign tells the side: in a row of 4 the centres lie at -0.75, -0.25, 0.25 and 0.75.
    return (2.0 * at + 1 - size) / size;
}

double progress(int x, int y, int width, int height, Direction direction) {
    if (direction == Direction::Down) return (y + 0.5) / height;
    if (direction == Direction::Right) return (x + 0.5) / width;
    // Corners lie further out than the rim, so their distance is cut to 1.
    return std::min(1.0, std::hypot(fromMiddle(x, width), fromMiddle(y, height)));
}

// Even-odd rule: each edge crossed to the right of the point flips `inside`. There must be at
// least one corner, as the walk starts from the last one to close the outline.
bool encloses(std::span<const Spot> corners, int x, int y) {
    bool inside = false;
    Spot from = corners.back();
    for (const Spot to : corners) {
        // The first test also keeps the division sound: an edge that passes it has ends at
        // different heights.
        if ((from.y > y) != (to.y > y) &&
            x < from.x + double(to.x - from.x) * (y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

}  // namespace

bool ditherCovers(int x, int y, double share) {
    constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half makes both ends exact: a share of 0 covers nothing, 1 covers everything (15.5 <
    // 16), and 0.5 covers the 8 cells that hold 0 to 7.
    return kBayer[y & 3][x & 3] + 0.5 < share * 16;
}

Image roundedRectangle(int width, int height, int radius, Colour colour) {
    return generate(width, height, [&](int x, int y) {
        // Both distances are 0 outside the corner squares, so the test trims nothing there. With
        // radius 2, the corner texel (2.83) and its two neighbours along the edges (2.24) exceed
        // 2.2 and stay clear.
        const int intoCornerX = std::max(0, radius - std::min(x, width - 1 - x));
        const int intoCornerY = std::max(0, radius - std::min(y, height - 1 - y));
        return std::hypot(intoCornerX, intoCornerY) <= radius + 0.2 ? colour : Colour{};
    });
}

Image ellipse(int width, int height, Colour colour) {
    // Drawn a shade small, so that the smallest circles lose their corners too.
    const double reach = 1 - 0.2 / std::max(width, height);
    return generate(width, height, [&](int x, int y) {
        return std::hypot(fromMiddle(x, width), fromMiddle(y, height)) < reach ? colour : Colour{};
    });
}

Image gradient(int width, int height, std::span<const Colour> colours, Direction direction,
               double blend) {
    const size_t last = colours.size() - 1;
    return generate(width, height, [&](int x, int y) {
        const double position = progress(x, y, width, height, direction) * last;
        // An outward gradient reaches `last` itself, which would otherwise start a band with no
        // colour after it.
        const size_t band = std::min(size_t(position), last - 1);
        // Half way between two colours the share is 0.5. With a blend of 0.5 it climbs from 0 at a
        // quarter of the band to 1 at three quarters, and beyond those the colour is plain.
        const double share = 0.5 + (position - band - 0.5) / blend;
        return colours[band + ditherCovers(x, y, share)];
    });
}

void drawLine(Image& image, Spot from, Spot to, Colour colour) {
    // One step per texel along the longer axis leaves no gaps. The least is 1, so that a line from
    // a spot to itself does not divide by zero.
    const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    for (int step = 0; step <= steps; ++step)
        image.set(from.x + int(std::lround(double(to.x - from.x) * step / steps)),
                  from.y + int(std::lround(double(to.y - from.y) * step / steps)), colour);
}

void drawPolygon(Image& image, std::span<const Spot> corners, Colour colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (encloses(corners, x, y)) image.set(x, y, colour);
    // The fill leaves out texels on some of the edges, so the outline is drawn over it. The
    // remainder joins the last corner to the first.
    for (size_t corner = 0; corner < corners.size(); ++corner)
        drawLine(image, corners[corner], corners[(corner + 1) % corners.size()], colour);
}

}  // namespace bake::art
