#include "bake/tracks/checks.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake::tracks {
namespace {

/// More than a car moves in one step under nitro, or is pushed by another.
constexpr double kThinnestWall = 12;
constexpr double kCheckStep = 4;
constexpr double kCarHalfWidth = 7;
/// How far the road goes, in walls' room, before the tightest hairpin brings it back alongside
/// itself: a little more than the half turn round the tightest bend allowed.
constexpr double kHairpinLength = 3.3;
constexpr Vec kUp{0, -1};
constexpr double kTolerance = 1e-6;
/// The race's grid slots, from the grid point of a lap that starts upwards.
constexpr Vec kSlots[] = {{20, 45},   {-24, 68}, {20, 85},   {-24, 108}, {20, 128},
                          {-24, 150}, {20, 168}, {-24, 190}, {20, 209},  {-24, 232}};
/// A lap is counted when a car comes from its last fifth, so the whole grid must stand in it.
constexpr double kShortestLap = 5.5 * Lap::kGridLength;

[[noreturn]] void failAt(const Line& source, Vec point, std::string_view message) {
    source.fail(fmt::format("{} near {:.0f} {:.0f}", message, point.x, point.y));
}

void checkStartStraight(const Circuit& circuit) {
    const CentreLine::Leg& start = circuit.centre.legs().front();
    if (distance(start.entry, kUp) > kTolerance)
        start.bend.source.fail("the straight from the last bend to the first must run straight up");
    if (constexpr double kNeeded = Lap::kGridLength + Lap::kRunOut; start.straight < kNeeded)
        start.bend.source.fail(fmt::format("the start straight must be {} long", kNeeded));
    if (circuit.centre.length() < kShortestLap)
        circuit.header.fail(fmt::format("the lap must be {} long", kShortestLap));
}

void checkWalls(const Circuit& circuit) {
    const double room = circuit.reach() + kThinnestWall / 2;
    for (const CentreLine::Leg& leg : circuit.centre.legs())
        if (leg.bend.radius < room)
            leg.bend.source.fail(fmt::format("the wall inside needs a radius of {}", room));

    std::vector<Vec> points;
    for (double along = 0; along < circuit.centre.length(); along += kCheckStep)
        points.push_back(circuit.centre.at(along).point);
    const size_t hairpin = size_t(kHairpinLength * room / kCheckStep) + 1;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec point = points[i];
        if (std::min({point.x, point.y, kWorld - point.x, kWorld - point.y}) <
            circuit.reach() + kThinnestWall)
            failAt(circuit.header, point, "no room for a wall at the world's edge");
        for (size_t j = i + hairpin; j < std::min(points.size(), points.size() + i - hairpin); ++j)
            if (distance(point, points[j]) < 2 * room)
                failAt(circuit.header, (point + points[j]) * 0.5,
                       "no room for a wall between two stretches");
    }
}

/// Checks against the mask itself, which is what the cars will read.
struct RoadCheck {
    const Line& source;
    const Survey& survey;

    void point(Vec at, std::string_view what) const {
        if (survey.terrainAt(at) != Terrain::Road)
            failAt(source, at, fmt::format("{} leaves the road", what));
    }

    void drive(Vec from, Vec to, std::string_view what) const {
        const double length = distance(from, to);
        for (double gone = 0; gone < length; gone += kCheckStep)
            point(from + (to - from) * (gone / length), what);
    }

    void path(const Path& path) const {
        for (size_t i = 1; i < path.points.size(); ++i)
            drive(path.points[i - 1], path.points[i], path.key);
    }

    void place(const Event& event) const {
        for (const Vec corner : {Vec{}, Vec{event.size.x, 0}, Vec{0, event.size.y}, event.size})
            point(event.corner + corner, event.key);
    }
};

}  // namespace

void checkLayout(const Circuit& circuit) {
    checkStartStraight(circuit);
    checkWalls(circuit);
}

void checkCourse(const Lap& lap, const Course& course, const Survey& survey) {
    const RoadCheck onRoad{lap.circuit().header, survey};

    // A computer car heads for a line's first point from its slot, or from any line's last point.
    std::vector<Vec> approaches, firstPoints;
    for (const Vec offset : kSlots) {
        const Vec slot = course.grid + Vec{offset.x, offset.y * lap.sign()};
        onRoad.drive(slot - Vec{kCarHalfWidth, 0}, slot + Vec{kCarHalfWidth, 0}, "the grid");
        approaches.push_back(slot);
    }
    for (const Path& path : course.paths) {
        const bool driven = path.key.starts_with("path") || path.key == "recovery";
        if (driven || path.key == "cone" || path.key == "galline") onRoad.path(path);
        if (!driven) continue;
        firstPoints.push_back(path.points.front());
        approaches.push_back(path.points.back());
    }
    for (const Vec from : approaches)
        for (const Vec to : firstPoints) onRoad.drive(from, to, "the way to a racing line");

    for (const Event& event : course.events)
        if (event.key.starts_with("bonus") || event.key.starts_with("malus")) onRoad.place(event);
}

}  // namespace bake::tracks
