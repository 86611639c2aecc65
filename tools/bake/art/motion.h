#pragma once

#include "bake/art/library.h"

namespace bake::art {

/// The property list of an `animation` or `particles` declaration.
std::string motionPropertyList(const Block& block, const Library& library);

}  // namespace bake::art
