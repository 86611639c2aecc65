#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

enum class Turn { Clockwise, CounterClockwise };

/// The part of the unit square that a hand pivoting at `centre` has swept, from straight up,
/// after that fraction of a turn: as triangles, each with its last corner doubled.
std::vector<Renderer::Corners> sweptTriangles(Point centre, float fraction, Turn turn);

}  // namespace engine
