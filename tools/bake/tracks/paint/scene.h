#pragma once

#include "bake/tracks/paint/stylebook.h"
#include "bake/tracks/survey.h"

namespace bake::tracks {

/// A circuit's picture in the making, before any light falls on it.
struct Scene {
    struct Texel {
        Ink ink = 0;
        /// Shadows fall down and to the right, one texel for each of height.
        int16_t height = 0;
        /// Whether it is part of something that stands on the ground.
        bool standing = false;
        const Material* ground = nullptr;
    };
    struct Light {
        Vec centre;
        double radius;
    };

    const Circuit& circuit;
    const Survey& survey;
    const Stylebook& styles;
    const Theme& theme;
    Grid<Texel> texels;
    std::vector<Light> lights;

    /// How far inside the wall a texel lies; negative where cars can drive.
    double wallDepth(int x, int y) const {
        return std::abs(survey.bearings(x, y).offset) - circuit.reach();
    }
    void cover(const Spot& spot, const Material& material, int height) {
        texels(spot.x, spot.y) = {material.inkAt(spot), int16_t(height), false, &material};
    }
    /// Also lights it, if it is one of the theme's lamps.
    void stamp(const Sprite& sprite, Vec centre, int height, bool standing);
};

// The steps of painting, in their order.

/// Carries out an `area` line.
void paintArea(Scene& scene, const Line& line);
void paintRoad(Scene& scene);
void paintBarriers(Scene& scene);
/// Carries out the lines that place pictures.
void paintProps(Scene& scene, const std::vector<Line>& lines);

}  // namespace bake::tracks
