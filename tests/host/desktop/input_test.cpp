/*
 * Hands made-up SDL events to an InputTranslator and compares the list of inputs that each one
 * gives; no window is opened. The translator remembers things between events, such as whether a
 * finger is down and whether the window has the focus, so the order of the calls within a test
 * matters. The caller tells it with each event whether an alert box is open.
 */
#include <gmock/gmock.h>

#include "host/desktop/input.h"

namespace desktop {
namespace {

using engine::Point;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.button = {.type = type, .button = which, .x = x, .y = y};
    return event;
}
SDL_Event press(int x, int y) {
    return button(SDL_MOUSEBUTTONDOWN, x, y);
}
SDL_Event release(int x, int y) {
    return button(SDL_MOUSEBUTTONUP, x, y);
}
SDL_Event motion(int x, int y) {
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
    return event;
}
// A key that is held down sends further key-down events with repeat set; the translator is
// expected to drop those.
SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event event{};
    event.key = {.type = SDL_KEYDOWN, .repeat = Uint8(repeat), .keysym = {.sym = code}};
    return event;
}
SDL_Event window(SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what), .data1 = data1, .data2 = data2};
    return event;
}

input::Touch touch(TouchPhase phase, Point view) {
    return {phase, view};
}

/// The surface of 640 x 960 shown at half its size, between bars of 180 pixels.
class Input : public testing::Test {
protected:
    // Lets a test write (*this)(event). The result type is qualified because this fixture, also
    // called Input, hides it.
    std::vector<desktop::Input> operator()(const SDL_Event& event, bool alertOpen = false) {
        return translator_.translate(event, alertOpen);
    }

    // Window points lose the bar and are then doubled: (340, 120) becomes ((340 - 180) * 2, 120 *
    // 2) = (320, 240).
    InputTranslator translator_{{640, 960}, {680, 480}};
};

TEST_F(Input, TheLeftButtonIsAFingerOnTheSurface) {
    EXPECT_THAT((*this)(motion(300, 100)), IsEmpty()) << "a mouse that hovers touches nothing";
    EXPECT_THAT((*this)(press(180, 0)), ElementsAre(touch(TouchPhase::Began, {0, 0})));
    EXPECT_THAT((*this)(motion(340, 120)), ElementsAre(touch(TouchPhase::Moved, {320, 240})));
    // The finger is down at this point; the right button neither moves it nor starts a second one.
    EXPECT_THAT((*this)(button(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_RIGHT)), IsEmpty());
    // Off the screen the finger stays on its edge.
    EXPECT_THAT((*this)(motion(100, 120)), ElementsAre(touch(TouchPhase::Moved, {0, 240})));
    // The end is reported although the mouse is over the bar, with x held at 0 and y = 130 * 2 =
    // 260. If it were dropped, the game would keep a finger that never lifts.
    EXPECT_THAT((*this)(release(90, 130)), ElementsAre(touch(TouchPhase::Ended, {0, 260})));
    EXPECT_THAT((*this)(motion(340, 120)), IsEmpty());
}

// The press decides. It began at x = 10, outside the picture, so moving onto the picture with the
// button still down starts no touch, and there is none to end.
TEST_F(Input, APressOnABarTouchesNothing) {
    EXPECT_THAT((*this)(press(10, 100)), IsEmpty());
    EXPECT_THAT((*this)(motion(340, 120)), IsEmpty());
    EXPECT_THAT((*this)(release(340, 120)), IsEmpty());
}

TEST_F(Input, FollowsTheWindowsSize) {
    (*this)(window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 960));
    // The window now has the size of the surface, so there are no bars and no scaling: x = 10, on
    // a bar before, is now on the picture and stays 10.
    EXPECT_THAT((*this)(press(10, 100)), ElementsAre(touch(TouchPhase::Began, {10, 100})));
}

TEST_F(Input, EscapeIsTheBackKey) {
    EXPECT_THAT((*this)(key(SDLK_ESCAPE)), ElementsAre(input::BackKey{}));
    // Holding Escape goes back once, not once per repeat.
    EXPECT_THAT((*this)(key(SDLK_ESCAPE, /*repeat=*/true)), IsEmpty());
    EXPECT_THAT((*this)(key(SDLK_q)), IsEmpty());
}

