/*
 * Turns design units into pixels and back in two ways: by the screen's position ratio, or
 * stretched so that the design space fills the screen. An element picks one through scaled and
 * adds bandOffset, which is zero for the stretched way. Nothing is cached: each conversion asks
 * the screen again.
 */
#include "frw/res/placement.h"

#include "frw/dsp/screen.h"

namespace frw::res::placement {
namespace {

using dsp::screen;

Point stretchedOver(Point design, Size space) {
    const Size pixels = screenPixels();
    return {design.x * pixels.width / space.width, design.y * pixels.height / space.height};
}

}  // namespace

Size screenPixels() {
    return {float(screen::getInstance()->width()), float(screen::getInstance()->height())};
}

bool isPortrait() {
    return screenPixels().width < screenPixels().height;
}

Point stretchedCentre() {
    const Size pixels = screenPixels();
    // On 960 x 640 this gives (240, 160), which scaled turns into 240 * 960 / 480 = 480 and 160 *
    // 640 / 320 = 320. A square screen counts as upright both here and in scaled; the two tests
    // must agree.
    return pixels.width > pixels.height ? Point{kDesignCentre.y, kDesignCentre.x} : kDesignCentre;
}

Point blackBand() {
    return screen::getInstance()->getBlackBand();
}

Point byRatio(Point design) {
    const Point ratio = screen::getInstance()->getRatioPosition();
    return {design.x * ratio.x, design.y * ratio.y};
}

Size toDesign(Size pixels) {
    const Point ratio = screen::getInstance()->getRatioPosition();
    return {pixels.width / ratio.x, pixels.height / ratio.y};
}

Point stretched(Point design) {
    return stretchedOver(design, screen::kDesignSize);
}

Point fromStretched(Point pixels) {
    // Undoes stretched, not the turned case of scaled.
    const Size pixelsOfScreen = screenPixels();
    return {pixels.x * screen::kDesignSize.width / pixelsOfScreen.width,
            pixels.y * screen::kDesignSize.height / pixelsOfScreen.height};
}

Point scaled(Point design, bool ratioPositioning) {
    if (ratioPositioning) return byRatio(design);
    if (screenPixels().height >= screenPixels().width) return stretched(design);
    return stretchedOver(design, {screen::kDesignSize.height, screen::kDesignSize.width});
}

Point bandOffset(bool ratioPositioning, bool scrolled, float band) {
    // A square screen is not portrait, so there only scrolled elements get the band.
    return ratioPositioning && (scrolled || isPortrait()) ? Point{0, band} : Point{};
}

}  // namespace frw::res::placement
