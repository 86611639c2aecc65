/*
 * Maps names to listeners and queues messages for them. Sending looks the name up at once and
 * stores the listener's pointer, so delivery needs no names. Because of those raw pointers,
 * freeing a listener's last name must also purge the queue.
 */
#include "frw/message/manager.h"

#include <algorithm>
#include <memory>

namespace frw::message {
namespace {

std::unique_ptr<manager> instance;

}  // namespace

void manager::initialize() {
    // A second call replaces the manager, dropping its names and messages.
    instance = std::make_unique<manager>();
}

manager* manager::getInstance() {
    return instance.get();
}

void manager::finalize() {
    instance.reset();
}

void manager::registerListener(std::string_view name, listener* receiver) {
    if (receiver) listeners_.emplace(name, receiver);
}

void manager::unRegisterListener(const listener* receiver) {
    // With several names, the first in sorted order is freed.
    const auto found = std::ranges::find(listeners_, receiver, &Names::value_type::second);
    if (found != listeners_.end()) listeners_.erase(found);
    dropMessagesIfGone(receiver);
}

void manager::unRegisterListener(std::string_view name) {
    const auto found = listeners_.find(name);
    if (found == listeners_.end()) return;
    // Read before the erase, which invalidates `found`.
    const listener* receiver = found->second;
    listeners_.erase(found);
    dropMessagesIfGone(receiver);
}

listener* manager::findListener(std::string_view name) const {
    const auto found = listeners_.find(name);
    return found == listeners_.end() ? nullptr : found->second;
}

void manager::sendMessage(std::string_view name, unsigned id, const parameters* params) {
    if (listener* receiver = findListener(name))
        queue_.push_back({receiver, params ? *params : parameters(), id});
}

void manager::onUpdate(float /*dt*/) {
    while (!queue_.empty()) {
        // Moved out and popped before the call, because the receiver may send more or call
        // `clear`; the parameters stay valid in this local copy.
        tosend message = std::move(queue_.front());
        queue_.pop_front();
        message.receiver->onMessage(message.id, &message.params);
    }
}

void manager::clear() {
    queue_.clear();
    listeners_.clear();
}

void manager::dropMessagesIfGone(const listener* receiver) {
    // Its messages would otherwise reach a listener that may be gone by the next delivery.
    if (std::ranges::find(listeners_, receiver, &Names::value_type::second) != listeners_.end())
        return;
    std::erase_if(queue_, [=](const tosend& message) { return message.receiver == receiver; });
}

}  // namespace frw::message
