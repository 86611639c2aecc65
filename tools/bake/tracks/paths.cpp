#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "bake/tracks/course.h"
#include "bake/tracks/racing_line.h"

namespace bake::tracks {
namespace {

/// The race samples the root line 120 times, so with this many steps it meets our very points.
constexpr int kRootSteps = 120;
constexpr double kWaypointSpacing = 30;
/// A computer car turns early for its next point, so its lines keep clear of the road's edge.
constexpr double kEdgeMargin = 13;

/// A racing line as a blend: so much of the ideal line, and so much of one side of the road.
struct Style {
    double ideal, side;
};
/// Cars on the side lines have room to pass one another.
constexpr Style kStyles[] = {{1, 0}, {0.4, -0.6}, {0.4, 0.6}, {0.7, -0.3}, {0.7, 0.3}};

/// The cones and chickens leave the player room to gather speed, and end before the finish.
constexpr double kMissionLeadIn = 110, kMissionLeadOut = 50;
struct Weave {
    double ideal, amplitude, wavelength;
};
constexpr Weave kConeWeave{0.4, 12, 330};
/// Chickens stray 20 texels from where they are put, so theirs stays near the middle.
constexpr Weave kChickenWeave{0, 11, 260};

constexpr size_t kDecoratedCorners = 3;
constexpr int kDecorationSteps = 12;
/// How far into the verge the cones stand, as a share of its width.
constexpr double kDecorationDepth = 0.6;
constexpr int kBalloonSteps = 16;
constexpr double kBalloonRadii[] = {210, 310};
/// Each ring of balloons starts this many radians further round than the one before.
constexpr double kBalloonStagger = 2;

using Offset = std::function<double(double distance)>;

/// Points at equal steps from one distance of the lap to another, both included.
std::vector<Vec> follow(const Lap& lap, double from, double to, int steps, const Offset& offset) {
    std::vector<Vec> points;
    for (int i = 0; i <= steps; ++i) {
        const double distance = std::lerp(from, to, double(i) / steps);
        points.push_back(lap.at(distance).beside(offset(distance)));
    }
    return points;
}

/// Like `follow`, but the steps are equal on the line itself, which is shorter inside a bend.
std::vector<Vec> waypoints(const Lap& lap, double from, double to, const Offset& offset) {
    const std::vector<Vec> fine = follow(lap, from, to, int(to - from), offset);
    std::vector<double> reached{0};
    for (size_t i = 1; i < fine.size(); ++i)
        reached.push_back(reached.back() + distance(fine[i - 1], fine[i]));

    const int steps = int(std::round(reached.back() / kWaypointSpacing));
    std::vector<Vec> points;
    for (int i = 0; i <= steps; ++i) {
        const double wanted = std::lerp(0, reached.back(), double(i) / steps);
        points.push_back(fine[std::ranges::lower_bound(reached, wanted) - reached.begin()]);
    }
    return points;
}

/// It begins one step past the start line and ends on it, so that any line follows any other.
std::vector<Vec> drivenLine(const Lap& lap, const Offset& offset) {
    return waypoints(lap, kWaypointSpacing, lap.length(), offset);
}

std::vector<Vec> missionLine(const Lap& lap, const Offset& ideal, Weave weave) {
    return waypoints(lap, kMissionLeadIn, lap.length() - kMissionLeadOut, [&](double distance) {
        return weave.ideal * ideal(distance) +
               weave.amplitude * std::sin(kTurn * distance / weave.wavelength);
    });
}

/// Cones on the verge outside the longest corners.
void addDecorations(const Lap& lap, std::vector<Path>& paths) {
    std::vector<Lap::Corner> corners = lap.corners();
    std::ranges::stable_sort(corners, std::greater{}, &Lap::Corner::sweep);
    corners.resize(std::min(corners.size(), kDecoratedCorners));
    const double outside = lap.circuit().halfWidth + lap.circuit().verge * kDecorationDepth;
    for (int number = 1; const Lap::Corner& corner : corners)
        paths.push_back({fmt::format("conedecoration{:02}", number++),
                         follow(lap, corner.begin, corner.end, kDecorationSteps,
                                [&](double) { return -corner.hand * outside; })});
}

void addBalloons(std::vector<Path>& paths) {
    for (int number = 1; const double radius : kBalloonRadii) {
        Path ring{fmt::format("baloon{:02}", number)};
        for (int i = 0; i <= kBalloonSteps; ++i)
            ring.points.push_back(
                Vec{kWorld / 2, kWorld / 2} +
                Vec::facing(kTurn * i / kBalloonSteps + kBalloonStagger * number) * radius);
        paths.push_back(std::move(ring));
        ++number;
    }
}

}  // namespace

std::vector<Path> layPaths(const Lap& lap) {
    const RacingLine racingLine(lap.circuit(), kEdgeMargin);
    const Offset ideal = [&](double at) {
        return lap.sign() * racingLine.offsetAt(lap.alongOf(at));
    };
    const double side = lap.circuit().halfWidth - kEdgeMargin;

    std::vector<Path> paths;
    paths.push_back({"root", follow(lap, 0, lap.length(), kRootSteps, [](double) { return 0; })});
    for (int number = 1; const Style style : kStyles)
        paths.push_back({fmt::format("path{:02}", number++), drivenLine(lap, [&](double at) {
                             return style.ideal * ideal(at) + style.side * side;
                         })});
    paths.push_back({"recovery", drivenLine(lap, [&](double) { return side; })});
    paths.push_back({"cone", missionLine(lap, ideal, kConeWeave)});
    paths.push_back({"galline", missionLine(lap, ideal, kChickenWeave)});
    addDecorations(lap, paths);
    addBalloons(paths);

    for (Path& path : paths)
        for (Vec& point : path.points) point = point.rounded();
    return paths;
}

}  // namespace bake::tracks
