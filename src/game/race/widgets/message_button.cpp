/*
 * Dresses a button like the other elements, and gives it a label and a click sound if wanted.
 */
#include "game/race/widgets/message_button.h"

#include "frw/res/manager.h"

PixelButton::PixelButton(std::string_view name, std::string_view frame, const Look& look,
                         std::optional<Sound> click)
    : button(name, findFrame(frame)), click_(click) {
    dress(*this, look);
}

void PixelButton::addLabel(std::string_view caption, float scale, Point offset, float width) {
    createLabel(kMenuFont, width, Align::Centre);
    // Without a label the button stays usable, only bare.
    if (!label()) return;
    label()->ratioPositioning = ratioPositioning;
    label()->push(getManager());
    text(caption);
    labelPosition(offset.x, offset.y);
    labelScale(scale);
    // Setting its own place again carries the new label along.
    position(position());
    update(0);
}

void PixelButton::sound() {
    if (click_) play(*click_);
}
