#pragma once

#include <vector>

#include "bake/core/source.h"
#include "bake/tracks/vec.h"

namespace bake::tracks {

/// A circle that the road wraps round, as a belt wraps round a pulley.
struct Bend {
    Vec centre;
    double radius = 0;
    int hand = 1;  // 1 turns right, -1 left
    Line source;
};

/// A place on the centre line.
struct Station {
    Vec point;
    Vec forward;

    Vec beside(double offset) const { return point + forward.right() * offset; }
};

/// The middle of the road: the bends joined by their common tangents. Distances along it count from
/// the foot of the start straight, which leads from the last bend to the first.
class CentreLine {
public:
    /// A straight and the arc that follows it.
    struct Leg {
        Bend bend;
        double begin = 0;  // distance along the line
        Vec from;
        double heading = 0;  // radians, growing by a whole turn over a lap
        double straight = 0;
        double sweep = 0;  // radians
        Vec entry, exit;   // the directions before and after the arc

        double arcBegin() const { return begin + straight; }
        double arcEnd() const { return arcBegin() + sweep * bend.radius; }
    };

    /// Where a point lies, seen from the nearest place on the line.
    struct Bearing {
        double along = 0;
        double offset = 0;  // to the right
        double heading = 0;

        /// Like `along`, but measured on the parallel at that offset, so that a pattern laid along
        /// the parallel keeps its size round a bend.
        double alongParallel(double parallel) const { return along - parallel * heading; }
    };

    explicit CentreLine(const std::vector<Bend>& bends);

    const std::vector<Leg>& legs() const { return legs_; }
    double length() const { return legs_.back().arcEnd(); }
    /// 1 when the ground it encloses lies to its right, -1 when to its left.
    int infieldSide() const;

    Station at(double along) const;
    /// The distances along the line at which its parallel at `offset` has gone another `stride`.
    std::vector<double> pace(double offset, double stride) const;
    Bearing locate(Vec point) const;
    /// How far `to` lies ahead of `from`; negative when it is nearer backwards.
    double ahead(double from, double to) const;

private:
    std::vector<Leg> legs_;
};

}  // namespace bake::tracks
