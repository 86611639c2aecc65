/*
 * Makes one-coloured rectangles by sizing a white image in pixels and tinting it, then places them
 * with the scroll offset added.
 */
#include "frw/res/quad.h"

#include "frw/dsp/screen.h"
#include "frw/res/placement.h"
#include "frw/res/scroll.h"

namespace frw::res {

quad::quad(std::string_view name, Rgb8 colour, const Rect& area)
    : overlay(name, OverlayKind::Quad) {
    const Point ratio = dsp::screen::getInstance()->getRatioContent();
    initWithFile(kWhiteImage);
    setContentSize({area.size.width * ratio.x, area.size.height * ratio.y});
    setColor(colour);
}

quad::quad(std::string_view name, Rgb8 colour) : quad(name, colour, {}) {
    // A pixel to spare all round.
    const Size screen = placement::screenPixels();
    // Replaces the zero size that the delegated constructor computed from the empty area.
    setContentSize({screen.width + 2, screen.height + 2});
    ratioPositioning = centred = true;
}

void quad::position(Point point) {
    Point screen = placement::scaled(point, ratioPositioning);
    // The node is placed by its centre, so a corner position moves by half the size: 100 by 40
    // pixels at (10, 10) give (60, 30).
    if (!centred) screen += Point{getContentSize().width, getContentSize().height} / 2;
    if (ratioPositioning) screen.y += placement::blackBand().y;
    place(point, screen + scroll::offsetOf(*this));
}

}  // namespace frw::res
