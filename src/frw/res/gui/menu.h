#pragma once

#include "engine/scene/menu.h"
#include "frw/res/gui/item.h"
#include "frw/res/owned.h"

namespace frw::core {
class scene;
}

namespace frw::res::gui {

class image;

/// Controls that take their touches from the engine instead of from the channels. A menu follows
/// one finger, so controls that are held together each need their own.
class menu : public engine::Menu, public item {
public:
    explicit menu(std::string_view name);
    ~menu() override;

    /// Null is ignored.
    virtual void push(item* member);
    virtual void pop(item* member);
    /// Takes the menu itself out of its scene.
    void pop() override;

    /// The scene says that it has taken the menu in at that depth, or with null let it go.
    virtual void manager(core::scene* scene, int z);
    core::scene* manager() const { return scene_.get(); }

    /// Whether the menu keeps the touches that it claims from everybody else. It starts off.
    void multitouch(bool swallows);
    void onEnter() override;
    void update(float dt) override;

    static void addSpriteDataSheet(std::string_view plist);
    static engine::SpriteFrame* getSpriteFrame(std::string_view name);
    /// Null when no sheet has the frame.
    static Ref<image> createImageFromDataSheet(std::string_view frameName);

private:
    Point toNode(Point design) const override;

    WeakRef<core::scene> scene_;
};

}  // namespace frw::res::gui
