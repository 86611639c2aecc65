#pragma once

#include <functional>

#include "bake/art/statement.h"
#include "bake/core/palette.h"

namespace bake::art {

/// Finds the picture that `user` names, or fails that line.
using PictureLookup = std::function<const Image&(const std::string& name, const Line& user)>;

/// Carries out the statements of a picture's block. docs/content.md describes them.
Image paint(const Block& block, const Palette& palette, const PictureLookup& lookup);

}  // namespace bake::art
