/*
 * Gathers sprites under one engine batch node and passes updates and alpha on to them. Each sprite
 * carries a link to its batch, which push sets and pop checks before it removes anything.
 */
#include "frw/res/manager_batch.h"

#include "frw/res/manager.h"
#include "frw/res/scroll.h"
#include "frw/res/sprite.h"

namespace frw::res {

managerBatch::managerBatch(std::string_view textureFile)
    : overlaybase(textureFile, OverlayKind::Batch) {
    constexpr size_t kFirstCapacity = 80;
    if (node_->initWithFile(textureFile, kFirstCapacity))
        node_->getTexture()->setSampling(engine::Sampling::Nearest);
}

void managerBatch::push(sprite* member) {
    if (!member) return;
    member->batch_ = this;
    // The batch draws from a single texture, so the sprite gives up its own for it.
    member->setTexture(node_->getTexture());
    node_->addChild(*member);
}

void managerBatch::pop(sprite* member) {
    if (!member || member->getBatch() != this) return;
    member->batch_ = {};
    scroll::pop(member);
    node_->removeChild(*member, /*cleanup=*/false);
}

void managerBatch::pop() {
    if (manager* owner = getManager()) owner->pop(this);
}

void managerBatch::update(float dt) {
    node_->forEachChild([dt](engine::Node& member) { member.update(dt); });
}

void managerBatch::alpha(float value) {
    // The cast relies on the children being sprites, so nothing else may be added through node().
    for (engine::Node* member : node_->getChildren()) static_cast<sprite*>(member)->alpha(value);
}

}  // namespace frw::res
