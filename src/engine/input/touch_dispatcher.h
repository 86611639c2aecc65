#pragma once

#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace engine {

/// One finger. Its location is in view coordinates: points from the top left, y downwards.
struct Touch {
    int id = 0;
    Point location;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
};

/// Is offered each new touch, and then hears the rest of those that it claimed.
class TouchDelegate {
public:
    /// True claims the touch.
    virtual bool touchBegan(Touch& touch, TouchEvent& event) = 0;
    virtual void touchMoved(Touch& /*touch*/, TouchEvent& /*event*/) {}
    virtual void touchEnded(Touch& /*touch*/, TouchEvent& /*event*/) {}
    virtual void touchCancelled(Touch& /*touch*/, TouchEvent& /*event*/) {}

protected:
    ~TouchDelegate() = default;
};

class TouchDispatcher {
public:
    /// Lower priorities come first. A delegate that swallows keeps the touches it claims from the
    /// rest. The delegate is not kept alive, and is forgotten when it goes.
    template <class Delegate>
    void addDelegate(Delegate& delegate, int priority, bool swallows) {
        add(delegate, delegate, priority, swallows);
    }
    void removeDelegate(const TouchDelegate& delegate);
    /// Does nothing for a delegate that was not added.
    void setSwallows(const TouchDelegate& delegate, bool swallows);

    void dispatch(TouchPhase phase, Touch touch);

private:
    struct Handler {
        WeakRef<Object> owner;  // emptied when the delegate is removed
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        std::vector<int> claimed;
    };

    void add(Object& owner, TouchDelegate& delegate, int priority, bool swallows);
    static bool deliver(Handler& handler, TouchPhase phase, Touch touch);

    std::vector<std::shared_ptr<Handler>> handlers_;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
