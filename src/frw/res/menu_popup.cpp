/*
 * Fades a layer's elements and its background by giving each an alpha path of its own. One of them
 * has to report the end: the background while it is pushed, else the first element. Left to the
 * defaults, that report enables the buttons after show and hides the elements after a timed hide.
 */
#include "frw/res/menu_popup.h"

#include <algorithm>

#include "frw/res/button.h"
#include "frw/res/placement.h"

namespace frw::res {
namespace {

constexpr float kBackgroundAlpha = 0.8f;

}  // namespace

menuPopup::menuPopup(std::string_view name)
    : manager(name), background_(make<quad>(std::string(name) + "_background", engine::kBlack)) {
    background_->alpha(0);
    background_->visible(false);
    background_->ratioPositioning = false;
    background_->position(placement::stretchedCentre());
    background_->priority(kPriorityLow);
    push(background_.get());
}

void menuPopup::show(float time, CallAction callback, float delay) {
    if (!callback) callback = {*this, &menuPopup::showed};
    CallAction forFirst = hasBackground() ? CallAction() : callback;
    bool first = true;
    forEachElement([&](element& member) {
        // The first element waits even if it is a Progress, as it may carry the callback; later
        // Progress elements start without the delay.
        const bool waits = std::exchange(first, false) || member.kind() != OverlayKind::Progress;
        member.visible(true);
        member.pathAlpha({0, 1}, time, false, std::exchange(forFirst, nullptr),
                         waits ? delay : kNoDelay);
    });
    if (hasBackground())
        background_->pathAlpha({0, kBackgroundAlpha}, time, false, callback, delay);
}

void menuPopup::hide(float time, CallAction callback, float delay) {
    if (!callback && time > 0) callback = {*this, &menuPopup::hidden};
    const bool atOnce = time < 0;
    // Read before the loop touches any alpha. A hide that cuts a show short at 0.4 fades the
    // background from 0.4, not from 0.8, whereas the elements start from 1.
    const float darkness = atOnce ? 0 : background_->alpha();
    CallAction forFirst = hasBackground() ? CallAction() : callback;
    forEachElement([&](element& member) {
        if (atOnce)
            member.alpha(0);
        else
            member.pathAlpha({1, 0}, time, false, std::exchange(forFirst, nullptr), delay);
        // A timed fade makes its elements visible, so one that was hidden appears and fades too.
        member.visible(!atOnce);
    });
    if (hasBackground()) background_->pathAlpha({darkness, 0}, time, false, callback, delay);
}

void menuPopup::hidden() {
    forEachElement([](element& member) { member.visible(false); });
}

void menuPopup::enable() {
    forEachElement([](element& member) {
        if (auto* key = dynamic_cast<button*>(&member)) key->enable();
    });
}

void menuPopup::disable() {
    forEachElement([](element& member) {
        if (auto* key = dynamic_cast<button*>(&member)) key->disable();
    });
}

void menuPopup::disableBackground() {
    // The owner keeps the quad, so background() stays valid; the lost manager is what
    // hasBackground() tests.
    background_->pop();
}

bool menuPopup::isVisible() const {
    // Children that are not elements are passed over, and a layer without elements passes this
    // part.
    return manager::isVisible() && std::ranges::all_of(getChildren(), [](engine::Node* child) {
               return !asElement(*child) || child->isVisible();
           });
}

void menuPopup::alpha(float value) {
    forEachElement([value](element& member) { member.alpha(value); });
}

void menuPopup::stopAllPaths() {
    forEachElement([](element& member) { member.stopAllPaths(); });
}

}  // namespace frw::res
