#pragma once

#include "frw/res/gui/button.h"
#include "game/data/messages.h"

/// An on-screen arrow: lit while a finger is on it, and telling the `Player` when that changes.
class ControlButton : public frw::res::gui::button {
protected:
    ControlButton(const char* name, const char* frame, PlayerMessage down, PlayerMessage up);

    void onPress() override;
    void onCancel() override { letGo(); }
    void onPressed() override { letGo(); }

private:
    void letGo();

    PlayerMessage down_;
    PlayerMessage up_;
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
