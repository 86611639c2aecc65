/*
 * Keeps a point in design units beside an engine node: position stores it and passes the node what
 * toNode makes of it, so the getter returns just what was set and never a converted value.
 */
#include "frw/res/gui/item.h"

#include "engine/director.h"
#include "frw/res/animator.h"
#include "frw/res/gui/menu.h"
#include "frw/res/placement.h"

namespace frw::res::gui {

item::item(engine::Node& node, std::string_view name, ItemKind kind)
    : kind_(kind), node_(node), name_(name) {
    // Already writes to the node, so deriving classes list their engine base before item.
    priority(kPriorityNormal);
}

void item::pop() {
    if (menu* owner = getMenu()) owner->pop(this);
}

void item::position(Point point) {
    position_ = point;
    node_.setPosition(toNode(point));
}

Point item::toNode(Point design) const {
    return engine::director().convertToGL(placement::byRatio(design) +
                                          Point{0, placement::blackBand().y});
}

Size item::size() const {
    return placement::toDesign(node_.getContentSize());
}

void item::color(int red, int green, int blue) {
    node_.setColor({uint8_t(red), uint8_t(green), uint8_t(blue)});
}

void item::alpha(float value) {
    node_.setOpacity(lowByte(value * 255));
}

}  // namespace frw::res::gui
