#include <fmt/core.h>

#include "bake/tracks/course.h"

namespace bake::tracks {
namespace {

constexpr int kSegments = 5;
constexpr double kBumpLength = 30;

/// The race puts an item at least 15 texels inside its place.
constexpr double kPlaceSide = 32;
/// Bonuses and hazards take turns round the lap, clear of the first corner's crush and the grid.
constexpr int kPlaces = 17;
constexpr double kFirstPlace = 200;

Event around(std::string_view kind, int number, Vec centre, Vec size) {
    return {fmt::format("{}{:02}", kind, number), (centre - size * 0.5).rounded(), size.rounded()};
}

/// The upright rectangle round a piece of the road.
Event acrossRoad(std::string_view kind, int number, const Lap& lap, double at, double length) {
    const Station station = lap.at(at);
    const double x = std::abs(station.forward.x), y = std::abs(station.forward.y);
    const double width = 2 * lap.circuit().halfWidth;
    return around(kind, number, station.point, {x * length + y * width, y * length + x * width});
}

/// A square as far to one side as the road allows, which leaves the other side free.
Event atRoadside(std::string_view kind, int number, const Lap& lap, double at) {
    constexpr double kClearance = 4;
    const Station station = lap.at(at);
    const double across = kPlaceSide * (std::abs(station.forward.x) + std::abs(station.forward.y));
    const double offset = lap.circuit().halfWidth - across / 2 - kClearance;
    return around(kind, number, station.beside(number % 2 ? offset : -offset),
                  {kPlaceSide, kPlaceSide});
}

}  // namespace

std::vector<Event> placeEvents(const Lap& lap) {
    std::vector<Event> events;
    for (int i = 0; i < kSegments; ++i)
        events.push_back(acrossRoad("segment", i + 1, lap, lap.length() * i / kSegments, 2));
    for (int number = 1; const double along : lap.circuit().bumps)
        events.push_back(acrossRoad("dosso", number++, lap, lap.distanceOf(along), kBumpLength));

    const double lastPlace = lap.length() - Lap::kGridLength - kPlaceSide;
    for (int i = 0; i < kPlaces; ++i)
        events.push_back(atRoadside(i % 2 ? "malus" : "bonus", i / 2 + 1, lap,
                                    std::lerp(kFirstPlace, lastPlace, i / (kPlaces - 1.0))));
    return events;
}

}  // namespace bake::tracks
