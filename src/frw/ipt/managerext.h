#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/node.h"
#include "frw/core/types.h"

namespace frw::ipt {

/// The gesture recogniser: takes every touch from the engine and raises the touch channels.
///
/// A swipe or a long press raises neither `TouchEnd` nor `TouchTap`, and only the first release
/// of a double-tap window can be a tap. All fingers share one state.
class managerext : public engine::Node, public engine::TouchDelegate {
public:
    /// The way the finger moved, in view coordinates.
    enum class XTTouchDirection { Right, Left, Up, Down };
    using TouchSet = std::set<engine::Touch*>;

    static inline bool _enableGestureSwipe = true;
    static inline bool _enableGestureLong = true;
    static inline bool _enableGestureDoubleTap = true;
    static void enableAllGestures();

    managerext();

    /// The wall clock. It wraps, so only differences mean anything.
    static int millisecondNow();
    static std::vector<engine::Touch*> xtAllTouchextromSet(const TouchSet& touches) {
        return {touches.begin(), touches.end()};
    }

    /// Whether the touches that are claimed here are kept from other delegates.
    virtual void multitouch(bool on);

    bool touchBegan(engine::Touch& touch, engine::TouchEvent& event) override;
    void touchMoved(engine::Touch& touch, engine::TouchEvent& event) override;
    void touchEnded(engine::Touch& touch, engine::TouchEvent& event) override;

    virtual void onTouchesBegan(TouchSet&, engine::TouchEvent&) {}
    virtual void onTouchesMoved(TouchSet&, engine::TouchEvent&) {}
    virtual void onTouchesEnded(TouchSet&, engine::TouchEvent&) {}
    virtual void onTouchesBegan(Point) {}
    virtual void onTouchesMoved(Point) {}
    virtual void onTouchesEnded(Point) {}
    /// A single tap, confirmed once the double-tap window has closed.
    virtual void onTapGesture(Point) {}
    virtual void onDoubleTapGesture(Point) {}
    virtual void onLongTapGesture(Point) {}
    virtual void onSwipeGesture(XTTouchDirection, float /*distance*/, float /*speed*/) {}

private:
    struct Swipe {
        XTTouchDirection direction;
        float distance;
    };

    std::optional<Swipe> recogniseSwipe(int elapsed) const;
    void raiseSwipe(const Swipe& swipe, int touchId, int elapsed);
    void raiseRelease(engine::Touch& touch, engine::TouchEvent& event);
    void closeTapWindow();

    Point start_;
    Point end_;
    bool moved_ = false;
    int startTime_ = 0;     // wall clock
    float pressStart_ = 0;  // frame clock
    int tapCount_ = 0;
};

}  // namespace frw::ipt
