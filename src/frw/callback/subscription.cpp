/*
 * Ties a listener's places on a list of channels to the life of an object: construction adds them,
 * reset() removes them, and a move empties the source so that its destructor removes nothing.
 */
#include "frw/callback/subscription.h"

#include <algorithm>
#include <utility>

namespace frw::callback {

Subscription::Subscription(listener& subscriber, std::initializer_list<manager*> channels)
    : subscriber_(&subscriber), channels_(channels) {
    for (manager* channel : channels_) *channel += subscriber_;
}

Subscription::Subscription(Subscription&& other) noexcept
    : subscriber_(other.subscriber_), channels_(std::exchange(other.channels_, {})) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    std::vector<manager*> taken = std::exchange(other.channels_, {});
    // Holding A and B and taking B and C, only A is left for reset() to remove.
    if (subscriber_ == other.subscriber_)
        for (manager* channel : taken) std::erase(channels_, channel);
    reset();
    subscriber_ = other.subscriber_;
    channels_ = std::move(taken);
    return *this;
}

void Subscription::reset() {
    for (manager* channel : std::exchange(channels_, {})) *channel -= subscriber_;
}

}  // namespace frw::callback
