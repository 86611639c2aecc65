/*
 * Binds a name in the manager to an object's lifetime. A null `receiver_` means nothing is held,
 * which is how moved-from objects release nothing.
 */
#include "frw/message/registration.h"

#include <utility>

#include "frw/message/manager.h"

namespace frw::message {

Registration::Registration(std::string_view name, listener& receiver)
    : name_(name), receiver_(&receiver) {
    manager::getInstance()->registerListener(name_, receiver_);
}

Registration::Registration(Registration&& other) noexcept
    : name_(std::move(other.name_)), receiver_(std::exchange(other.receiver_, nullptr)) {}

Registration& Registration::operator=(Registration&& other) noexcept {
    // When both hold the same name and listener, a reset would free the registration being taken
    // over.
    if (receiver_ != other.receiver_ || name_ != other.name_) reset();
    name_ = std::exchange(other.name_, {});
    receiver_ = std::exchange(other.receiver_, nullptr);
    return *this;
}

void Registration::reset() {
    manager* messages = manager::getInstance();
    const listener* receiver = std::exchange(receiver_, nullptr);
    // The manager may be gone already, or the name may have a new holder.
    if (receiver && messages && messages->findListener(name_) == receiver)
        messages->unRegisterListener(name_);
}

}  // namespace frw::message
