#include "bake/tracks/paint/corner_zones.h"
#include "bake/tracks/paint/noise.h"
#include "bake/tracks/paint/scene.h"
#include "bake/tracks/racing_line.h"

namespace bake::tracks {
namespace {

constexpr double kKerbWidth = 5, kKerbStripe = 8;
constexpr double kLineInset = 2, kLineWidth = 2;
constexpr double kDashLength = 12, kDashPeriod = 30, kDashClearance = 14;
constexpr double kRidgePeriod = 10, kRidgeWidth = 4, kBumpHalfLength = 12;
constexpr double kRubberMargin = 15, kRubberHalfWidth = 17;
/// The rubber covers this share of the racing line on a straight, and this much more deep in a
/// corner, in streaks of about this length and width.
constexpr double kRubberOnStraights = 0.17, kRubberInCorners = 0.2, kDeepInCorner = 50;
constexpr double kStreakLength = 45, kStreakWidth = 1.7;
/// The run-off frays out into the verge over about this much, in patches of about this size.
constexpr double kFrayLength = 22, kFrayPatch = 5;
/// The ridges of a bump are striped across the road, the stripes this far apart.
constexpr double kBumpStripes = 12;

class RoadPainter {
public:
    explicit RoadPainter(Scene& scene)
        : scene_(scene),
          circuit_(scene.circuit),
          theme_(scene.theme),
          zones_(circuit_.centre),
          racingLine_(circuit_, kRubberMargin) {}

    void paint(int x, int y) {
        const Bearing& at = scene_.survey.bearings(x, y);
        const double beyondEdge = std::abs(at.offset) - circuit_.halfWidth;
        switch (scene_.survey.mask(x, y)) {
            case Terrain::Wall: break;
            case Terrain::Verge: scene_.cover({x, y, beyondEdge}, verge(x, y, at), 0); break;
            case Terrain::Road:
                scene_.cover({x, y, -beyondEdge}, *theme_.road, 0);
                if (const auto ink = marking(at, -beyondEdge)) scene_.texels(x, y).ink = *ink;
        }
    }

private:
    using Bearing = CentreLine::Bearing;

    /// The run-off frays out into the verge at both ends of a corner.
    const Material& verge(int x, int y, const Bearing& at) const {
        const double fray = kFrayLength * noise_.rough(Vec::centreOfTexel(x, y) * (1 / kFrayPatch));
        return zones_.outside(at.along, at.offset) > fray ? *theme_.runOff : *theme_.verge;
    }

    std::optional<Ink> marking(const Bearing& at, double fromEdge) const {
        const bool kerbed =
            zones_.inside(at.along, at.offset) > 0 || zones_.outside(at.along, at.offset) > 0;
        if (kerbed && fromEdge < kKerbWidth) return kerb(at, fromEdge);
        if (fromEdge < kLineInset) return std::nullopt;
        if (!kerbed && fromEdge < kLineInset + kLineWidth) return theme_.lines;
        if (const auto ink = bump(at)) return ink;
        if (theme_.dashes && onDash(at)) return theme_.dashes;
        if (rubbered(at)) return theme_.rubber;
        return std::nullopt;
    }

    Ink kerb(const Bearing& at, double fromEdge) const {
        const double along = at.alongParallel(std::copysign(circuit_.halfWidth, at.offset));
        const Ink ink = stripeAt(theme_.kerbs, along / kKerbStripe);
        return fromEdge < 1 ? scene_.styles.paintbox().shade(ink) : ink;
    }

    /// The dashes stop short of the corners, which leaves the road there to the arrows.
    bool onDash(const Bearing& at) const {
        const double into = wrap(at.along, kDashPeriod), dash = at.along - into;
        if (std::abs(at.offset) >= 1 || into >= kDashLength) return false;
        return cornering(dash + kDashLength + kDashClearance) == 0 &&
               cornering(std::max(0.0, dash - kDashClearance)) == 0;
    }

    double cornering(double along) const {
        return std::max(zones_.outside(along, 1), zones_.outside(along, -1));
    }

    /// Three low ridges across the road, each with a light and a dark side.
    std::optional<Ink> bump(const Bearing& at) const {
        for (const double middle : circuit_.bumps) {
            const double into = at.along - middle + kBumpHalfLength;
            if (into < 0 || into >= 2 * kBumpHalfLength) continue;
            const double across = wrap(into, kRidgePeriod);
            if (across >= kRidgeWidth) continue;
            const bool painted = wrap(at.offset + across, kBumpStripes) < kBumpStripes / 2;
            const Ink ink = painted ? theme_.arrows : theme_.rubber;
            return across < kRidgeWidth - 1 ? ink : scene_.styles.paintbox().shade(ink);
        }
        return std::nullopt;
    }

    /// Streaks along the racing line, thickest in the corners.
    bool rubbered(const Bearing& at) const {
        const double aside = at.offset - racingLine_.offsetAt(at.along);
        const double nearness = 1 - std::abs(aside) / kRubberHalfWidth;
        if (nearness <= 0) return false;
        const double share = kRubberOnStraights +
                             kRubberInCorners * std::min(1.0, cornering(at.along) / kDeepInCorner);
        return noise_.smooth({at.along / kStreakLength, aside / kStreakWidth}) <
               share * std::sqrt(nearness);
    }

    Scene& scene_;
    const Circuit& circuit_;
    const Theme& theme_;
    CornerZones zones_;
    RacingLine racingLine_;
    Noise noise_{1};
};

}  // namespace

void paintRoad(Scene& scene) {
    RoadPainter painter(scene);
    forEachTexel([&](int x, int y) { painter.paint(x, y); });
}

}  // namespace bake::tracks
