/*
 * Lays a chequered line across the road at the start of the lap, then an arrow ahead of each bend
 * that passes isCorner. An arrow is a bent shaft, kept as a polyline, with a triangular head that
 * begins at the polyline's last point. Texels near the arrow are tested against both parts and
 * inked if either holds them.
 */
#include "bake/tracks/paint/lap_marks.h"

#include "bake/tracks/paint/corner_zones.h"

namespace bake::tracks {
namespace {

constexpr int kChequer = 4, kChequerRows = 3;

/// An arrow stands this far before its corner, and bends by a share of the corner's own turn.
constexpr double kArrowLead = 22;
constexpr double kArrowTurnShare = 0.9, kArrowGentlestTurn = 0.95, kArrowSharpestTurn = 2.5;
constexpr double kShaftLength = 14, kShaftRadius = 8, kShaftHalfWidth = 2;
constexpr double kNeckLength = 3, kHeadLength = 10, kHeadHalfWidth = 7;
/// The shaft bends round a point this far outside the road's middle, which centres the arrow.
constexpr double kKneeShift = 0.8 * kShaftRadius;
// Texels farther than this from the arrow's station are not tried, so a longer arrow would be cut
// off. The tail, 14 back and 6.4 aside, is about 15.4 away.
constexpr double kArrowReach = 32;
constexpr int kShaftSteps = 8;

void paintStartLine(Canvas& canvas, const Lap& lap, const Theme& theme) {
    // The chequers follow the texel grid and not the road's direction, so the road must run
    // upright here.
    const Vec middle = lap.at(0).point.rounded();
    const int half = int(lap.circuit().halfWidth);
    for (int row = 0; row < kChequerRows * kChequer; ++row)
        for (int column = 0; column < 2 * half; ++column)
            canvas(int(middle.x) - half + column,
                   int(middle.y) - kChequerRows * kChequer / 2 + row) =
                theme.chequer[(row / kChequer + column / kChequer) % 2];
}

void paintArrow(Canvas& canvas, const Lap& lap, const Lap::Corner& corner, Ink ink) {
    const Station station = lap.at(corner.begin - kArrowLead);
    const Vec inwards = station.forward.right() * corner.hand;
    const Vec knee = station.point - inwards * kKneeShift;
    // A slight sweep of 0.8 gives 0.72 and is raised to 0.95, so that the bend still shows; a
    // hairpin of 3.1 gives 2.79 and is held at 2.5.
    const double turn =
        std::clamp(corner.sweep() * kArrowTurnShare, kArrowGentlestTurn, kArrowSharpestTurn);

    std::vector<Vec> shaft{knee - station.forward * kShaftLength};
    for (int step = 0; step <= kShaftSteps; ++step) {
        const Vec swung = Vec::facing(turn * step / kShaftSteps);
        shaft.push_back(knee +
                        (inwards * (1 - swung.x) + station.forward * swung.y) * kShaftRadius);
    }
    const Vec pointing = station.forward * std::cos(turn) + inwards * std::sin(turn);
    shaft.push_back(shaft.back() + pointing * kNeckLength);

    forEachTexelNear(station.point, kArrowReach, [&](int x, int y) {
        const Vec point = Vec::centreOfTexel(x, y), fromNeck = point - shaft.back();
        const double intoHead = fromNeck.dot(pointing) / kHeadLength;
        // The half-width shrinks from 7 at the base to 3.5 halfway and 0 at the tip. Beyond the
        // tip it is negative, which no distance is below, so intoHead needs no upper limit.
        const bool onHead = intoHead >= 0 && std::abs(fromNeck.dot(pointing.right())) <
                                                 kHeadHalfWidth * (1 - intoHead);
        if (onHead || distanceToPolyline(point, shaft) < kShaftHalfWidth) canvas(x, y) = ink;
    });
}

}  // namespace

void paintLapMarks(Canvas& canvas, const Lap& lap, const Theme& theme) {
    paintStartLine(canvas, lap, theme);
    for (const Lap::Corner& corner : lap.corners())
        if (isCorner(corner.radius, corner.sweep())) paintArrow(canvas, lap, corner, theme.arrows);
}

}  // namespace bake::tracks
