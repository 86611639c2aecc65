#pragma once

#include <vector>

#include "frw/callback/subscription.h"
#include "frw/res/manager.h"

namespace frw::res {

/// A layer whose buttons stand in a row or a column that a finger drags along, and that a
/// vertical swipe sets coasting. Touches count only within the band of its items.
class managerScrollView : public manager, public callback::listener {
public:
    enum TypeMove { Horizontal = 0, Vertical = 1 };

    managerScrollView(std::string_view name, int axis, Point origin);
    static Ref<managerScrollView> create(std::string_view name, int axis, Point origin) {
        return make<managerScrollView>(name, axis, origin);
    }

    /// A button goes after the one before it, the first at the origin.
    void push(overlaybase* member) override;
    void pop(overlaybase* member) override;
    using manager::pop;

    void enableButtons(bool on);
    /// The first item may not go past the origin, and the last may not come short of it.
    void move(float dx, float dy);
    Point firstPositionItem() const;
    /// (0, 0) unless the last item is a button.
    Point lastPositionItem() const;
    /// The sum of the items' extents along the axis.
    Size contentSize() const { return contentSize_; }
    bool isDragging() const { return dragging_; }

    bool enabled = true;

    void onCallback(callback::manager* channel) override;
    void onUpdate(float dt) override;

private:
    bool isVertical() const { return axis_ == Vertical; }
    bool isInBand(Point design) const;
    /// A label or an icon of one of its buttons.
    bool isCarried(const overlaybase* member) const;
    /// Along the axis only.
    Point alongAxis(Point delta) const;
    void startDragging();

    int axis_;
    Point origin_;
    bool dragging_ = false;
    Point lastTouch_;
    Point offset_;
    Size contentSize_;
    int lastExtent_ = 0;
    Point nextPosition_;
    Size lastItemSize_;
    std::vector<element*> items_;
    float inertia_ = 0;
    float inertiaStep_ = 0;
    callback::Subscription touches_;
};

}  // namespace frw::res
