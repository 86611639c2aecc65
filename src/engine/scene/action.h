#pragma once

#include <memory>
#include <vector>

#include "engine/base/call_action.h"
#include "engine/render/animation.h"

namespace engine {

class Node;

/// Something that a node does over time: see `Node::runAction`.
class Action {
public:
    virtual ~Action() = default;

    /// Advances by `dt` seconds, and says whether the action is over.
    virtual bool step(Node& node, float dt) = 0;
};

enum class Repeat { Once, Forever };

/// Shows the frames on a sprite, which stays on the last one.
std::unique_ptr<Action> animate(Animation animation, Repeat repeat);
std::unique_ptr<Action> call(CallAction callback);
/// `second` begins in the step in which `first` ends.
std::unique_ptr<Action> sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second);

/// Steps the actions of every running node that has some.
class ActionRunner {
public:
    void watch(Node& node);
    void update(float dt);

private:
    std::vector<WeakRef<Node>> nodes_;
};

ActionRunner& actionRunner();

}  // namespace engine
