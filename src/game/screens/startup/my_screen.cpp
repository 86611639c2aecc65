#include "game/screens/startup/my_screen.h"

#include "engine/director.h"

namespace {

/// The width in texels that every screen shows.
constexpr float kTexelsAcross = 640;

}  // namespace

MyScreen::MyScreen() {
    restore();
    blackBand_ = {};
    disableGfxBlackBand();
}

void MyScreen::restore() {
    // A screen wider than 2:3 would have a taller unit by its height; it keeps the width's, and
    // shows less of the design space's top and bottom.
    const float unit = unitOf(float(width()));
    ratioPosition_ = ratioContent_ = {unit, unit};
    engine::director().setContentScaleFactor(kTexelsAcross / float(width()));
}
