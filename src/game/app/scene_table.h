#pragma once

#include "frw/core/director.h"

/// The game's scenes by name, in the director's table: 13 rows and the empty row that ends it.
inline constexpr int kSceneCount = 13;
extern const frw::core::SceneDefinition sceneTable[kSceneCount + 1];
