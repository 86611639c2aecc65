#include "drive/buttons.h"

#include "engine/director.h"
#include "frw/res/button.h"

namespace drive {
namespace {

void collect(const engine::Node& node, std::vector<ShownButton>& found) {
    // Its own flag: a popup counts itself hidden as soon as one of its elements is, yet it still
    // draws the others.
    if (!node.engine::Node::isVisible()) return;
    if (const auto* button = dynamic_cast<const frw::res::button*>(&node)) {
        const engine::SpriteFrame* frame = button->getDisplayFrame();
        found.push_back({.frame = frame ? frame->getName() : std::string(),
                         .centre = button->rect().centre(),
                         .enabled = button->isEnable()});
    }
    for (const engine::Node* child : node.getChildren()) collect(*child, found);
}

}  // namespace

std::vector<ShownButton> shownButtons() {
    std::vector<ShownButton> found;
    if (const engine::Scene* scene = engine::director().getRunningScene()) collect(*scene, found);
    return found;
}

std::optional<engine::Point> findButton(std::string_view frame) {
    for (const ShownButton& button : shownButtons())
        if (button.enabled && button.frame == frame) return button.centre;
    return std::nullopt;
}

}  // namespace drive
