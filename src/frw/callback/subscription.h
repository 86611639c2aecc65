#pragma once

#include <initializer_list>
#include <vector>

#include "frw/callback/manager.h"

namespace frw::callback {

/// Keeps a listener on some channels until it is destroyed, assigned to or reset:
///
///     touches_ = {*this, {manager::TouchBegan(), manager::TouchEnd()}};
class Subscription {
public:
    Subscription() = default;
    Subscription(listener& subscriber, std::initializer_list<manager*> channels);
    Subscription(Subscription&& other) noexcept;
    /// The listener stays on the channels that both name.
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();

private:
    listener* subscriber_ = nullptr;
    std::vector<manager*> channels_;
};

}  // namespace frw::callback
