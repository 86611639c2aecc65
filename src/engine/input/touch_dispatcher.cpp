#include "engine/input/touch_dispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::add(Object& owner, TouchDelegate& delegate, int priority, bool swallows) {
    removeDelegate(delegate);
    const auto place = std::ranges::upper_bound(handlers_, priority, {}, &Handler::priority);
    handlers_.insert(place,
                     std::make_shared<Handler>(Handler{&owner, &delegate, priority, swallows}));
}

void TouchDispatcher::removeDelegate(const TouchDelegate& delegate) {
    for (const auto& handler : handlers_)
        if (handler->delegate == &delegate) handler->owner = {};
    std::erase_if(handlers_, [](const auto& handler) { return !handler->owner.get(); });
}

void TouchDispatcher::setSwallows(const TouchDelegate& delegate, bool swallows) {
    for (const auto& handler : handlers_)
        if (handler->delegate == &delegate) handler->swallows = swallows;
}

void TouchDispatcher::dispatch(TouchPhase phase, Touch touch) {
    // A handler may add and remove delegates, itself among them.
    for (const auto& handler : std::vector(handlers_)) {
        const Ref<Object> owner = handler->owner.lock();
        const bool handled = owner && deliver(*handler, phase, touch);
        if (handled && handler->swallows && phase == TouchPhase::Began) return;
    }
}

bool TouchDispatcher::deliver(Handler& handler, TouchPhase phase, Touch touch) {
    TouchEvent event{phase};
    TouchDelegate& delegate = *handler.delegate;
    const bool wasClaimed = std::ranges::count(handler.claimed, touch.id) > 0;
    if (phase != TouchPhase::Moved) std::erase(handler.claimed, touch.id);

    if (phase == TouchPhase::Began) {
        // A finger that comes down twice lost its end on the way here.
        if (wasClaimed) delegate.touchCancelled(touch, event);
        if (!delegate.touchBegan(touch, event)) return false;
        handler.claimed.push_back(touch.id);
        return true;
    }
    if (!wasClaimed) return false;
    if (phase == TouchPhase::Moved) delegate.touchMoved(touch, event);
    if (phase == TouchPhase::Ended) delegate.touchEnded(touch, event);
    if (phase == TouchPhase::Cancelled) delegate.touchCancelled(touch, event);
    return true;
}

}  // namespace engine