TEST_F(Input, TheArrowsAndWasdDrive) {
    // One key-up event serves the whole loop, which puts each case's key into it; the key given
    // here does not matter.
    SDL_Event up = key(SDLK_s);
    up.key.type = SDL_KEYUP;
    struct Case {
        SDL_Keycode code;
        DriveKey key;
    };
    for (const auto& [code, drive] :
         {Case{SDLK_LEFT, DriveKey::Left}, Case{SDLK_a, DriveKey::Left},
          Case{SDLK_RIGHT, DriveKey::Right}, Case{SDLK_d, DriveKey::Right},
          Case{SDLK_UP, DriveKey::Gas}, Case{SDLK_w, DriveKey::Gas},
          Case{SDLK_DOWN, DriveKey::Brake}, Case{SDLK_s, DriveKey::Brake}}) {
        EXPECT_THAT((*this)(key(code)), ElementsAre(input::Drive{drive, true})) << code;
        up.key.keysym.sym = code;
        // Let go of even under an alert box, so that no key stays held.
        EXPECT_THAT((*this)(up, true), ElementsAre(input::Drive{drive, false})) << code;
    }
    EXPECT_THAT((*this)(key(SDLK_LEFT, /*repeat=*/true)), IsEmpty());
}

TEST_F(Input, AnOpenAlertTakesTheNextClickOrKey) {
    // The key that would drive Left closes the box and nothing else; the next line shows the same
    // for the back key.
    EXPECT_THAT((*this)(key(SDLK_a), true), ElementsAre(input::CloseAlert{}));
    EXPECT_THAT((*this)(key(SDLK_ESCAPE), true), ElementsAre(input::CloseAlert{}));
    // Even on a bar; and the rest of that click is not the game's either.
    EXPECT_THAT((*this)(press(10, 100), true), ElementsAre(input::CloseAlert{}));
    // The box is closed by now, so alertOpen is false. The button is still down from the click
    // that closed it, and without a touch of its own its motion and release give nothing.
    EXPECT_THAT((*this)(motion(340, 120), false), IsEmpty());
    EXPECT_THAT((*this)(release(340, 120), false), IsEmpty());
}

TEST_F(Input, AFingerThatWasDownBeforeTheAlertStillLifts) {
    (*this)(press(340, 120));
    // Unlike a new press, a touch that the game already knows goes on under the alert box, so that
    // it gets its end.
    EXPECT_THAT((*this)(motion(340, 130), true), ElementsAre(touch(TouchPhase::Moved, {320, 260})));
    EXPECT_THAT((*this)(release(340, 130), true),
                ElementsAre(touch(TouchPhase::Ended, {320, 260})));
}

// The game is in front only while the window both shows and has the focus, and an input is given
// only when that result changes. After the loss of focus, minimising adds nothing, and restoring
// is not enough until the focus is back as well.
TEST_F(Input, LosingTheFocusOrMinimisingGoesToTheBackground) {
    EXPECT_FALSE(translator_.inBackground());
    EXPECT_THAT((*this)(window(SDL_WINDOWEVENT_FOCUS_LOST)), ElementsAre(input::Background{true}));
    EXPECT_THAT((*this)(window(SDL_WINDOWEVENT_MINIMIZED)), IsEmpty()) << "already there";
    EXPECT_THAT((*this)(window(SDL_WINDOWEVENT_RESTORED)), IsEmpty()) << "still without the focus";
    EXPECT_TRUE(translator_.inBackground());
    EXPECT_THAT((*this)(window(SDL_WINDOWEVENT_FOCUS_GAINED)),
                ElementsAre(input::Background{false}));
    // The focus is still there, so being hidden is enough by itself to go to the background.
    EXPECT_THAT((*this)(window(SDL_WINDOWEVENT_HIDDEN)), ElementsAre(input::Background{true}));
    EXPECT_THAT((*this)(window(SDL_WINDOWEVENT_SHOWN)), ElementsAre(input::Background{false}));
}

TEST_F(Input, AFingerDownIsCancelledWhenTheGameLeaves) {
    (*this)(press(340, 120));
    // The order counts: the touch is cancelled first, while the game is still in front, and only
    // then does it leave. The later release finds no finger down and gives nothing.
    EXPECT_THAT((*this)(window(SDL_WINDOWEVENT_FOCUS_LOST)),
                ElementsAre(touch(TouchPhase::Cancelled, {320, 240}), input::Background{true}));
    EXPECT_THAT((*this)(release(340, 120)), IsEmpty());
}

TEST_F(Input, ClosingTheWindowQuits) {
    // Closing can arrive as an event of the window or as SDL's own quit event, and both give the
    // same input.
    EXPECT_THAT((*this)(window(SDL_WINDOWEVENT_CLOSE)), ElementsAre(input::Quit{}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_THAT((*this)(quit), ElementsAre(input::Quit{}));
}

}  // namespace
}  // namespace desktop
