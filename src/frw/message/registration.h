#pragma once

#include <string>
#include <string_view>

#include "frw/message/listener.h"

namespace frw::message {

/// Keeps a listener under a name until it is destroyed, assigned to or reset. It never takes the
/// name from another listener, who may hold it since a scene switch freed it.
class Registration {
public:
    Registration() = default;
    Registration(std::string_view name, listener& receiver);
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    ~Registration() { reset(); }

    void reset();

private:
    std::string name_;
    listener* receiver_ = nullptr;
};

}  // namespace frw::message
