/*
 * Passes touches from the engine's dispatcher on to the callback channels. The press time noted in
 * `touchBegan` is what `touchEnded` uses to tell whether the release was also a tap. That time is
 * shared by all fingers, so a new touch restarts it.
 */
#include "frw/ipt/manager.h"

#include "frw/callback/manager.h"
#include "frw/time/manager.h"

namespace frw::ipt {

using Channel = callback::manager;

manager::manager() {
    engine::touchDispatcher().addDelegate(*this, 0, /*swallows=*/true);
}

void manager::multitouch(bool on) {
    engine::touchDispatcher().setSwallows(*this, on);
}

bool manager::touchBegan(engine::Touch& touch, engine::TouchEvent& event) {
    raise(Channel::TouchBegan(), touch, event);
    pressStart_ = time::manager::_time;
    return true;
}

void manager::touchMoved(engine::Touch& touch, engine::TouchEvent& event) {
    raise(Channel::TouchMove(), touch, event);
}

void manager::touchEnded(engine::Touch& touch, engine::TouchEvent& event) {
    raise(Channel::TouchEnd(), touch, event);
    // A tap comes in addition to the end and after it, so listeners to both hear the end first.
    if (isTap(pressStart_)) raise(Channel::TouchTap(), touch, event);
}

void manager::raise(Channel* channel, engine::Touch& touch, engine::TouchEvent& event) {
    channel->ints = {touch.id};
    channel->floats = {touch.location.x, touch.location.y};
    channel->pointers = {&touch, &event};
    channel->run();
}

bool manager::isTap(float pressStart) {
    // The frame clock counts in seconds: a press of 0.15 gives 150 and is a tap under the default
    // limit of 200, while one of 0.25 gives 250 and is not.
    return (time::manager::_time - pressStart) * 1000 < _timetotap;
}

}  // namespace frw::ipt
