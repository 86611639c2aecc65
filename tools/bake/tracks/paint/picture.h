#pragma once

#include "bake/tracks/lap.h"
#include "bake/tracks/paint/stylebook.h"
#include "bake/tracks/survey.h"

namespace bake::tracks {

/// A circuit's picture. All that its two directions share is painted once.
class Picture {
public:
    Picture(const Circuit& circuit, const Survey& survey, const Stylebook& styles);

    Canvas forLap(const Lap& lap) const;

private:
    const Paintbox& paintbox_;
    const Theme& theme_;
    Canvas unlit_;
    /// How many times each texel's ink is shaded.
    Grid<uint8_t> gloom_;
};

}  // namespace bake::tracks
