#pragma once

#include "bake/tracks/circuit.h"
#include "bake/tracks/grid.h"

namespace bake::tracks {

/// Every texel of a circuit, located once. The mask and the picture both come from it, which is
/// why what is drawn is what is driven.
struct Survey {
    explicit Survey(const Circuit& circuit);

    /// Outside the world everything is wall.
    Terrain terrainAt(Vec point) const;

    Grid<CentreLine::Bearing> bearings;
    Grid<Terrain> mask;
};

}  // namespace bake::tracks
