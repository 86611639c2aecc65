#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that is reference counted. Make one with `make`, and hold it in a `Ref`.
///
/// An object is born with one reference, so its constructor may hand `this` around freely, and one
/// that lives on the stack or in a static is never deleted by a `Ref`.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0) destroy();
    }
    int referenceCount() const { return references_; }

private:
    template <class T>
    friend class WeakRef;

    void destroy() const;
    std::shared_ptr<const bool> aliveFlag() const;

    mutable int references_ = 1;
    mutable std::shared_ptr<bool> alive_;  // made for the first weak reference
};

/// One reference to an object, or none.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Takes a further reference: the object keeps its other owners.
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    void reset() { *this = nullptr; }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    template <class U, class... Arguments>
    friend Ref<U> make(Arguments&&...);

    T* object_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> ref;
    ref.object_ = new T(std::forward<Arguments>(arguments)...);
    return ref;
}

/// Knows an object without keeping it alive.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), alive_(object ? object->aliveFlag() : nullptr) {}

    /// Null from the moment the object's last owner lets go.
    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    Ref<T> lock() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
