#pragma once

#include "bake/tracks/course.h"
#include "bake/tracks/survey.h"

namespace bake::tracks {

// What the race takes for granted about a track. Each check throws a SourceError.

/// The start straight holds a grid both ways, and walls part the stretches and close the world.
void checkLayout(const Circuit& circuit);

/// The grid, the driven lines and the places for items lie on the road.
void checkCourse(const Lap& lap, const Course& course, const Survey& survey);

}  // namespace bake::tracks
