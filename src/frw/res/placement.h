#pragma once

#include "frw/core/types.h"

/// The steps from design units to pixels that the kinds of element share.
namespace frw::res::placement {

Size screenPixels();
bool isPortrait();
Point blackBand();

/// By the screen's position ratio, which keeps shapes.
Point byRatio(Point design);
Size toDesign(Size pixels);
/// With the 320 x 480 design space stretched over the whole screen.
Point stretched(Point design);
/// By ratio or stretched, where a screen wider than tall turns the design space on its side.
Point scaled(Point design, bool ratioPositioning);

}  // namespace frw::res::placement
