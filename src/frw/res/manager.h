#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite_frame.h"
#include "engine/scene/layer.h"
#include "frw/res/overlay.h"
#include "frw/res/owned.h"

namespace frw::core {
class scene;
}

namespace frw::res {

class managerBatch;
class sprite;

class layer : public engine::Layer {};

/// A layer of a scene. It holds the elements and batches pushed into it, draws them by priority,
/// and updates them whenever its owner updates it.
class manager : public overlay<layer> {
public:
    explicit manager(std::string_view name);
    ~manager() override;

    /// Null is ignored, and so is whatever already has a manager.
    virtual void push(overlaybase* member);
    /// It also stops following the scroll.
    virtual void pop(overlaybase* member);
    /// Takes the manager itself out of its scene.
    void pop() override;
    /// Null unless it is in a scene.
    core::scene* getScene() const { return scene_.get(); }

    void update(float dt) override;
    /// The end of every `update`.
    virtual void onUpdate(float /*dt*/) {}

    using overlay::alpha;
    /// Of everything that it holds.
    void alpha(float value) override;

    static void addSpriteDataSheet(std::string_view plist);
    static void removeSpritesFromDataSheet(std::string_view plist);
    /// Null when no sheet has the frame.
    static engine::SpriteFrame* getSpriteFrame(std::string_view name);
    static engine::SpriteFrame* getFrameByName(std::string_view name) {
        return getSpriteFrame(name);
    }

    /// The frame's name is also tried with ".png" behind it. Null when there is neither.
    static Ref<sprite> createSpriteByFrame(std::string_view name, std::string_view frame);
    static Ref<sprite> createSpriteByFrame(std::string_view name);
    virtual Ref<sprite> createSpriteFromDataSheet(std::string_view name);

protected:
    /// Visits the sprites, quads, labels, bars and buttons in drawing order.
    void forEachElement(const std::function<void(element&)>& visit);
    /// Null for a child of any other kind.
    static element* asElement(engine::Node& child);

private:
    friend class core::scene;

    WeakRef<core::scene> scene_;
    std::vector<Ref<managerBatch>> batches_;
};

}  // namespace frw::res
