/*
 * Locates the centre of each texel against the centre line and takes its terrain from the offset
 * found there.
 */
#include "bake/tracks/survey.h"

namespace bake::tracks {

Survey::Survey(const Circuit& circuit) {
    forEachTexel([&](int x, int y) {
        bearings(x, y) = circuit.centre.locate(Vec::centreOfTexel(x, y));
        mask(x, y) = circuit.terrainAtOffset(bearings(x, y).offset);
    });
}

Terrain Survey::terrainAt(Vec point) const {
    // Flooring, unlike a cast, puts -0.5 in texel -1 and not in texel 0.
    const int x = floorOf(point.x), y = floorOf(point.y);
    return inWorld(x, y) ? mask(x, y) : Terrain::Wall;
}

}  // namespace bake::tracks
