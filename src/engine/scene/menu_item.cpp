/*
 * Runs the target of a pressed item and draws the image or label that stands for it. These faces
 * are not children, so each draw copies the item's colour and opacity to the face and visits it by
 * hand. The content size follows the normal image or the label, because `answersAt` tests touches
 * against it.
 */
#include "engine/scene/menu_item.h"

namespace engine {
namespace {

Ref<Sprite> spriteOfFile(std::string_view path) {
    const Ref<Sprite> sprite = make<Sprite>();
    return !path.empty() && sprite->initWithFile(path) ? sprite : nullptr;
}

}  // namespace

void MenuItem::activate() {
    // A copy is called, so that the target may replace itself through `setTarget` while it runs.
    if (const auto target = target_; target && enabled_) target(*this);
}

bool MenuItem::answersAt(Point world) const {
    return isVisible() && enabled_ &&
           Rect{{}, getContentSize()}.containsPoint(convertToNodeSpace(world));
}

void MenuItem::drawFace(Node& face, Renderer& renderer, const Transform& toScreen) const {
    // `toScreen` already holds the item's own place, so the face starts at its bottom left corner.
    face.setAnchorPoint({});
    face.setPosition({});
    face.setColor(getColor());
    face.setOpacity(getOpacity());
    face.visit(renderer, toScreen);
}

bool MenuItemImage::initWithFiles(std::string_view normal, std::string_view selected) {
    normal_ = spriteOfFile(normal);
    whileSelected_ = spriteOfFile(selected);
    setContentSize(normal_ ? normal_->getContentSize() : Size{});
    // An empty path counts as success; after a failed one the other image stays in use.
    return (normal_ || normal.empty()) && (whileSelected_ || selected.empty());
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame& frame) {
    normal_ = make<Sprite>();
    normal_->setDisplayFrame(frame);
    setContentSize(normal_->getContentSize());
}

void MenuItemImage::draw(Renderer& renderer, const Transform& toScreen) {
    if (const Ref<Sprite>& face = isSelected() && whileSelected_ ? whileSelected_ : normal_)
        drawFace(*face, renderer, toScreen);
}

void MenuItemLabel::setString(std::string_view text) {
    if (!label_) return;
    label_->setString(text);
    setContentSize(node_->getContentSize());
}

void MenuItemLabel::draw(Renderer& renderer, const Transform& toScreen) {
    if (node_) drawFace(*node_, renderer, toScreen);
}

}  // namespace engine
