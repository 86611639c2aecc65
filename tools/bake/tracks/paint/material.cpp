/*
 * Turns the lines of a material into functions that colour one texel at a time. readPattern picks
 * a reader by the line's first word; the reader converts the other words once and returns a
 * closure that gives an ink or kClear. inkAt asks these closures from the last laid to the first,
 * and falls back on the base. They keep no state between calls, so texels can be asked for in any
 * order.
 */
#include "bake/tracks/paint/material.h"

#include <ranges>

#include "bake/tracks/paint/noise.h"

namespace bake::tracks {
namespace {

using Pattern = Material::Pattern;

Vec pointOf(const Spot& spot) {
    return Vec::centreOfTexel(spot.x, spot.y);
}

/// A line's colour, wherever a test of the spot holds.
template <class Test>
Pattern where(const Line& line, const Paintbox& paintbox, Test holds) {
    return [holds, ink = paintbox.ink(line, 1)](const Spot& spot) {
        return holds(spot) ? ink : kClear;
    };
}

Pattern speckle(const Line& line, const Paintbox& paintbox) {
    return where(line, paintbox,
                 [noise = Noise::seededBy(line), share = line.decimal(2) / 100](auto& spot) {
                     return noise.white(spot.x, spot.y) < share;
                 });
}

Pattern blotches(const Line& line, const Paintbox& paintbox) {
    // The edge of a blotch is a chequered seam about two texels wide.
    constexpr double kSeam = 0.9;
    const Vec size{positive(line, 2), positive(line, 3)};
    // The level is a threshold on the noise, not a share of the ground. With sizes 30 and 10 and a
    // level of 40 the seam is 0.03, so even texels are inked below 0.40 and odd ones below 0.43.
    const double level = line.decimal(4) / 100, seam = kSeam / std::max(size.x, size.y);
    return where(line, paintbox, [=, noise = Noise::seededBy(line)](const Spot& spot) {
        return noise.rough({spot.x / size.x, spot.y / size.y}) <
               level + ((spot.x + spot.y) % 2 ? seam : 0);
    });
}

Pattern stripes(const Line& line, const Paintbox& paintbox) {
    constexpr double kWobbleSize = 28;
    const double period = positive(line, 2), width = positive(line, 3), wobble = line.decimal(5);
    const Vec across = Vec::facing(line.decimal(4) * kTurn / 360).right();
    return where(line, paintbox, [=, noise = Noise::seededBy(line)](const Spot& spot) {
        const Vec point = pointOf(spot);
        const double strayed = wobble > 0 ? wobble * noise.smooth(point * (1 / kWobbleSize)) : 0;
        // With period 12 and width 4, a place 26 across wraps to 2 and is inked, while 29 wraps to
        // 5 and is not. A width as large as the period inks everything.
        return wrap(point.dot(across) + strayed, period) < width;
    });
}

Pattern cracks(const Line& line, const Paintbox& paintbox) {
    const double size = positive(line, 2), width = positive(line, 3);
    // Seeded by its size alone, so that a thin crack can be laid inside a wide one.
    return where(line, paintbox, [=, noise = Noise(uint32_t(size))](const Spot& spot) {
        // Scaled to cells of one unit and back, so the width is in texels. The noise gives the
        // second nearest distance less the nearest, which grows by up to two for each texel away
        // from the border, so a crack is about `width` across.
        return noise.crack(pointOf(spot) * (1 / size)) * size < width;
    });
}

Pattern rim(const Line& line, const Paintbox& paintbox) {
    const double from = line.decimal(2), to = line.decimal(3);
    const double seam = line.words.size() > 4 ? line.decimal(4) : 0;
    return where(line, paintbox, [=](const Spot& spot) {
        return spot.depth >= from && spot.depth < to + ((spot.x + spot.y) % 2 ? seam : 0);
    });
}

/// Drifts that reach in from the edge here and there, and thin out into single grains.
Pattern drifts(const Line& line, const Paintbox& paintbox) {
    constexpr double kSize = 21, kGrain = 0.6;
    const double reach = positive(line, 2);
    return where(line, paintbox, [=, noise = Noise::seededBy(line)](const Spot& spot) {
        if (spot.depth >= reach) return false;
        const double drift = noise.rough(pointOf(spot) * (1 / kSize));
        // With reach 20 and drift 0.5 the limit lies between 4 and 10, depending on the grain:
        // texels up to 4 deep are filled, and deeper ones thin out until 10.
        return spot.depth < reach * drift * (1 - kGrain * noise.white(spot.x, spot.y));
    });
}

Pattern slope(const Line& line, const Paintbox& paintbox) {
    constexpr double kFlat = 0.35;
    return [light = paintbox.ink(line, 1), dark = paintbox.ink(line, 2),
            width = positive(line, 3)](const Spot& spot) {
        if (spot.depth >= width || std::abs(spot.lit) < kFlat) return kClear;
        return spot.lit > 0 ? light : dark;
    };
}

Pattern tile(const Line& line, const Paintbox& paintbox) {
    // The sprite is held by reference, so the paintbox must outlive the material. Tiles count from
    // the world's corner, so they line up across separate areas.
    return [&sprite = paintbox.sprite(line, 1)](const Spot& spot) {
        return sprite.at(spot.x % sprite.width, spot.y % sprite.height);
    };
}

/// One of the pictures somewhere in each square of a grid, every other row of it shifted.
Pattern sprinkle(const Line& line, const Paintbox& paintbox) {
    const int side = int(std::ceil(positive(line, 1)));
    return [side, noise = Noise::seededBy(line),
            sprites = paintbox.sprites(line, 2)](const Spot& spot) {
        const int row = spot.y / side, x = spot.x + row % 2 * side / 2, column = x / side;
        const Sprite& sprite = *sprites[noise.pick(sprites.size(), column, row)];
        const auto play = [&](int extent, int draw) {
            // Keeps the picture whole within its square: side 16 and extent 10 allow shifts from 0
            // to 6. A picture larger than the square gets no shift and is cut off at the square's
            // edge.
            return int(noise.white(column, row, draw) * std::max(0, side - extent + 1));
        };
        // Draws 1 and 2 keep the two shifts unrelated to each other and to the pick above, which
        // uses draw 0. The place asked for may lie outside the picture, even below zero, so
        // Sprite::at has to answer there too.
        return sprite.at(x % side - play(sprite.width, 1), spot.y % side - play(sprite.height, 2));
    };
}

}  // namespace

Ink Material::inkAt(const Spot& spot) const {
    for (const Pattern& pattern : std::views::reverse(patterns))
        if (const Ink ink = pattern(spot); ink != kClear) return ink;
    return base;
}

Pattern readPattern(const Line& line, const Paintbox& paintbox) {
    static const std::map<std::string, Pattern (*)(const Line&, const Paintbox&)> kReaders = {
        {"speckle", speckle}, {"blotches", blotches}, {"stripes", stripes},
        {"cracks", cracks},   {"rim", rim},           {"drifts", drifts},
        {"slope", slope},     {"tile", tile},         {"sprinkle", sprinkle}};
    return named(kReaders, "pattern", line, 0)(line, paintbox);
}

// Callers divide by these numbers or use them as periods and widths, where zero would have no
// meaning.
double positive(const Line& line, size_t index) {
    if (line.decimal(index) <= 0) line.fail("'" + line.word(index) + "' must be above zero");
    return line.decimal(index);
}

}  // namespace bake::tracks
