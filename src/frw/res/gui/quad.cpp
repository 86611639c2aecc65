/*
 * Makes a coloured rectangle by tinting a small white image and scaling it, either by an area's
 * size in texels or to a size in points.
 */
#include "frw/res/gui/quad.h"

#include "engine/director.h"
#include "frw/res/placement.h"
#include "frw/res/quad.h"

namespace frw::res::gui {
namespace {

constexpr float kImageTexels = 32;

}  // namespace

quad::quad(std::string_view name, Rgb8 colour, const Rect& area)
    : item(static_cast<engine::Node&>(*this), name, ItemKind::Quad) {
    initWithFiles(kWhiteImage);
    setEnabled(false);
    setColor(colour);
    setScaleX(area.size.width / kImageTexels);
    setScaleY(area.size.height / kImageTexels);
}

quad::quad(std::string_view name, Rgb8 colour) : quad(name, colour, Rect{}) {
    const Size screen = placement::screenPixels();
    // The two extra points reach one beyond each edge once the quad is centred.
    stretchTo({screen.width + 2, screen.height + 2});
}

void quad::stretchTo(Size points) {
    // With a content scale factor of 2 the image measures 16 points, so 32 points need a scale of
    // 32 * 2 / 32 = 2.
    const float texelsPerPoint = engine::director().getContentScaleFactor() / kImageTexels;
    setScaleX(points.width * texelsPerPoint);
    setScaleY(points.height * texelsPerPoint);
}

}  // namespace frw::res::gui
