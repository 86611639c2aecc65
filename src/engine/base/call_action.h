#pragma once

#include <functional>

#include "engine/base/object.h"

namespace engine {

/// A call to be made later, or none. It is a plain value: dropping it cancels the call.
///
/// A call on a target does not keep the target alive, is skipped once the target has gone, and
/// holds the target while it runs, so the target may lose its last owner inside it.
class CallAction {
public:
    CallAction() = default;
    CallAction(std::nullptr_t) {}
    explicit CallAction(std::function<void()> call) : call_(std::move(call)) {}
    CallAction(Object& target, std::function<void()> call);

    template <std::derived_from<Object> Target, class Base>
    CallAction(Target& target, void (Base::*member)())
        : CallAction(target, [&target, member] { (target.*member)(); }) {}

    explicit operator bool() const { return static_cast<bool>(call_); }

    /// Makes the call, if there is one. The call may replace or destroy this object.
    void execute() const;
    /// Empties this object first, so that the call may put a new one in its place.
    void executeOnce() { std::exchange(*this, nullptr).execute(); }

private:
    std::function<void()> call_;
};

}  // namespace engine
