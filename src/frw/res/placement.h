#pragma once

#include "frw/dsp/screen.h"

/// The steps from design units to pixels that the kinds of element share.
namespace frw::res::placement {

inline constexpr Point kDesignCentre{dsp::screen::kDesignSize.width / 2,
                                     dsp::screen::kDesignSize.height / 2};

Size screenPixels();
bool isPortrait();
Point blackBand();
/// The middle of the screen for an element placed without the ratio, which sees the design space
/// turned on its side on a screen wider than tall.
Point stretchedCentre();

/// By the screen's position ratio, which keeps shapes.
Point byRatio(Point design);
Size toDesign(Size pixels);
/// With the 320 x 480 design space stretched over the whole screen.
Point stretched(Point design);
/// Back from pixels to design units stretched over the screen.
Point fromStretched(Point pixels);
/// By ratio or stretched, where a screen wider than tall turns the design space on its side.
Point scaled(Point design, bool ratioPositioning);
/// What an element placed by ratio moves down by: the band that pads a tall screen, which a
/// scrolled world keeps whatever the screen's shape.
Point bandOffset(bool ratioPositioning, bool scrolled, float band);
inline Point bandOffset(bool ratioPositioning, bool scrolled) {
    return bandOffset(ratioPositioning, scrolled, blackBand().y);
}

}  // namespace frw::res::placement
