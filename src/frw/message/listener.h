#pragma once

namespace frw::message {

struct parameters;

/// A receiver of named messages. It must unregister before it goes: see `Registration`.
class listener {
public:
    /// `params` is never null.
    virtual void onMessage(unsigned id, parameters* params) = 0;

protected:
    ~listener() = default;
};

}  // namespace frw::message
