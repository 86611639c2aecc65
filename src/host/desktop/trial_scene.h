#pragma once

#include <memory>

#include "engine/application.h"
#include "engine/base/geometry.h"

namespace desktop {

/// What the window shows until the game itself runs in it: cars from the game's sheet going round,
/// a title, and a button that opens an alert box. Its back key opens one too.
std::unique_ptr<engine::Application> makeTrialApplication();

/// Where the trial's button lies, as a fraction of the surface from its top left corner.
inline constexpr engine::Point kTrialButton{0.5f, 0.75f};

}  // namespace desktop
