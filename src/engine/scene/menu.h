#pragma once

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"

namespace engine {

/// A layer whose children are menu items. It claims a touch that begins on one that is enabled
/// and visible, and follows one touch at a time. While it runs it is a swallowing delegate of the
/// touch dispatcher.
class Menu : public Layer, public TouchDelegate {
public:
    static constexpr int kTouchPriority = -128;

    void onEnter() override;
    void onExit() override;

    bool touchBegan(Touch& touch, TouchEvent& event) override;
    void touchMoved(Touch& touch, TouchEvent& event) override;
    void touchEnded(Touch& touch, TouchEvent& event) override;
    void touchCancelled(Touch& touch, TouchEvent& event) override;

private:
    MenuItem* itemAt(const Touch& touch) const;
    void select(MenuItem* item);

    bool tracking_ = false;
    Ref<MenuItem> selected_;
};

}  // namespace engine
