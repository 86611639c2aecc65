#pragma once

#include "engine/input/touch_dispatcher.h"

namespace frw::callback {
class manager;
}

namespace frw::ipt {

/// Raises the began, move, end and tap channels for every touch, and recognises nothing more.
/// The director uses `managerext` instead.
class manager : public engine::Object, public engine::TouchDelegate {
public:
    /// The longest press that is a tap, in milliseconds of the frame clock.
    static inline float _timetotap = 200;

    manager();

    /// Whether the touches that are claimed here are kept from other delegates.
    void multitouch(bool on);

    bool touchBegan(engine::Touch& touch, engine::TouchEvent& event) override;
    void touchMoved(engine::Touch& touch, engine::TouchEvent& event) override;
    void touchEnded(engine::Touch& touch, engine::TouchEvent& event) override;

    /// Runs a channel with the touch's id, point, object and event.
    static void raise(callback::manager* channel, engine::Touch& touch, engine::TouchEvent& event);
    /// Whether a press that began at that time of the frame clock is still short enough.
    static bool isTap(float pressStart);

private:
    float pressStart_ = 0;
};

}  // namespace frw::ipt
