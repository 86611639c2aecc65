#pragma once

#include <string>
#include <vector>

#include "bake/tracks/lap.h"

namespace bake::tracks {

/// Points that the race looks up by their key. They are whole texels, as the file stores them.
struct Path {
    std::string key;
    std::vector<Vec> points;
};

/// A rectangle that the race looks up by its key.
struct Event {
    std::string key;
    Vec corner;
    Vec size;
};

/// Everything a track file holds beside its picture and its mask.
struct Course {
    Vec grid;
    std::vector<Path> paths;
    std::vector<Event> events;
};

/// The root line, the racing and recovery lines, and those of the cones, chickens and balloons.
std::vector<Path> layPaths(const Lap& lap);

/// The segments, the bumps, and the places for bonuses and hazards.
std::vector<Event> placeEvents(const Lap& lap);

inline Course planCourse(const Lap& lap) {
    return {lap.at(0).point.rounded(), layPaths(lap), placeEvents(lap)};
}

}  // namespace bake::tracks
