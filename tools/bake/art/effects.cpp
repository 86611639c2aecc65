#include "bake/art/effects.h"

namespace bake::art {
namespace {

constexpr int kOpaque = 255;

template <class ColourAt>
Image remake(const Image& image, ColourAt colourAt) {
    return generate(image.width(), image.height(), colourAt);
}

int paintedNeighbours(const Image& image, int x, int y, bool corners) {
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx == 0) != (dy == 0) || (corners && dx != 0))
                count += image.at(x + dx, y + dy).a != 0;
    return count;
}

/// The source row or column that stands at `at` once `from` of them are spread over `to`.
int slice(int at, int from, int to, int border) {
    if (at < border) return at;
    if (at >= to - border) return from - (to - at);
    return border + (at - border) % (from - 2 * border);
}

}  // namespace

Colour blend(Colour top, Colour bottom) {
    if (top.a == 0) return bottom;
    const int showing = bottom.a * (kOpaque - top.a) / kOpaque;
    const int alpha = top.a + showing;
    const auto mix = [&](int over, int under) {
        return uint8_t((over * top.a + under * showing) / alpha);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), uint8_t(alpha)};
}

Colour faded(Colour colour, int percent) {
    colour.a = uint8_t(colour.a * percent / 100);
    return colour.a == 0 ? Colour{} : colour;
}

Image cropped(const Image& image, int x, int y, int width, int height) {
    return generate(width, height, [&](int dx, int dy) { return image.at(x + dx, y + dy); });
}

Image flipped(const Image& image, bool acrossX, bool acrossY) {
    return remake(image, [&](int x, int y) {
        return image.at(acrossX ? image.width() - 1 - x : x, acrossY ? image.height() - 1 - y : y);
    });
}

Image turnedClockwise(const Image& image) {
    return generate(image.height(), image.width(),
                    [&](int x, int y) { return image.at(y, image.height() - 1 - x); });
}

Image tiled(const Image& image, int width, int height) {
    return nineSliced(image, width, height, 0, 0);
}

Image nineSliced(const Image& image, int width, int height, int borderX, int borderY) {
    return generate(width, height, [&](int x, int y) {
        return image.at(slice(x, image.width(), width, borderX),
                        slice(y, image.height(), height, borderY));
    });
}

Image recoloured(const Image& image, std::span<const std::pair<Colour, Colour>> swaps) {
    return remake(image, [&](int x, int y) {
        const Colour old = image.at(x, y);
        if (old.a == 0) return old;
        for (const auto& [from, to] : swaps)
            if (from == Colour{old.r, old.g, old.b, kOpaque})
                return to.a == 0 ? to : Colour{to.r, to.g, to.b, old.a};
        return old;
    });
}

Image silhouette(const Image& image, Colour colour) {
    return remake(image, [&](int x, int y) { return image.at(x, y).a != 0 ? colour : Colour{}; });
}

Image hollowed(const Image& image) {
    return remake(image, [&](int x, int y) {
        return paintedNeighbours(image, x, y, false) < 4 ? image.at(x, y) : Colour{};
    });
}

Image outlined(const Image& image, Colour colour, bool corners) {
    return remake(image, [&](int x, int y) {
        const bool beside = image.at(x, y).a == 0 && paintedNeighbours(image, x, y, corners) > 0;
        return beside ? colour : image.at(x, y);
    });
}

Image bevelled(const Image& image, Colour light, Colour dark, std::optional<Colour> area) {
    const auto inside = [&](int x, int y) {
        return area ? image.at(x, y) == *area : image.at(x, y).a != 0;
    };
    return remake(image, [&](int x, int y) {
        if (!inside(x, y)) return image.at(x, y);
        const bool lit = !inside(x - 1, y) || !inside(x, y - 1);
        const bool shaded = !inside(x + 1, y) || !inside(x, y + 1);
        return lit == shaded ? image.at(x, y) : blend(lit ? light : dark, image.at(x, y));
    });
}

}  // namespace bake::art
