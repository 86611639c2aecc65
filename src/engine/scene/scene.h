#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The root of what is on the screen: see `Director`.
class Scene : public Node {
public:
    /// Called once a frame between the scene's enter and its exit, after the scheduler's calls.
    virtual void tick(float dt) { update(dt); }
};

}  // namespace engine
