#pragma once

#include <vector>

#include "bake/tracks/circuit.h"

namespace bake::tracks {

/// The way a good driver takes round a circuit: wide into a bend, close at its apex, wide out.
class RacingLine {
public:
    /// It keeps `margin` away from both edges of the road.
    RacingLine(const Circuit& circuit, double margin);

    /// How far it runs to the right of the centre line, at a distance along that line.
    double offsetAt(double along) const;

private:
    double step_;
    std::vector<double> offsets_;
};

}  // namespace bake::tracks
