/*
 * Builds and animates the messages about cars. A CarMessage fades in, starts to hear taps once
 * showed() runs, and fades out on a tap; hiddend() then only raises a flag, which the owner polls
 * before it lets the message go. The unlock popup starts hidden, and unlock() animates its padlock
 * until unlocked() raises a similar flag.
 */
#include "game/screens/menu/car_messages.h"

#include "frw/core/director.h"
#include "frw/text/manager.h"
#include "game/race/widgets/elements.h"
#include "game/screens/menu/scene_menu.h"

using frw::core::director;

namespace {

constexpr float kFade = 1;
constexpr float kDim = 0.5f;
constexpr int kLockedText = 12;
constexpr int kTooStrongText = 32;
constexpr int kUnlockedText = 23;

}  // namespace

CarMessage::CarMessage(int text, int value, bool withIcon) : manager("Message") {
    if (withIcon) icon_ = pixelSprite("Ico_Gold", {.at = {160, 200}});
    panel_ = pixelSprite("Info_Skin", {.at = {160, 240}, .priority = kPriorityLow});
    label_ = pixelLabel("", {.at = {160, withIcon ? 260.0f : 240.0f},
                             .scale = 2,
                             .width = panel_->size().width * kPixelScale});
    label_->text(frw::text::get(text), value);
    background_ = screenQuad("Message background");

    panel_->pathAlpha({0, 1}, kFade);
    label_->pathAlpha({0, 1}, kFade);
    // The icon's fade carries the call to showed(). A message without an icon gets no such call
    // here, so its creator must make it, or no tap would ever close the message.
    if (icon_)
        icon_->pathAlpha({0, 1}, kFade, kOnce,
                         director::createCallbackWithoutAutorelease(this, &CarMessage::showed));
    background_->pathAlpha({0, kDim}, kFade);

    background_->push(this);
    panel_->push(this);
    if (icon_) icon_->push(this);
    label_->push(this);
}

void CarMessage::showed() {
    shown_ = true;
    // Subscribing here rather than in the constructor keeps taps during an icon message's fade-in
    // from closing it.
    taps_ = {*this, {frw::callback::manager::TouchTap()}};
}

void CarMessage::onCallback(frw::callback::manager* channel) {
    if (channel != frw::callback::manager::TouchTap() || !shown_ || hidden_) return;
    const CallAction done = director::createCallbackWithoutAutorelease(this, &CarMessage::hiddend);
    panel_->pathAlpha({1, 0}, kFade);
    // One element alone carries the closing callback, so that a fade reports its end once: the
    // icon if there is one, otherwise the label.
    if (icon_) {
        label_->pathAlpha({1, 0}, kFade);
        icon_->pathAlpha({1, 0}, kFade, kOnce, done);
    } else {
        label_->pathAlpha({1, 0}, kFade, kOnce, done);
    }
    // The screen stays half dark until the scene takes the message away.
    background_->pathAlpha({kDim, kDim}, 0.8f);
}

MessageCharacterNotAvailable::MessageCharacterNotAvailable(int goldsNeeded)
    : CarMessage(kLockedText, goldsNeeded, /*withIcon=*/true) {}

MessageCharacterNotAvailableForRace::MessageCharacterNotAvailableForRace(int value)
    : CarMessage(kTooStrongText, value, /*withIcon=*/false) {}

MessageCharacterUnlock::MessageCharacterUnlock(const CarProperties* car)
    : menuPopup("Layer character unlock") {
    // A negative band counts as none. A band of -5 gives k = 30 and j = 245, a band of 20 gives k
    // = 50 and j = 265: the name and the strip over it stay 215 below k either way.
    const float band = SceneMenu::blackBand;
    const float k = band < 0 ? 30 : band + 30;
    const float j = band < 0 ? 245 : k + 215;
    // In the units of the race list and the cars' panel, which stand lower by the same band: a
    // design space stretched over a tall screen as well would move it twice, off the bottom.

    name_ = pixelLabel(
        car->name, {.in = this, .at = {150, j}, .scale = 3.2f, .priority = kPriorityNormal + 1});
    requirement_ = pixelLabel("", {.in = this,
                                   .at = {180, k + 280},
                                   .scale = 2,
                                   .priority = kPriorityNormal + 1,
                                   .width = 250});
    requirement_->text(frw::text::get(kUnlockedText), car->cups);
    skin_ = pixelSprite("Skin_CarsNoStars", {.in = this, .at = {160, k + 245}});
    underSkin_ =
        pixelSprite("CarsUnderSkin", {.in = this, .at = {160, k + 170}, .priority = kPriorityLow});
    pilot_ = pixelSprite(car->pilot, {.priority = kPriorityNormal + 1});
    pilot_->position({170 - pilot_->size().width / 2 * kPixelScale, k + 80});
    pilot_->push(this);

    background().ratioPositioning = false;
    background().centred = false;
    background().position({0, 0});
    lockBackground_ =
        colourQuad("background lucchetto", {320, 70},
                   {.in = this, .at = {160, j}, .priority = kPriorityHigh, .alpha = 0.5f});
    lock_ = pixelSprite("Ico_Locked",
                        {.in = this, .at = {160, k + 190}, .priority = kPriorityHigh + 1});
    // Nothing shows until show() is called.
    hideAtOnce();
}

void MessageCharacterUnlock::show(float time, CallAction callback, float /*delay*/) {
    menuPopup::show(time, std::move(callback));
}

void MessageCharacterUnlock::hide(float time, CallAction callback, float /*delay*/) {
    // With a time of zero the padlock stays, so a later unlock() still has something to animate.
    // The delay is not passed on, here or in show().
    if (time > 0) {
        lock_.reset();
        lockBackground_.reset();
    }
    menuPopup::hide(time, std::move(callback));
}

void MessageCharacterUnlock::unlock() {
    // Once a timed hide() has removed the padlock this does nothing, and unlocked() is not called
    // from here.
    if (!lock_ || !lockBackground_) return;
    // The strip's fade decides when isUnlocked() turns true: after 1, while the growth runs for
    // 1.5 and the flight for 2. The padlock's own fade also takes 1, so the rest of its flight is
    // unseen.
    lockBackground_->pathAlpha(
        {1, 0}, kFade, kOnce,
        director::createCallbackWithoutAutorelease(this, &MessageCharacterUnlock::unlocked));
    lock_->pathAlpha({1, 0}, kFade);
    lock_->pathScale({4.0f, 8.0f}, 1.5f);
    const Point from = lock_->position();
    lock_->pathPosition({from, from + Point{100, -200}}, 2);
    lock_->rotation(0);
    lock_->rotationSpeed = 300;
}
