#include "frw/res/manager_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "frw/res/button.h"
#include "frw/res/placement.h"

namespace frw::res {
namespace {

using Channel = callback::manager;

constexpr float kWeakestSwipe = 15;
/// The swipe's release x in design units, divided by this, is the inertia that it starts.
constexpr float kInertiaPerPoint = 10;
/// Of a swipe's speed in points a millisecond.
constexpr float kStepPerSpeed = 100;
/// A frame of coasting moves by a tenth of the step.
constexpr float kStepsPerMove = 10;
enum SwipeDirection { Up = 2, Down = 3 };

}  // namespace

managerScrollView::managerScrollView(std::string_view name, int axis, Point origin)
    : manager(name),
      axis_(axis),
      origin_(origin),
      nextPosition_(origin),
      touches_(*this, {Channel::TouchBegan(), Channel::TouchMove(), Channel::TouchEnd(),
                       Channel::TouchLong(), Channel::TouchSwipeH(), Channel::TouchSwipeV()}) {}

void managerScrollView::push(overlaybase* member) {
    if (!member || member->getManager()) return;
    auto* item = dynamic_cast<element*>(member);
    // A button's labels and icon come along with it, and are no items of their own.
    if (!item || isCarried(member)) return manager::push(member);
    const Size size = item->size();
    float extent = 0;
    if (item->kind() == OverlayKind::Button) {
        extent = isVertical() ? size.height : size.width;
        nextPosition_ += isVertical() ? Point{0, float(lastExtent_)} : Point{float(lastExtent_), 0};
        item->position(nextPosition_.x, nextPosition_.y);
    }
    (isVertical() ? contentSize_.height : contentSize_.width) += extent;
    lastExtent_ = static_cast<int>(extent);
    lastItemSize_ = size;
    items_.push_back(item);
    manager::push(member);
}

void managerScrollView::pop(overlaybase* member) {
    // A button's labels and icon, no items, leave with it; the manager refuses what is not ours.
    std::erase(items_, member);
    manager::pop(member);
}

bool managerScrollView::isCarried(const overlaybase* member) const {
    return std::ranges::any_of(items_, [member](element* item) {
        auto* key = item->kind() == OverlayKind::Button ? static_cast<button*>(item) : nullptr;
        return key && key->carries(member);
    });
}

void managerScrollView::enableButtons(bool on) {
    forEachElement([on](element& member) {
        if (member.kind() != OverlayKind::Button) return;
        auto& key = static_cast<button&>(member);
        on ? key.enable() : key.disable();
    });
}

Point managerScrollView::firstPositionItem() const {
    if (items_.empty()) return {};
    const OverlayKind kind = items_.front()->kind();
    return kind == OverlayKind::TrueTypeLabel || kind == OverlayKind::Emitter
               ? Point{}
               : items_.front()->position();
}

Point managerScrollView::lastPositionItem() const {
    return !items_.empty() && items_.back()->kind() == OverlayKind::Button
               ? items_.back()->position()
               : Point{};
}

void managerScrollView::move(float dx, float dy) {
    const Point first = firstPositionItem();
    const Point last = lastPositionItem();
    if (isVertical()) {
        if (first.y + dy > origin_.y || last.y + dy < origin_.y) dy = 0;
        dx = 0;
    } else {
        if (first.x + dx > origin_.x || last.x + dx < origin_.x) dx = 0;
        dy = 0;
    }
    // Only what was pushed: the labels and icons of buttons follow their buttons.
    for (element* member : std::vector(items_))
        if (member->kind() != OverlayKind::TrueTypeLabel && member->kind() != OverlayKind::Emitter)
            member->position(member->position() + Point{dx, dy});
}

bool managerScrollView::isInBand(Point design) const {
    return isVertical() ? std::abs(design.x - origin_.x) <= lastItemSize_.width / 2
                        : std::abs(design.y - origin_.y) <= lastItemSize_.height / 2;
}

Point managerScrollView::alongAxis(Point delta) const {
    return isVertical() ? Point{0, delta.y} : Point{delta.x, 0};
}

void managerScrollView::onCallback(Channel* channel) {
    const Size design = placement::toDesign({channel->floats[0], channel->floats[1]});
    const Point point{design.width, design.height};
    if (!enabled) return;

    const Ref<managerScrollView> self(this);
    // A drag ends wherever the finger is lifted, or its buttons would stay deaf.
    if (channel == Channel::TouchEnd() && dragging_) {
        dragging_ = false;
        enableButtons(true);
    }
    if (!isInBand(point)) return;

    if (channel == Channel::TouchBegan()) {
        dragging_ = true;
        lastTouch_ = point;
        inertia_ = inertiaStep_ = 0;
    } else if (channel == Channel::TouchMove() && dragging_) {
        startDragging();
        const Point delta = alongAxis(point - lastTouch_);
        lastTouch_ = point;
        offset_ += delta;
        move(delta.x, delta.y);
    } else if (channel == Channel::TouchSwipeV()) {
        const float ratioY = placement::byRatio({0, 1}).y;
        inertia_ = channel->floats[0] / ratioY / kInertiaPerPoint;
        if (inertia_ < kWeakestSwipe) {
            inertia_ = inertiaStep_ = 0;
        } else if (channel->ints[1] == Up || channel->ints[1] == Down) {
            const float strength = kStepPerSpeed * channel->floats[3];
            inertiaStep_ = channel->ints[1] == Up ? -strength : strength;
        }
    }
}

void managerScrollView::startDragging() {
    // A button that the finger came down on would otherwise take the end of the drag for a press.
    forEachElement([](element& member) {
        if (member.kind() == OverlayKind::Button) static_cast<button&>(member).cancelPress();
    });
    enableButtons(false);
}

void managerScrollView::onUpdate(float dt) {
    if (inertia_ <= 0) return;
    inertia_ -= dt * std::abs(inertiaStep_);
    move(0, inertiaStep_ / kStepsPerMove);
}

}  // namespace frw::res
