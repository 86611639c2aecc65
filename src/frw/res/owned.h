#pragma once

#include <utility>

#include "frw/core/types.h"

/// The owner's reference to an element, a batch or a layer. When the owner lets go, the thing is
/// also popped from whatever shows it.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    template <class U>
    Owned(Ref<U> ref) : ref_(std::move(ref)) {}
    Owned(Owned&&) noexcept = default;
    ~Owned() {
        if (ref_) ref_->pop();
    }

    Owned& operator=(Owned other) noexcept {
        std::swap(ref_, other.ref_);
        return *this;
    }
    void reset() { *this = nullptr; }

    T* get() const { return ref_.get(); }
    T* operator->() const { return ref_.get(); }
    T& operator*() const { return *ref_; }
    explicit operator bool() const { return static_cast<bool>(ref_); }

private:
    Ref<T> ref_;
};
