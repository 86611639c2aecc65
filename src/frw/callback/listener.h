#pragma once

namespace frw::callback {

class manager;

/// A subscriber of event channels. It must leave them before it goes: see `Subscription`.
class listener {
public:
    virtual ~listener() = default;

    /// Tell events apart by comparing `channel` with the accessors of `manager`.
    virtual void onCallback(manager* channel) = 0;
};

}  // namespace frw::callback
