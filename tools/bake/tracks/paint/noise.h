#pragma once

#include <cstdint>

#include "bake/core/source.h"
#include "bake/tracks/vec.h"

namespace bake::tracks {

/// Chance that depends on nothing but its arguments, so that every bake paints the same picture.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}
    /// By the line's words, so that what it paints stays as it is when the lines round it change.
    static Noise seededBy(const Line& line);

    /// From 0 up to 1, unrelated from one (x, y, draw) to the next.
    double white(int x, int y, int draw = 0) const {
        uint32_t bits = uint32_t(x) * 0x8da6b343 ^ uint32_t(y) * 0xd8163841 ^
                        (seed_ * 8 + uint32_t(draw)) * 0xcb1ab31f;
        bits = (bits ^ bits >> 16) * 0x7feb352d;
        bits = (bits ^ bits >> 15) * 0x846ca68b;
        return (bits ^ bits >> 16) / 4294967296.0;
    }

    /// One of `count` choices.
    size_t pick(size_t count, int x, int y, int draw = 0) const {
        return size_t(white(x, y, draw) * double(count));
    }

    /// From 0 up to 1, in hills about one unit across.
    double smooth(Vec point) const;
    /// Like `smooth`, with smaller hills on the large ones.
    double rough(Vec point) const;
    /// How far the point is from a border of irregular cells about one unit across.
    double crack(Vec point) const;

private:
    uint32_t seed_;
};

}  // namespace bake::tracks
