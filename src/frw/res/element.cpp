#include "frw/res/element.h"

#include "engine/director.h"
#include "frw/res/manager.h"
#include "frw/res/placement.h"
#include "frw/res/scroll.h"

namespace frw::res {

element::element(engine::Node& node, std::string_view name, OverlayKind kind)
    : overlaybase(name, kind), node_(node) {
    node_.setZOrder(priority());
}

element::~element() {
    scroll::pop(this);
}

void element::push(manager* owner) {
    const Ref<engine::Node> self(&node_);
    if (getManager()) pop();
    if (owner) owner->push(this);
}

void element::pop() {
    if (manager* owner = getManager()) owner->pop(this);
}

void element::priority(int z) {
    overlaybase::priority(z);
    node_.setZOrder(z);
}

void element::place(Point design, Point screen) {
    designPosition_ = design;
    screenPosition_ = screen;
    node_.setPosition(engine::director().convertToGL(screen));
}

void element::positionHom(Point fractions) {
    homogeneousPosition_ = fractions;
    const Size whole = placement::toDesign(placement::screenPixels());
    position(whole.width * fractions.x, whole.height * fractions.y);
}

void element::scale(float factor) {
    scale_ = factor;
    node_.setScale(factor);
}

void element::rotation(Point degrees) {
    node_.setRotationX(degrees.x);
    node_.setRotationY(degrees.y);
}

Rect element::rect() const {
    return Rect::around(engine::director().convertToUI(node_.getNodePosition()),
                        node_.getContentSize() * (scale_ * rectFactor_));
}

void element::pathAlpha(Keys<float> keys, float time, bool loop, CallAction end, float delay) {
    if (keys.size() == 0) return;
    animator().alphaPath.start(std::move(end), delay, keys, time, loop);
    showAlpha(*keys.begin());
}

void element::pathScale(Keys<float> keys, float time, bool loop, CallAction end, float delay) {
    if (keys.size() == 0) return;
    animator().scalePath.start(std::move(end), delay, keys, time, loop);
    scale(*keys.begin());
}

void element::pathColor(Keys<RgbaF> keys, float time, bool loop, CallAction end, float delay) {
    if (keys.size() > 0) animator().colourPath.start(std::move(end), delay, keys, time, loop);
}

void element::pathPosition(Keys<Point> keys, float time, bool loop, CallAction end, float delay) {
    if (keys.size() == 0) return;
    animator().positionPath.start(std::move(end), delay, keys, time, loop);
    position(*keys.begin());
}

void element::tweenPosition(Point from, Point to, float time, bool loop, CallAction end, bool bySin,
                            float delay) {
    animator().positionTween.start(std::move(end), delay, from, to, time, loop, bySin);
    position(from);
}

void element::pathScalePulse(float time, bool loop) {
    if (!isPathScale()) animator().pulse.start({scale_, 1.1f * scale_, scale_}, time, loop);
}

void element::stopAllPaths() {
    if (animator_) animator_->stop();
}

Animator& element::animator() {
    if (!animator_) animator_ = std::make_unique<Animator>();
    return *animator_;
}

void element::updatetweens(float dt) {
    const Ref<engine::Node> self(&node_);  // an end callback may let go of the element
    if (animator_) animator_->updateTweens(*this, dt);
}

void element::updatepaths(float dt) {
    const Ref<engine::Node> self(&node_);
    if (animator_) animator_->updatePaths(*this, dt);
}

void element::stepAnimator(float dt) {
    const Ref<engine::Node> self(&node_);
    animator_->updatePulse(*this, dt);
    animator_->updateTweens(*this, dt);
    animator_->updatePaths(*this, dt);
}

void element::showAlpha(float value) {
    node_.setOpacity(lowByte(value * alphaFactor * 255));
}

void element::showColour(RgbaF colour) {
    node_.setColor({lowByte(colour.r * 255), lowByte(colour.g * 255), lowByte(colour.b * 255)});
}

}  // namespace frw::res
