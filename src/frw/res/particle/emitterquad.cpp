/*
 * Places particle bursts in the design space and can start one that its manager keeps alive.
 */
#include "frw/res/particle/emitterquad.h"

#include "frw/dsp/screen.h"
#include "frw/res/placement.h"

namespace frw::res::particle {

emitterquad::emitterquad(std::string_view name, std::string_view plist)
    : overlay(name, OverlayKind::Emitter) {
    initWithFile(plist);
    position(kOffScreen);
}

WeakRef<emitterquad> emitterquad::create(manager* owner, std::string_view plist, Point at) {
    const auto made = make<emitterquad>(plist, plist);
    // A screen 640 pixels wide gives 640 / 320 = 2.
    made->scale(placement::screenPixels().width / dsp::screen::kDesignSize.width);
    made->position(at);
    made->push(owner);
    made->setAutoRemoveOnFinish(true);
    // The local reference ends here, so the caller must test the weak one before each use.
    return made.get();
}

void emitterquad::position(Point point) {
    // The band is added whatever the screen's shape, unlike in placement::bandOffset.
    place(point, placement::byRatio(point) + Point{0, placement::blackBand().y});
}

}  // namespace frw::res::particle
