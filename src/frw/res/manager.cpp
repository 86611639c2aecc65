/*
 * Keeps a layer's members in two ways: elements are themselves child nodes, while a batch is held
 * in batches_ and only its node becomes a child. For that reason update and alpha go over the
 * children first and the batches after them. Push and pop keep the member's link to its manager in
 * step with this, and an owner that already exists is never replaced.
 */
#include "frw/res/manager.h"

#include "frw/core/error.h"
#include "frw/core/scene.h"
#include "frw/res/manager_batch.h"
#include "frw/res/scroll.h"
#include "frw/res/sprite.h"

namespace frw::res {
namespace {

/// Whether a manager shows and updates elements of that kind as its own children.
bool isShown(OverlayKind kind) {
    // Members of the other kinds still get their link to the manager, but no child node and no
    // onPush or onPop.
    return kind != OverlayKind::None && kind != OverlayKind::GlyphFont;
}

}  // namespace

manager::manager(std::string_view name) : overlay(name, OverlayKind::None) {}

manager::~manager() {
    if (getScene())
        logError("virtual frw::res::manager::~manager()",
                 "Rimuovere sprite manager dalla scena!!!");
}

void manager::push(overlaybase* member) {
    if (!member || member->getManager()) return;
    member->manager_ = this;
    if (!isShown(member->kind())) return;
    // The link is already set, so onPush can reach its manager, but the node is not yet a child.
    member->onPush();
    if (member->kind() == OverlayKind::Batch) {
        // The child node does not own its managerBatch, so this reference keeps the batch alive.
        batches_.emplace_back(static_cast<managerBatch*>(member));
        addChild(batches_.back()->node(), member->priority());
    } else {
        addChild(static_cast<element*>(member)->node(), member->priority());
    }
}

void manager::pop(overlaybase* member) {
    if (!member || member->getManager() != this) return;
    // Called while the link still stands, so that onPop can reach the manager it is leaving.
    if (isShown(member->kind())) member->onPop();
    member->manager_ = {};
    if (member->kind() == OverlayKind::Batch) {
        // Erasing may drop the last other reference, and the batch's node is needed after that.
        const Ref<managerBatch> batch(static_cast<managerBatch*>(member));
        std::erase(batches_, batch);
        removeChild(batch->node());
    } else {
        auto* leaving = static_cast<element*>(member);
        scroll::pop(leaving);
        removeChild(leaving->node());
    }
}

void manager::pop() {
    if (core::scene* scene = getScene()) scene->pop(this);
}

void manager::update(float dt) {
    const Ref<manager> self(this);
    animate(dt);
    forEachChild([dt](engine::Node& child) {
        const auto* member = dynamic_cast<element*>(&child);
        // Nodes of batches are no elements and are passed over here; the loop below updates them
        // through their batch.
        if (member && isShown(member->kind())) child.update(dt);
    });
    // Indexed, with the size read again each round, because an update may push or pop a batch and
    // so invalidate iterators. The temporary reference keeps the current batch alive through its
    // own update.
    for (size_t i = 0; i < batches_.size(); ++i) Ref<managerBatch>(batches_[i])->update(dt);
    onUpdate(dt);
}

void manager::alpha(float value) {
    forEachElement([value](element& member) { member.alpha(value); });
    for (const Ref<managerBatch>& batch : batches_) batch->alpha(value);
}

void manager::forEachElement(const std::function<void(element&)>& visit) {
    forEachChild([&](engine::Node& child) {
        if (element* member = asElement(child)) visit(*member);
    });
}

element* manager::asElement(engine::Node& child) {
    auto* member = dynamic_cast<element*>(&child);
    // Emitters are left out, so alpha does not fade them although update still reaches them.
    return member && isShown(member->kind()) && member->kind() != OverlayKind::Emitter ? member
                                                                                       : nullptr;
}

void manager::addSpriteDataSheet(std::string_view plist) {
    engine::spriteFrameCache().addSheet(plist);
}

void manager::removeSpritesFromDataSheet(std::string_view plist) {
    engine::spriteFrameCache().removeSheet(plist);
}

engine::SpriteFrame* manager::getSpriteFrame(std::string_view name) {
    return engine::spriteFrameCache().find(name);
}

Ref<sprite> manager::createSpriteByFrame(std::string_view name, std::string_view frame) {
    engine::SpriteFrame* found = getSpriteFrame(frame);
    // The exact name wins: for "coin" the cache is asked for "coin" and, only if that fails, for
    // "coin.png".
    return sprite::create(name, found ? found : getSpriteFrame(std::string(frame) + ".png"));
}

Ref<sprite> manager::createSpriteByFrame(std::string_view name) {
    return createSpriteByFrame(name, name);
}

Ref<sprite> manager::createSpriteFromDataSheet(std::string_view name) {
    return createSpriteByFrame(name);
}

}  // namespace frw::res
