/*
 * Turns SDL events into the game's inputs, none or several for an event. The left mouse button is
 * followed through button_: Up, Finger while the press stands for a touch, or ClosingAlert when
 * the press went to an alert box. A touch ends at finger_, the last point known for it. Window
 * events update the letterbox and the flags focused_ and minimised_, and a change of inBackground
 * is passed on. As this state carries over from event to event, they must be translated in the
 * order they came.
 */
#include "host/desktop/input.h"

namespace desktop {
namespace {

engine::Point at(int x, int y) {
    return {float(x), float(y)};
}

bool isBackKey(const SDL_KeyboardEvent& event) {
    return event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
}

// The symbol follows the keyboard's layout, so these letters are found by what the key types, not
// by its place on the board.
std::optional<DriveKey> driveKeyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_LEFT:
        case SDLK_a: return DriveKey::Left;
        case SDLK_RIGHT:
        case SDLK_d: return DriveKey::Right;
        case SDLK_UP:
        case SDLK_w: return DriveKey::Gas;
        case SDLK_DOWN:
        case SDLK_s: return DriveKey::Brake;
        default: return std::nullopt;
    }
}

}  // namespace

InputTranslator::InputTranslator(engine::Size surface, engine::Size window)
    : surface_(surface), letterbox_(surface, window) {}

std::vector<Input> InputTranslator::translate(const SDL_Event& event, bool alertOpen) {
    std::vector<Input> out;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) mouseDown(event.button, alertOpen, out);
            break;
        case SDL_MOUSEMOTION:
            // Moving the mouse with no button down, or after a press that closed an alert, is no
            // touch.
            if (button_ == Button::Finger) {
                // Clamped, so that a drag beyond the picture keeps the touch alive at its edge.
                finger_ = letterbox_.toSurfaceClamped(at(event.motion.x, event.motion.y));
                out.push_back(input::Touch{engine::TouchPhase::Moved, finger_});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                if (button_ == Button::Finger)
                    finger_ = letterbox_.toSurfaceClamped(at(event.button.x, event.button.y));
                mouseUp(out);
            }
            break;
        case SDL_KEYDOWN:
            // SDL repeats the key-down event while a key is held; without this, one long press
            // could close several alerts in a row.
            if (event.key.repeat) break;
            if (alertOpen) {
                // While an alert is open, a key press closes it and does nothing else: the back
                // key does not reach the game and a drive key does not steer.
                out.push_back(input::CloseAlert{});
            } else if (isBackKey(event.key)) {
                out.push_back(input::BackKey{});
            } else if (const auto key = driveKeyOf(event.key)) {
                out.push_back(input::Drive{*key, true});
            }
            break;
        case SDL_KEYUP:
            // Let go of even while an alert box is open, so that no key stays held.
            if (const auto key = driveKeyOf(event.key)) out.push_back(input::Drive{*key, false});
            break;
        case SDL_WINDOWEVENT: windowEvent(event.window, out); break;
        case SDL_QUIT: out.push_back(input::Quit{}); break;
        default: break;
    }
    return out;
}

void InputTranslator::mouseDown(const SDL_MouseButtonEvent& event, bool alertOpen,
                                std::vector<Input>& out) {
    // A second press without a release between them is ignored, so that no touch begins twice.
    if (button_ != Button::Up) return;
    if (alertOpen) {
        // Remembering this press keeps its motion and its release from reaching the game as a
        // touch, even if the alert is gone by then.
        button_ = Button::ClosingAlert;
        out.push_back(input::CloseAlert{});
    } else if (const auto view = letterbox_.toSurface(at(event.x, event.y))) {
        // A press on a bar is off the screen, where no finger can land.
        button_ = Button::Finger;
        finger_ = *view;
        out.push_back(input::Touch{engine::TouchPhase::Began, finger_});
    }
}

void InputTranslator::mouseUp(std::vector<Input>& out) {
    if (button_ == Button::Finger) out.push_back(input::Touch{engine::TouchPhase::Ended, finger_});
    button_ = Button::Up;
}

void InputTranslator::windowEvent(const SDL_WindowEvent& event, std::vector<Input>& out) {
    // Taken before the flags change, so that an event which leaves the combined state as it was
    // reports nothing.
    const bool wasInBackground = inBackground();
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            letterbox_ = Letterbox(surface_, {float(event.data1), float(event.data2)});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        case SDL_WINDOWEVENT_CLOSE: out.push_back(input::Quit{}); break;
        default: break;
    }
    if (inBackground() == wasInBackground) return;
    // A phone's finger is lifted by the system as the game leaves, and the game is told.
    if (inBackground() && button_ == Button::Finger) {
        out.push_back(input::Touch{engine::TouchPhase::Cancelled, finger_});
        // With the button counted as up, the real release that may follow sends no Ended for a
        // touch already cancelled.
        button_ = Button::Up;
    }
    out.push_back(input::Background{inBackground()});
}

}  // namespace desktop
