/*
 * Runs one shared layer of popups, held in a file-local reference from `initialize` until
 * `finalize`. The public add calls build a popup and pass it to the private `add`, which stores it
 * in `popups_` and hands back a plain pointer. The layer stays the owner, so that pointer is good
 * until `update` finds the popup finished or `finalize` clears the list.
 */
#include "frw/game/popupmanager.h"

namespace frw::game {
namespace {

Ref<popupmanager> instance;

}  // namespace

void popupmanager::initialize() {
    // A second call keeps the present layer and the popups in it.
    if (!instance) instance = make<popupmanager>();
}

popupmanager* popupmanager::getInstance() {
    return instance.get();
}

void popupmanager::finalize() {
    if (!instance) return;
    instance->popups_.clear();
    instance->pop();
    instance.reset();
}

template <class Popup>
Popup* popupmanager::add(std::unique_ptr<Popup> made, float speed) {
    made->speed = speed;
    // Taken before the move, which leaves `made` null.
    Popup* added = made.get();
    popups_.push_back(std::move(made));
    return added;
}

popupfont* popupmanager::addPopupText(const char* fontPath, int number, float x, float y,
                                      float speed) {
    return add(std::make_unique<popupfont>(*this, fontPath, number, Point{x, y}), speed);
}

popupfont* popupmanager::addPopupText(const char* fontPath, int number, float x, float y,
                                      Rgb8 colour, float speed) {
    popupfont* added = addPopupText(fontPath, number, x, y, speed);
    added->color(colour);
    return added;
}

popupfont* popupmanager::addPopupTextTTF(const char* fontPath, int number, float x, float y,
                                         int size, Rgb8 colour, float speed) {
    popupfont* added =
        add(std::make_unique<popupfont>(*this, fontPath, number, Point{x, y}, size), speed);
    added->color(colour);
    return added;
}

popupicon* popupmanager::addPopupIcon(res::managerBatch* batch, const char* frame, float x, float y,
                                      float speed) {
    if (!batch) return nullptr;
    return add(std::make_unique<popupicon>(*batch, frame, Point{x, y}), speed);
}

void popupmanager::update(float dt) {
    // Holds the layer until the loop ends, even if something run by this update drops the last
    // other reference.
    const Ref<popupmanager> self(this);
    manager::update(dt);
    // Backwards, so that an erase moves just the entries already updated. With three popups,
    // erasing index 1 moves the third into its place, and the loop goes on at 0 without skipping
    // one.
    for (size_t i = popups_.size(); i-- > 0;)
        if (popups_[i]->update(dt)) popups_.erase(popups_.begin() + std::ptrdiff_t(i));
}

}  // namespace frw::game
