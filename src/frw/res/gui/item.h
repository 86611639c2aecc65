#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "frw/res/overlaybase.h"

namespace frw::res::gui {

class menu;

enum class ItemKind { None = -1, Button = 1, Image, Quad, Label };

/// What the nodes of a `gui::menu` have in common. Positions are in design units from the top left.
class item {
public:
    item(const item&) = delete;
    item& operator=(const item&) = delete;
    virtual ~item() = default;

    ItemKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    engine::Node& node() const { return node_; }
    /// Null unless it is in a menu.
    menu* getMenu() const { return menu_.get(); }
    virtual void pop();

    Point position() const { return position_; }
    void position(Point point);
    void position(float x, float y) { position(Point{x, y}); }
    /// In design units, before the scale.
    Size size() const;

    float scale() const { return node_.getScale(); }
    void scale(float factor) { node_.setScale(factor); }
    void rotation(float degrees) { node_.setRotation(degrees); }
    void visible(bool shown) { node_.setVisible(shown); }
    void color(int red, int green, int blue);
    virtual float alpha() const { return static_cast<float>(node_.getOpacity()) / 255; }
    virtual void alpha(float value);

    int priority() const { return node_.getZOrder(); }
    void priority(int z) { node_.setZOrder(z); }

protected:
    item(engine::Node& node, std::string_view name, ItemKind kind);

    /// The node's position for a point of the design space.
    virtual Point toNode(Point design) const;

    ItemKind kind_;

private:
    friend class menu;

    engine::Node& node_;
    std::string name_;
    Point position_;
    WeakRef<menu> menu_;
};

}  // namespace frw::res::gui
