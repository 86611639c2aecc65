/*
 * Keeps a tree of nodes, places them, and passes entering, exiting and drawing down it.
 * `children_` stays sorted by z-order and arrival number, and insertion and removal find their
 * place in it by binary search. The parent retains its children, while `parent_` is a plain
 * pointer back. Drawing multiplies each node's transform onto its parent's on the way down.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/action.h"

namespace engine {
namespace {

// Shared by all nodes: a fresh number at each insertion keeps the orders of siblings distinct.
uint64_t arrivals = 0;

}  // namespace

Node::~Node() {
    const std::vector<Node*> children = std::exchange(children_, {});
    // All links are cut before the first release, so a child that outlives this node has no
    // dangling parent.
    for (Node* child : children) child->parent_ = nullptr;
    for (Node* child : children) child->release();
}

void Node::addChild(Node& child, int z) {
    // The old parent may hold the last reference.
    const Ref<Node> held(&child);
    child.removeFromParent(false);
    child.retain();
    child.parent_ = this;
    insertChild(child, z);
    if (running_) child.onEnter();
    if (transitionFinished_) child.onEnterTransitionDidFinish();
}

void Node::removeChild(Node& child, bool cleanup) {
    if (child.parent_ != this) return;
    // Unlinked first, so that whatever the child does as it exits finds the tree in order.
    eraseChild(child);
    child.parent_ = nullptr;
    if (child.running_) child.onExit();
    if (cleanup) child.stopActionsOfTree();
    child.release();
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(*this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) removeChild(*children_.back(), cleanup);
}

void Node::setZOrder(int z) {
    if (parent_) {
        // `eraseChild` searches by the old z-order, so `zOrder_` must not change before it.
        parent_->eraseChild(*this);
        parent_->insertChild(*this, z);
    }
    zOrder_ = z;
}

size_t Node::indexOfFirstAfter(Order order) const {
    return std::ranges::upper_bound(children_, order, {}, &Node::order) - children_.begin();
}

void Node::insertChild(Node& child, int z) {
    child.zOrder_ = z;
    child.arrival_ = ++arrivals;
    children_.insert(children_.begin() + indexOfFirstAfter(child.order()), &child);
}

void Node::eraseChild(const Node& child) {
    // With orders (0,1), (0,4) and (2,3), erasing (0,4) finds index 2 as the first after it and
    // removes index 1.
    children_.erase(children_.begin() + indexOfFirstAfter(child.order()) - 1);
}

void Node::setScale(float scale) {
    // Y goes first, so that `onScaleXChanged` sees both new scales.
    setScaleY(scale);
    setScaleX(scale);
}

void Node::setScaleX(float scale) {
    if (std::exchange(scaleX_, scale) != scale) onScaleXChanged();
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

Transform Node::nodeToParent() const {
    Transform transform{{scaleX_, 0}, {0, scaleY_}};
    if (rotationX_ != 0 || rotationY_ != 0) {
        const auto turned = [](float degrees) {
            return Point{std::cos(radians(degrees)), std::sin(radians(degrees))};
        };
        const Point x = turned(rotationX_);
        const Point y = rotationY_ == rotationX_ ? x : turned(rotationY_);
        // With both rotations at 90 degrees, `x` and `y` are (0,1): the x axis becomes (0,-1) and
        // the y axis (1,0), a clockwise quarter turn.
        transform.xAxis = Point{y.x, -y.y} * scaleX_;
        transform.yAxis = Point{x.y, x.x} * scaleY_;
    }
    const Point anchor{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    transform.origin = position_ - transform.along(anchor);
    return transform;
}

Transform Node::nodeToWorld() const {
    return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

void Node::runAction(std::unique_ptr<Action> action) {
    actions_.push_back(std::move(action));
    actionRunner().watch(*this);
}

// Works through a copy: an action stopped earlier in the pass is skipped, and one started in it
// waits for the next call.
void Node::stepActions(float dt) {
    // An action may start and stop any other, and itself.
    for (const std::shared_ptr<Action>& action : std::vector(actions_))
        if (std::ranges::count(actions_, action) && action->step(*this, dt))
            std::erase(actions_, action);
}

void Node::stopActionsOfTree() {
    stopAllActions();
    for (Node* child : children_) child->stopActionsOfTree();
}

void Node::onEnter() {
    // Set before the visit, so that `addChild` enters a child added meanwhile; the check below
    // keeps it from entering twice.
    running_ = true;
    forEachChild([](Node& child) {
        if (!child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild([](Node& child) {
        if (!child.transitionFinished_) child.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    running_ = transitionFinished_ = false;
    forEachChild([](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::visit(Renderer& renderer, const Transform& parentToScreen) {
    if (!visible_) return;
    const Transform toScreen = parentToScreen * nodeToParent();
    // The iterator spans both loops, so no `draw` may add, remove or reorder this node's children.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(renderer, toScreen);
    draw(renderer, toScreen);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toScreen);
}

}  // namespace engine
