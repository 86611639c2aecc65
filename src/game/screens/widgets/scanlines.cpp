/*
 * Shows or hides one picture by pushing it into its own layer or popping it out.
 */
#include "game/screens/widgets/scanlines.h"

#include "game/race/widgets/elements.h"

Scanlines::Scanlines(bool shown)
    : layer_(make<frw::res::manager>("SCANLINES MANAGER")),
      picture_(pixelSprite("Scanlines.png", {.at = {160, 240}, .stretched = true})) {
    show(shown);
}

void Scanlines::show(bool shown) {
    // Without this, constructing with false would pop a picture that was never pushed.
    if (shown == shown_) return;
    shown_ = shown;
    if (shown)
        layer_->push(picture_.get());
    else
        layer_->pop(picture_.get());
}
