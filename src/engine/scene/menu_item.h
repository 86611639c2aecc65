#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace engine {

/// Something to press in a `Menu`, anchored at its centre. It is touched within its content size.
class MenuItem : public Node {
public:
    MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    /// Whether a touch at that point, in world space, would press it: it is shown, enabled and
    /// there.
    bool answersAt(Point world) const;
    void setTarget(std::function<void(MenuItem& sender)> target) { target_ = std::move(target); }

    /// A touch has begun on the item, or moved onto it.
    virtual void selected() { selected_ = true; }
    /// That touch has ended, was cancelled or moved off.
    virtual void unselected() { selected_ = false; }
    /// The touch ended on the item: calls the target.
    void activate();

protected:
    /// Draws a node that is not a child over the item's content, in the item's colour and opacity.
    void drawFace(Node& face, Renderer& renderer, const Transform& toScreen) const;

private:
    bool enabled_ = true;
    bool selected_ = false;
    std::function<void(MenuItem&)> target_;
};

/// Shows its normal image, or its selected image, if it has one, while it is selected.
class MenuItemImage : public MenuItem {
public:
    /// An empty path means no image. False when an image is missing or damaged.
    bool initWithFiles(std::string_view normal, std::string_view selected = {});
    void setNormalSpriteFrame(SpriteFrame& frame);
    Sprite* getNormalImage() const { return normal_.get(); }

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    Ref<Sprite> normal_;
    Ref<Sprite> whileSelected_;
};

/// Shows a label of either kind.
class MenuItemLabel : public MenuItem {
public:
    template <class LabelNode>
    void setLabel(const Ref<LabelNode>& label) {
        node_ = label;
        label_ = label.get();
        setContentSize(node_->getContentSize());
    }
    void setString(std::string_view text);

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    Ref<Node> node_;
    Label* label_ = nullptr;
};

}  // namespace engine
