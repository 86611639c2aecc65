/*
 * Fades a menu, its background and its labels as one. Items go into the menu itself and labels
 * into a separate text layer, which enters and leaves the scene along with the menu. The show and
 * hide methods disable the buttons and start a fade; update then feeds each value of it to alpha
 * and enables the buttons once a fade-in has finished.
 */
#include "frw/res/gui/menuext.h"

#include <algorithm>

#include "frw/core/error.h"
#include "frw/core/scene.h"
#include "frw/res/gui/button.h"
#include "frw/res/placement.h"

namespace frw::res::gui {
namespace {

constexpr float kFadeTime = 0.5f;
// Above zero, so that alpha makes everything visible from the very start of a fade-in.
constexpr float kFirstAlpha = 0.01f;

}  // namespace

menuext::menuext(std::string_view name, float backgroundAlpha)
    : menu(name),
      texts_(make<res::manager>(std::string(name) + "_texts")),
      background_(make<quad>(std::string(name) + "_background", engine::kBlack)),
      backgroundAlpha_(backgroundAlpha) {
    background_->priority(static_cast<int>(kPriorityLow) - 10);
    background_->position(placement::kDesignCentre);
    background_->alpha(backgroundAlpha);
    // Calls the base version to keep the background out of items_: alpha scales it separately, and
    // pop(item*) does not find it.
    menu::push(background_.get());
}

menuext::~menuext() {
    menu::pop(background_.get());
    if (texts_ && manager()) manager()->pop(texts_.get());
}

void menuext::push(item* member) {
    if (!member) return;
    items_.push_back(member);
    menu::push(member);
}

void menuext::pop(item* member) {
    const auto found = std::ranges::find(items_, member);
    if (found == items_.end()) return;
    items_.erase(found);
    menu::pop(member);
}

void menuext::push(font* label) {
    if (!texts_)
        return logError("virtual void frw::res::gui::menuext::push(frw::res::font*)",
                        "Missing manager");
    if (!label) return;
    labels_.push_back(label);
    label->push(texts_.get());
}

void menuext::pop(font* label) {
    if (!texts_)
        return logError("virtual void frw::res::gui::menuext::pop(frw::res::font*)",
                        "Missing manager");
    const auto found = std::ranges::find(labels_, label);
    if (found == labels_.end()) return;
    labels_.erase(found);
    label->pop();
}

void menuext::manager(core::scene* scene, int z) {
    if (scene) {
        menu::manager(scene, z);
        if (texts_) scene->push(texts_.get(), z + 1);
        return;
    }
    // The text layer goes first, while the scene is still known. Letting go is final for the
    // labels: their plain pointers are dropped before the layer that shows them, and from then on
    // pushing or popping a label only logs an error.
    if (core::scene* previous = manager(); previous && texts_) previous->pop(texts_.get());
    menu::manager(nullptr, z);
    labels_.clear();
    texts_.reset();
}

template <class Visit>
void menuext::forEachButton(Visit visit) {
    for (item* member : items_)
        if (member->kind() == ItemKind::Button) visit(static_cast<button&>(*member));
}

void menuext::alpha(float value) {
    const bool shown = value > 0;
    background_->visible(shown);
    for (item* member : items_) member->visible(shown);
    for (font* label : labels_) label->visible(shown);
    // The background's own alpha is its ceiling: at 0.6, a fade value of 0.5 gives it 0.3 while
    // items and labels get 0.5.
    background_->alpha(value * backgroundAlpha_);
    for (item* member : items_) member->alpha(value);
    for (font* label : labels_) label->alpha(value);
}

void menuext::show() {
    disable();
    fading_.start({kFirstAlpha, 1.0f}, kFadeTime);
    alpha(kFirstAlpha);
}

void menuext::hide() {
    disable();
    fading_.start({1.0f, 0.0f}, kFadeTime);
}

void menuext::enable() {
    forEachButton([](button& key) { key.enable(); });
}

void menuext::disable() {
    forEachButton([](button& key) { key.disable(); });
}

void menuext::update(float dt) {
    const Ref<menuext> self(this);
    if (fading_.isRunning()) {
        const float value = fading_.update(dt);
        alpha(value);
        // A fade-out ends at 0 and a fade-in at 1, so the value tells which one has just finished.
        if (!fading_.isRunning() && value > 0) enable();
    }
    menu::update(dt);
}

}  // namespace frw::res::gui
