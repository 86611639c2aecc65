#pragma once

#include <functional>
#include <vector>

#include "bake/tracks/paint/paintbox.h"

namespace bake::tracks {

/// A texel of some area.
struct Spot {
    int x = 0, y = 0;
    /// How far inside the area's edge it lies.
    double depth = kWorld;
    /// 1 where that edge faces the light, -1 where it faces away.
    double lit = 0;
};

/// A surface, such as grass, water or a roof: a colour, and patterns laid over it in order.
struct Material {
    /// Gives kClear where it leaves the texel alone.
    using Pattern = std::function<Ink(const Spot&)>;

    Ink base = 0;
    std::vector<Pattern> patterns;
    /// How far the edge of an area of it strays from the shape that was asked for.
    double ragged = 0;
    /// An area of it stands so much above what is round it, or lies below, and shows `face` there.
    int rise = 0;
    const Material* face = nullptr;
    /// It gives its own light, so neither shadow nor night darkens it.
    bool glows = false;

    Ink inkAt(const Spot& spot) const;
};

/// The pattern that a line of a material describes.
Material::Pattern readPattern(const Line& line, const Paintbox& paintbox);

/// A word of a line that must be a number above zero.
double positive(const Line& line, size_t index);

}  // namespace bake::tracks
