#include "game/race/controls/control_buttons.h"

#include "game/race/widgets/elements.h"

namespace {

constexpr int kLit = 255;
constexpr int kDim = 128;

}  // namespace

ControlButton::ControlButton(const char* name, const char* frame, PlayerMessage down,
                             PlayerMessage up)
    : button(name, findFrame(frame)), down_(down), up_(up) {
    color(kDim, kDim, kDim);
    scale(kPixelScale);
    priority(static_cast<int>(kPriorityHigh));
    disableBilinearFilter();
    disableBlackBand();
}

void ControlButton::onPress() {
    color(kLit, kLit, kLit);
    send(down_);
}

void ControlButton::letGo() {
    color(kDim, kDim, kDim);
    send(up_);
}
