/*
 * Converts a design height to pixels, then to 480ths of the screen's height.
 */
#include "game/screens/widgets/stretched_layout.h"

#include "frw/dsp/screen.h"

namespace {

constexpr float kStretchedHeight = 480;

}  // namespace

float inStretchedLayout(float height) {
    const frw::dsp::screen& screen = *frw::dsp::screen::getInstance();
    // On a 720 x 1280 screen, 100 becomes 225 pixels, then 84.375 units.
    return height * screen.getRatioPosition().y * kStretchedHeight /
           static_cast<float>(screen.height());
}
