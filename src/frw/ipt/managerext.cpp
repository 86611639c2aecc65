/*
 * Sorts each touch, when it ends, into a swipe, a long press or a plain release, and tells both
 * the virtual hooks and the callback channels. `touchBegan` notes the place and time that
 * `touchEnded` measures against. Plain releases are also counted in a short window, and its
 * closing decides between a single and a double tap. Long presses and swipes are timed by the wall
 * clock, the `TouchTap` channel by the frame clock.
 */
#include "frw/ipt/managerext.h"

#include "engine/director.h"
#include "engine/host.h"
#include "engine/scheduler.h"
#include "frw/callback/manager.h"
#include "frw/ipt/manager.h"
#include "frw/time/manager.h"

namespace frw::ipt {
namespace {

using Channel = callback::manager;

constexpr int kTouchPriority = 10;
/// Of the window's width or height.
constexpr float kSwipePercent = 15;
constexpr int kLongestSwipeMs = 400;
constexpr int kLongPressMs = 2000;
constexpr float kDoubleTapWindow = 0.25f;

// Writes just the id and the point, so the direction, distance and speed that `raiseSwipe` stored
// beforehand are still there when the channel runs.
void raiseAt(Channel* channel, int touchId, Point point) {
    channel->ints[0] = touchId;
    channel->floats[0] = point.x;
    channel->floats[1] = point.y;
    channel->run();
}

}  // namespace

void managerext::enableAllGestures() {
    _enableGestureSwipe = _enableGestureLong = _enableGestureDoubleTap = true;
}

managerext::managerext() {
    engine::touchDispatcher().addDelegate(*this, kTouchPriority, /*swallows=*/false);
}

int managerext::millisecondNow() {
    return static_cast<int>(engine::host().wallClockMilliseconds());
}

void managerext::multitouch(bool on) {
    engine::touchDispatcher().setSwallows(*this, on);
}

bool managerext::touchBegan(engine::Touch& touch, engine::TouchEvent& event) {
    moved_ = false;
    startTime_ = millisecondNow();
    start_ = touch.location;
    onTouchesBegan(touch.location);
    manager::raise(Channel::TouchBegan(), touch, event);
    pressStart_ = time::manager::_time;
    return true;
}

void managerext::touchMoved(engine::Touch& touch, engine::TouchEvent& event) {
    moved_ = true;
    onTouchesMoved(touch.location);
    manager::raise(Channel::TouchMove(), touch, event);
}

void managerext::touchEnded(engine::Touch& touch, engine::TouchEvent& event) {
    // Subtracted in 64 bits because the clock wraps. From 2147483640 to -2147483646 the difference
    // is -4294967286, which narrows to the true 10 milliseconds.
    const auto elapsed = static_cast<int>(int64_t{millisecondNow()} - startTime_);
    end_ = touch.location;
    // The time limits keep a swipe and a long press apart, so a drag of 600 ms is neither and ends
    // as a plain release. So does a quick drag while swipes are turned off. A long press may have
    // moved, as `moved_` is not asked here.
    if (const std::optional<Swipe> swipe = recogniseSwipe(elapsed)) {
        raiseSwipe(*swipe, touch.id, elapsed);
    } else if (elapsed >= kLongPressMs && _enableGestureLong) {
        onLongTapGesture(end_);
        raiseAt(Channel::TouchLong(), touch.id, end_);
    } else {
        raiseRelease(touch, event);
    }
    onTouchesEnded(touch.location);
}

// The longer axis decides, and it must cover more than 15 percent of the window on that axis. In a
// window 480 wide, a move of (90, 20) covers 18.75 percent and is a swipe to the right with
// distance 90. One of (60, 20) covers 12.5 percent and is none, and so is an exact diagonal.
std::optional<managerext::Swipe> managerext::recogniseSwipe(int elapsed) const {
    using enum XTTouchDirection;
    if (!_enableGestureSwipe || elapsed >= kLongestSwipeMs) return std::nullopt;
    const Point way = end_ - start_;
    const float across = std::abs(way.x), along = std::abs(way.y);
    const Size window = engine::director().getWinSize();
    if (across > along && across / window.width * 100 > kSwipePercent)
        return Swipe{way.x > 0 ? Right : Left, across};
    if (along > across && along / window.height * 100 > kSwipePercent)
        return Swipe{way.y > 0 ? Down : Up, along};
    return std::nullopt;
}

void managerext::raiseSwipe(const Swipe& swipe, int touchId, int elapsed) {
    // In distance per millisecond: 90 in 150 ms gives 0.6.
    const auto speed = static_cast<float>(double{swipe.distance} / elapsed);
    onSwipeGesture(swipe.direction, swipe.distance, speed);
    Channel* channel =
        swipe.direction < XTTouchDirection::Up ? Channel::TouchSwipeH() : Channel::TouchSwipeV();
    channel->ints[1] = static_cast<int>(swipe.direction);
    channel->floats[2] = swipe.distance;
    channel->floats[3] = speed;
    raiseAt(channel, touchId, end_);
}

void managerext::raiseRelease(engine::Touch& touch, engine::TouchEvent& event) {
    // The first release opens the window and later ones just add to the count, so a single timer
    // runs at a time. Every release here raises `TouchEnd`, but from the second on the count is
    // above 1 and no tap follows.
    if (tapCount_++ == 0)
        engine::scheduler().once(*this, kDoubleTapWindow, [this] { closeTapWindow(); });
    manager::raise(Channel::TouchEnd(), touch, event);
    if (tapCount_ == 1 && manager::isTap(pressStart_))
        manager::raise(Channel::TouchTap(), touch, event);
}

void managerext::closeTapWindow() {
    // Back to zero, so that the next release opens a new window. Three or more releases in one
    // window give neither gesture.
    const int taps = std::exchange(tapCount_, 0);
    if (taps == 1 && !moved_) onTapGesture(end_);
    if (taps == 2 && _enableGestureDoubleTap) {
        onDoubleTapGesture(end_);
        raiseAt(Channel::TouchDoubleTap(), 0, end_);
    }
}

}  // namespace frw::ipt
