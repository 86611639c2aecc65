/*
 * Turns touches into the selection and pressing of menu items. A touch that begins on an item
 * starts tracking, its moves hand the selection to the item under it or to none, and its end
 * activates the item still selected. Both `tracking_` and `selected_` are reset when the touch
 * ends or the menu exits.
 */
#include "engine/scene/menu.h"

#include "engine/director.h"

namespace engine {

void Menu::onEnter() {
    touchDispatcher().addDelegate(*this, kTouchPriority, /*swallows=*/true);
    Layer::onEnter();
}

void Menu::onExit() {
    touchDispatcher().removeDelegate(*this);
    tracking_ = false;
    select(nullptr);
    Layer::onExit();
}

bool Menu::touchBegan(Touch& touch, TouchEvent&) {
    MenuItem* item = tracking_ || !isVisibleInTree() ? nullptr : itemAt(touch);
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::touchMoved(Touch& touch, TouchEvent&) {
    select(itemAt(touch));
}

void Menu::touchEnded(Touch& touch, TouchEvent& event) {
    // Held by reference and activated last, since the target may remove the item or the menu.
    const Ref<MenuItem> item = selected_;
    touchCancelled(touch, event);
    if (item) item->activate();
}

void Menu::touchCancelled(Touch&, TouchEvent&) {
    tracking_ = false;
    select(nullptr);
}

MenuItem* Menu::itemAt(const Touch& touch) const {
    const Point world = director().convertToGL(touch.location);
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->answersAt(world)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    const Ref<MenuItem> next(item);
    if (next == selected_) return;
    // `selected_` changes before either callback runs.
    if (const Ref<MenuItem> previous = std::exchange(selected_, next)) previous->unselected();
    if (next) next->selected();
}

}  // namespace engine
