/*
 * Joins an engine menu item to the item interface. Touches arrive through the engine's selected
 * and unselected calls and through the target callback, while placing, fading and animation go
 * through item and the animator, which writes back through the button's own setters. The
 * constructors given a frame or files end in prepare, which wires the click and parks the button.
 */
#include "frw/res/gui/button.h"

#include "engine/director.h"
#include "frw/res/placement.h"

namespace frw::res::gui {
namespace {

/// Where a button made of a picture waits until its owner places it.
constexpr Point kParked{-9999, -9999};

}  // namespace

button::button(std::string_view name, engine::SpriteFrame* frame)
    : item(static_cast<Node&>(*this), name, ItemKind::Button) {
    // Without a frame the node stays bare, which lets the two constructors below delegate here and
    // then supply a picture of their own.
    if (!frame) return;
    setNormalSpriteFrame(*frame);
    prepare();
}

button::button(std::string_view name, std::string_view normalImage, std::string_view selectedImage)
    : button(name, nullptr) {
    initWithFiles(normalImage, selectedImage);
    prepare();
}

button::button(std::string_view name) : button(name, nullptr) {
    if (engine::SpriteFrame* frame = engine::spriteFrameCache().find(name))
        setNormalSpriteFrame(*frame);
}

Ref<button> button::create(std::string_view name, engine::SpriteFrame* frame) {
    return frame ? make<button>(name, frame) : nullptr;
}

Ref<button> button::create(std::string_view name) {
    return create(name, engine::spriteFrameCache().find(name));
}

void button::prepare() {
    setTarget([this](engine::MenuItem& sender) { clickCallback(sender); });
    position(kParked);
}

void button::alpha(float value) {
    if (getNormalImage()) item::alpha(value);
}

Rect button::rect() const {
    return Rect::around(engine::director().convertToUI(getNodePosition()), getContentSize());
}

void button::disableBilinearFilter() {
    if (getNormalImage()) getNormalImage()->getTexture()->setSampling(engine::Sampling::Nearest);
}

void button::update(float dt) {
    // Keeps the button alive to the end of the call, even if onUpdate drops the last other
    // reference to it.
    const Ref<button> self(this);
    animator_.updatePaths(*this, dt);
    animator_.updateTweens(*this, dt);
    onUpdate(dt);
}

void button::unselected() {
    onPressed();
    onRelease();
}

Point button::toNode(Point design) const {
    // Evaluated when a position is set, so disableBlackBand affects only the positions given after
    // it.
    return blackBand_ ? item::toNode(design)
                      : engine::director().convertToGL(placement::stretched(design));
}

}  // namespace frw::res::gui
