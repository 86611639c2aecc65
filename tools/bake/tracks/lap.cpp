/*
 * Translates between lap distances and the centre line for either driving direction. The circuit
 * is held by reference, so it must outlive the lap.
 */
#include "bake/tracks/lap.h"

#include <algorithm>

namespace bake::tracks {

// With a first straight of 400, the start lies at 350, or at 50 for the inverse.
Lap::Lap(const Circuit& circuit, Direction direction)
    : circuit_(circuit),
      sign_(direction == Direction::Normal ? 1 : -1),
      start_(sign_ > 0 ? circuit.centre.legs().front().straight - kRunOut : kRunOut) {}

Station Lap::at(double distance) const {
    const Station station = circuit_.centre.at(alongOf(distance));
    return {station.point, station.forward * sign_};
}

std::vector<Lap::Corner> Lap::corners() const {
    std::vector<Corner> corners;
    for (const CentreLine::Leg& leg : circuit_.centre.legs()) {
        const double one = distanceOf(leg.arcBegin()), other = distanceOf(leg.arcEnd());
        // The inverse direction swaps an arc's ends: with the start at 50 on a lap of 1000, 300 to
        // 400 becomes 650 to 750.
        corners.push_back(
            {std::min(one, other), std::max(one, other), leg.bend.radius, sign_ * leg.bend.hand});
    }
    std::ranges::sort(corners, {}, &Corner::begin);
    return corners;
}

}  // namespace bake::tracks
