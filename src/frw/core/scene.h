#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "frw/res/manager.h"

namespace frw::res::gui {
class menu;
}

namespace frw::core {

/// The base of every scene. It holds layers and menus, and updates none of them by itself: that is
/// for its `update`.
class scene : public engine::Scene {
public:
    explicit scene(std::string_view name = {}) : name_(name) {}

    const std::string& name() const { return name_; }
    /// What the request for this scene brought along; null for the first scene.
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

    /// Null is ignored. What is popped keeps its actions, and may be pushed again.
    virtual void push(res::manager* layer, int z = 0);
    virtual void push(res::gui::menu* menu, int z = 0);
    void push(engine::Node* node, int z = 0);
    virtual void pop(res::manager* layer);
    virtual void pop(res::gui::menu* menu);
    void pop(engine::Node* node);

    /// Limits the frame time, then runs `BeforeUpdate`, `update` and `AfterUpdate`.
    void _update(float dt);

    void tick(float dt) final { _update(dt); }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override { transitionStart(); }
    void onExit() override;

protected:
    /// The transition that brings the scene starts, and ends.
    virtual void initialize() {}
    virtual void transitionFinish() {}
    /// The transition that takes it away starts, and ends.
    virtual void transitionStart() {}
    virtual void finalize() {}

private:
    void showBlackBands();

    std::string name_;
    void* userData_ = nullptr;
    bool initialized_ = false;
    Owned<res::manager> blackBands_;
};

}  // namespace frw::core
