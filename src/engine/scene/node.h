#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace engine {

class Action;
class Renderer;

/// One element of the scene graph. It holds a reference to each of its children, and draws them
/// by z-order, then by order of arrival; those below zero go behind the node itself.
///
/// Positions are in points with y growing upwards, and a positive rotation is clockwise. A child
/// inherits its parent's place, scale, rotation and invisibility, but not its colour or opacity.
class Node : public Object {
public:
    ~Node() override;

    /// A child that has another parent moves here. Without `z` it keeps its z-order.
    void addChild(Node& child) { addChild(child, child.zOrder_); }
    void addChild(Node& child, int z);
    /// Cleaning up stops the actions of the child and of its own children.
    void removeChild(Node& child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void reserveChildren(size_t count) { children_.reserve(count); }

    Node* getParent() const { return parent_; }
    /// Always in drawing order. Valid until a child is added, removed or reordered.
    std::span<Node* const> getChildren() const { return children_; }
    /// Visits the children in drawing order, holding each while it is visited. The visit may add
    /// and remove any child, and even let go of this node.
    template <class Visit>
    void forEachChild(Visit&& visit);

    int getZOrder() const { return zOrder_; }
    /// Among its parent's children the node counts as newly arrived.
    void setZOrder(int z);

    /// Where the anchor lies in the parent. A subclass may answer in units of its own; the engine
    /// itself goes by `getNodePosition`.
    virtual Point getPosition() const { return position_; }
    Point getNodePosition() const { return position_; }
    void setPosition(Point position) { position_ = position; }

    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale) { scaleY_ = scale; }

    /// Degrees. Different X and Y rotations shear the node.
    float getRotation() const { return rotationX_; }
    float getRotationX() const { return rotationX_; }
    float getRotationY() const { return rotationY_; }
    void setRotation(float degrees) { rotationX_ = rotationY_ = degrees; }
    void setRotationX(float degrees) { rotationX_ = degrees; }
    void setRotationY(float degrees) { rotationY_ = degrees; }

    /// The point that stands at the position, as a fraction of the content size.
    Point getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor) { anchor_ = anchor; }
    Size getContentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    virtual bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all above it are switched visible, whatever `isVisible` says.
    bool isVisibleInTree() const;

    Rgb8 getColor() const { return {tint_.r, tint_.g, tint_.b}; }
    void setColor(Rgb8 colour) { tint_ = {colour.r, colour.g, colour.b, tint_.a}; }
    uint8_t getOpacity() const { return tint_.a; }
    void setOpacity(uint8_t opacity) { tint_.a = opacity; }

    Transform nodeToParent() const;
    Transform nodeToWorld() const;
    Point convertToNodeSpace(Point world) const { return nodeToWorld().inverted().apply(world); }
    Point convertToWorldSpace(Point local) const { return nodeToWorld().apply(local); }

    /// Actions advance once a frame while the node is running.
    void runAction(std::unique_ptr<Action> action);
    void stopAllActions() { actions_.clear(); }
    int numberOfRunningActions() const { return static_cast<int>(actions_.size()); }
    void stepActions(float dt);

    /// The node is in a scene that is between its enter and its exit.
    bool isRunning() const { return running_; }
    /// An override calls the base, which passes the news on to the children.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();

    /// The node's own work for one frame. It is its owner who calls this, never the engine.
    virtual void update(float /*dt*/) {}

    /// Draws the node and its children.
    void visit(Renderer& renderer, const Transform& parentToScreen = {});

protected:
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toScreen*/) {}
    virtual void onScaleXChanged() {}
    Rgba8 tint() const { return tint_; }

private:
    using Order = std::pair<int, uint64_t>;

    Order order() const { return {zOrder_, arrival_}; }
    size_t indexOfFirstAfter(Order order) const;
    void insertChild(Node& child, int z);
    void eraseChild(const Node& child);
    void stopActionsOfTree();

    int zOrder_ = 0;
    uint64_t arrival_ = 0;
    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    Rgba8 tint_{255, 255, 255, 255};
    bool visible_ = true;
    bool running_ = false;
    bool transitionFinished_ = false;
    Node* parent_ = nullptr;
    // Retained by hand: a race's batch has thousands, and plain pointers shift with one memmove.
    std::vector<Node*> children_;
    std::vector<std::shared_ptr<Action>> actions_;
};

template <class Visit>
void Node::forEachChild(Visit&& visit) {
    const Ref<Node> self(this);
    for (size_t i = 0; i < children_.size();) {
        const Ref<Node> child(children_[i]);
        const Order visited = child->order();
        visit(*child);
        const bool inPlace = i < children_.size() && children_[i]->order() == visited;
        i = inPlace ? i + 1 : indexOfFirstAfter(visited);
    }
}

}  // namespace engine
