/*
 * Scrolls backgrounds by moving two copies of a frame together. The first copy's design position
 * is the state that counts; the second is placed from it anew at each update, on the side that the
 * sign of the speed gives. When a vertical layer's first copy has left the screen, the two swap
 * roles. The owner has to call update with the time passed, or nothing moves.
 */
#include "frw/res/parallax.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "frw/dsp/screen.h"
#include "frw/res/manager.h"
#include "frw/res/placement.h"

namespace frw::res {
namespace {

constexpr Size kScreen = dsp::screen::kDesignSize;
constexpr Point kCentre = placement::kDesignCentre;

/// Reports a broken promise of the caller's, and goes on.
void check(bool kept, int line) {
    if (!kept)
        engine::messageBox(fmt::format("{} function:{} line:{}", __FILE__, "parallaxnode", line),
                           "Assert error");
}

}  // namespace

parallaxnode::parallaxnode(manager& owner, std::string_view frameName, int priority, float speedX,
                           float speedY)
    : speed_{speedX, speedY},
      first_(owner.createSpriteFromDataSheet(frameName)),
      second_(owner.createSpriteFromDataSheet(frameName)),
      position_(kCentre) {
    // These only report. The constructor carries on without a sprite, which is why the other
    // methods test the pointers.
    check((speedX == 0) != (speedY == 0), __LINE__);
    check(static_cast<bool>(first_), __LINE__);
    check(static_cast<bool>(second_), __LINE__);
    for (sprite* copy : {first_.get(), second_.get()})
        if (copy) {
            copy->priority(priority);
            copy->push(&owner);
        }
    if (first_) first_->position(position_);
    if (second_) second_->position(position_ + behind());
}

Point parallaxnode::behind() const {
    // The second copy trails the motion: at a positive y speed it starts at 240 - 480 = -240,
    // above the first. If both speeds are set, x decides.
    if (speed_.x != 0) return {speed_.x < 0 ? kScreen.width : -kScreen.width, 0};
    if (speed_.y != 0) return {0, speed_.y < 0 ? kScreen.height : -kScreen.height};
    return {};
}

void parallaxnode::alpha(float value) {
    for (sprite* copy : {first_.get(), second_.get()})
        if (copy) copy->alpha(value);
}

void parallaxnode::update(float dt) {
    if (!first_ || !second_) return;
    position_ += speed_ * dt;
    first_->position(position_);
    second_->position(position_ + behind());
    if (speed_.x != 0) return;

    // The copy that has left the screen goes round to the far side of the other.
    const float y = position_.y;
    // At 240 + 480 = 720 the first copy is a full screen below its start, and the second has
    // reached the centre.
    constexpr float kGone = kCentre.y + kScreen.height;
    if (speed_.y > 0 && y > kGone) {
        first_->position(second_->position() + Point{0, -kScreen.height - (y - kGone)});
    } else if (speed_.y < 0 && y < kCentre.y - kScreen.height) {
        first_->position(second_->position() + Point{0, y - kCentre.y + 2 * kScreen.height});
    } else {
        return;
    }
    // The second copy takes over as first: with y at 725 it stands at 245, and the count goes on
    // from there.
    std::swap(first_, second_);
    position_ = first_->position();
}

parallax::parallax(manager& owner, std::string_view /*name*/) : manager_(owner) {}

parallaxnode* parallax::insert(const std::string& name, std::string_view frameName, int priority,
                               float speedX, float speedY) {
    auto& layer = layers_[name];
    // A new name gets an empty slot from the lookup. Each layer has its own allocation, so the
    // pointer handed out survives later inserts.
    if (!layer)
        layer = std::make_unique<parallaxnode>(manager_, frameName, priority, speedX, speedY);
    return layer.get();
}

parallaxnode* parallax::find(const std::string& name) const {
    const auto found = layers_.find(name);
    return found == layers_.end() ? nullptr : found->second.get();
}

void parallax::speed(float x, float y) {
    for (auto& [name, layer] : layers_) layer->speed(x, y);
}

void parallax::alpha(float value) {
    for (auto& [name, layer] : layers_) layer->alpha(value);
}

void parallax::update(float dt) {
    // Time that passes while paused is dropped, so the layers resume where they stood.
    if (paused_) return;
    for (auto& [name, layer] : layers_) layer->update(dt);
}

}  // namespace frw::res
