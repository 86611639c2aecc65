#pragma once

#include <optional>
#include <vector>

#include "frw/res/gui/button.h"
#include "game/data/messages.h"

/// An on-screen arrow: lit while a finger is on it, and telling the `Player` when that changes.
/// Where controls overlap, a finger presses the one it sees, drawn over the others.
class ControlButton : public frw::res::gui::button {
public:
    /// The controls drawn over this one.
    void drawnUnder(std::vector<WeakRef<ControlButton>> above) { above_ = std::move(above); }
    /// Whether a finger at that point, in view coordinates, presses this control.
    bool takes(Point view) const;
    /// Where a finger presses this control, in view coordinates: its middle, or else the nearest
    /// point of it that shows on the screen. None when it is hidden or wholly covered.
    std::optional<Point> pressPoint() const;

protected:
    ControlButton(const char* name, const char* frame, PlayerMessage down, PlayerMessage up);

    void onPress() override;
    void onCancel() override { letGo(); }
    void onPressed() override { letGo(); }

private:
    void letGo();

    PlayerMessage down_;
    PlayerMessage up_;
    std::vector<WeakRef<ControlButton>> above_;
};

struct ButtonLeft : ControlButton {
    ButtonLeft()
        : ControlButton("UI LEFT", "Arrow_Left", PlayerMessage::LeftDown, PlayerMessage::LeftUp) {}
};

struct ButtonRight : ControlButton {
    ButtonRight()
        : ControlButton("UI RIGHT", "Arrow_Right", PlayerMessage::RightDown,
                        PlayerMessage::RightUp) {}
};

struct ButtonForward : ControlButton {
    ButtonForward()
        : ControlButton("UI UP", "Arrow_Up", PlayerMessage::PedalDown, PlayerMessage::PedalUp) {}
};

struct ButtonBackwards : ControlButton {
    ButtonBackwards()
        : ControlButton("UI DOWN", "Arrow_Dw", PlayerMessage::PedalDown, PlayerMessage::PedalUp) {}
};
