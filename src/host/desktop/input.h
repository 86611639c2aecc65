#pragma once

#include <SDL_events.h>

#include <variant>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "host/desktop/drive_keys.h"
#include "host/desktop/letterbox.h"

namespace desktop {

/// The one finger that the mouse stands for.
inline constexpr int kMouseFinger = 0;

/// What the window's events mean to the game.
namespace input {
struct Touch {
    engine::TouchPhase phase;
    engine::Point view;  // of the surface, y downwards
    bool operator==(const Touch&) const = default;
};
struct BackKey {
    bool operator==(const BackKey&) const = default;
};
/// The game goes to the background, or comes back from it.
struct Background {
    bool entered;
    bool operator==(const Background&) const = default;
};
/// A click or a key while an alert box is open: it closes the box, and the game never sees it.
struct CloseAlert {
    bool operator==(const CloseAlert&) const = default;
};
struct Quit {
    bool operator==(const Quit&) const = default;
};
/// A key that drives the car goes down or up.
struct Drive {
    DriveKey key;
    bool held;
    bool operator==(const Drive&) const = default;
};
}  // namespace input

using Input = std::variant<input::Touch, input::BackKey, input::Background, input::CloseAlert,
                           input::Quit, input::Drive>;

/// Turns the window's events into the game's input: the left mouse button is a finger on the
/// surface, Escape is the back key, the arrows and W, A, S and D drive, and a window that has
/// lost the focus or is minimised is an application in the background.
class InputTranslator {
public:
    /// `window` in the units of the mouse's coordinates.
    InputTranslator(engine::Size surface, engine::Size window);

    /// What the event means, given whether an alert box is open.
    std::vector<Input> translate(const SDL_Event& event, bool alertOpen);

    bool inBackground() const { return !focused_ || minimised_; }

private:
    enum class Button { Up, Finger, ClosingAlert };

    void mouseDown(const SDL_MouseButtonEvent& event, bool alertOpen, std::vector<Input>& out);
    void mouseUp(std::vector<Input>& out);
    void windowEvent(const SDL_WindowEvent& event, std::vector<Input>& out);

    engine::Size surface_;
    Letterbox letterbox_;
    Button button_ = Button::Up;
    engine::Point finger_;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace desktop
