#pragma once

#include <array>
#include <optional>
#include <span>

#include "bake/tracks/paint/material.h"

namespace bake::tracks {

/// What stands along the edge of the wall. Depths count from that edge, away from the road.
struct Barrier {
    /// A band whose colours take turns along it.
    struct Rail {
        double from, to, stripe;
        std::vector<Ink> inks;
    };
    /// Pictures that take turns along it.
    struct Posts {
        double depth, spacing;
        Sprites sprites;
    };

    std::vector<Rail> rails;
    std::vector<Posts> posts;
};

/// The look of one kind of place.
struct Theme {
    const Material* ground = nullptr;
    const Material* road = nullptr;
    const Material* verge = nullptr;
    const Material* runOff = nullptr;  // the verge outside a corner
    const Barrier* wall = nullptr;
    const Barrier* cornerWall = nullptr;

    Ink rubber = 0, lines = 0, arrows = 0;
    std::optional<Ink> dashes;
    std::vector<Ink> kerbs;
    std::array<Ink, 2> chequer{};  // of the start line
    Ink mapOutside = 0, mapInfield = 0;

    bool night = false;
    /// The pictures that light the ground at night, and how far.
    std::map<const Sprite*, double> lamps;
    /// Carried out after a circuit's own scenery.
    std::vector<Line> scenery;
};

/// The materials, barriers and themes of the .theme sources.
class Stylebook {
public:
    explicit Stylebook(const std::filesystem::path& content);
    Stylebook(const Stylebook&) = delete;  // its entries point at each other

    const Paintbox& paintbox() const { return paintbox_; }

    // What a word of a line names.
    const Material& material(const Line& line, size_t index) const;
    const Theme& theme(const Line& line, size_t index) const;

private:
    /// A declaration and the lines under it.
    using Block = std::span<const Line>;

    Material readMaterial(Block block) const;
    Barrier readBarrier(Block block) const;
    Theme readTheme(Block block) const;

    Paintbox paintbox_;
    std::map<std::string, Material> materials_;
    std::map<std::string, Barrier> barriers_;
    std::map<std::string, Theme> themes_;
};

}  // namespace bake::tracks
