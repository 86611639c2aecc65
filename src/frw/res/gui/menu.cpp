/*
 * Ties items to an engine menu: push and pop keep an item's link to its menu in step with the
 * node's place among the children, and update passes the time on to those children. The scene
 * reports itself through manager, and popping the menu goes back to that scene.
 */
#include "frw/res/gui/menu.h"

#include "frw/core/error.h"
#include "frw/core/scene.h"
#include "frw/res/gui/image.h"
#include "frw/res/placement.h"

namespace frw::res::gui {

menu::menu(std::string_view name) : item(static_cast<Node&>(*this), name, ItemKind::None) {}

menu::~menu() {
    if (manager()) logError("virtual frw::res::gui::menu::~menu()", "Eliminare menu dalla scena");
}

void menu::push(item* member) {
    if (!member) return;
    member->menu_ = this;
    addChild(member->node());
}

void menu::pop(item* member) {
    if (!member || member->getMenu() != this) return;
    // Cleared before the removal, which may release the last reference to the member.
    member->menu_ = {};
    removeChild(member->node(), /*cleanup=*/false);
}

void menu::pop() {
    if (core::scene* scene = manager()) scene->pop(this);
}

void menu::manager(core::scene* scene, int /*z*/) {
    scene_ = scene;
}

void menu::multitouch(bool swallows) {
    engine::touchDispatcher().setSwallows(*this, swallows);
}

void menu::onEnter() {
    Menu::onEnter();
    // Runs at each entry, so a multitouch(true) made earlier is undone here and has to be repeated
    // afterwards.
    multitouch(false);
}

void menu::update(float dt) {
    forEachChild([dt](Node& child) { child.update(dt); });
}

void menu::addSpriteDataSheet(std::string_view plist) {
    engine::spriteFrameCache().addSheet(plist);
}

engine::SpriteFrame* menu::getSpriteFrame(std::string_view name) {
    return engine::spriteFrameCache().find(name);
}

Ref<image> menu::createImageFromDataSheet(std::string_view frameName) {
    return image::create(frameName, getSpriteFrame(frameName));
}

Point menu::toNode(Point design) const {
    // An offset for all its items, so it is not turned upside down as their places are.
    return placement::byRatio(design) + Point{0, placement::blackBand().y};
}

}  // namespace frw::res::gui
