#pragma once

#include <map>
#include <string>
#include <vector>

#include "frw/core/types.h"

/// A named line of a track, in world units.
struct Path {
    std::string name;
    std::vector<Point> points;
    /// The number stored with the last point.
    int value = -1;
};

/// By key.
using PathTable = std::map<std::string, Path, std::less<>>;
