/*
 * Works out beforehand, for every whole texel along the lap, how deep it lies in a corner's inside
 * or outside zone, so that a later lookup is a plain index.
 */
#include "bake/tracks/paint/corner_zones.h"

namespace bake::tracks {
namespace {

/// How far each kind of zone reaches beyond both ends of its corner's arc.
constexpr double kInsideOverhang = 10, kOutsideOverhang = 26;

}  // namespace

CornerZones::CornerZones(const CentreLine& centre) {
    const size_t count = size_t(centre.length()) + 1;
    inside_.fill(std::vector<double>(count));
    outside_ = inside_;
    for (const CentreLine::Leg& leg : centre.legs()) {
        if (!isCorner(leg.bend.radius, leg.sweep)) continue;
        const double half = (leg.arcEnd() - leg.arcBegin()) / 2, apex = leg.arcBegin() + half;
        const bool turnsRight = leg.bend.hand > 0;
        for (size_t along = 0; along < count; ++along) {
            // Positive on the arc, 0 at its ends and negative beyond. For an arc from 100 to 160,
            // place 85 gives -15, so the inside value stays 0 and the outside one becomes 11.
            // Where zones overlap, the larger value stays.
            const double within = half - std::abs(centre.ahead(apex, double(along)));
            double &inner = inside_[turnsRight][along], &outer = outside_[!turnsRight][along];
            inner = std::max(inner, within + kInsideOverhang);
            outer = std::max(outer, within + kOutsideOverhang);
        }
    }
}

}  // namespace bake::tracks
