#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/source.h"
#include "bake/tracks/centre_line.h"

namespace bake::tracks {

/// What a car meets on a texel, by its value in the track file's mask.
enum class Terrain : uint8_t { Wall = 0, Road = 128, Verge = 255 };

/// One `.circuit` source: a road of even width, a verge on either side, and wall beyond.
struct Circuit {
    Line header;
    int number = 0;
    std::string name;
    Line theme;
    double halfWidth = 0;
    double verge = 0;
    CentreLine centre;
    std::vector<double> bumps;  // distances along the centre line
    std::vector<Line> scenery;  // for the painter

    /// How far from the centre line a car can get.
    double reach() const { return halfWidth + verge; }
    Terrain terrainAtOffset(double offset) const;
    Terrain terrainAt(Vec point) const { return terrainAtOffset(centre.locate(point).offset); }
};

Circuit readCircuit(const std::filesystem::path& file);

/// Every circuit of the content, in the order of their files.
std::vector<Circuit> readCircuits(const std::filesystem::path& content);

/// The point given by two words of a line, from `index` on.
Vec pointAt(const Line& line, size_t index);
/// All the points from there to the end of the line; at least one.
std::vector<Vec> pointsFrom(const Line& line, size_t index);

}  // namespace bake::tracks
