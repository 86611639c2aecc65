/*
 * Delivers an event to the listeners of one channel in the order of their tickets. Tickets only
 * grow and removal keeps the order, so the list stays sorted for the search in `run`.
 */
#include "frw/callback/manager.h"

#include <algorithm>

namespace frw::callback {

void manager::run(float argument) {
    value = argument;
    const uint64_t latecomers = nextTicket_;
    for (uint64_t ticket = 0;; ++ticket) {
        // Searched afresh because a call may change the list: if the listener with ticket 0
        // removes the one with 1, the search for 1 finds 2.
        const auto next = std::ranges::lower_bound(listeners_, ticket, {}, &Entry::ticket);
        if (next == listeners_.end() || next->ticket >= latecomers) break;
        ticket = next->ticket;
        next->subscriber->onCallback(this);
    }
    clearParameters();
}

void manager::operator+=(listener* subscriber) {
    if (subscriber && !hasListener(subscriber)) listeners_.push_back({subscriber, nextTicket_++});
}

void manager::operator-=(listener* subscriber) {
    std::erase_if(listeners_, [=](const Entry& entry) { return entry.subscriber == subscriber; });
}

bool manager::hasListener(const listener* subscriber) const {
    return std::ranges::find(listeners_, subscriber, &Entry::subscriber) != listeners_.end();
}

void manager::clearParameters() {
    ints = {};
    floats = {};
    pointers = {};
    strings.clear();
    data.clear();
}

}  // namespace frw::callback
