#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Thrown when code reaches through a reference that was never set. The engine catches it
/// around every callback, routine and delayed call and logs it as an exception entry.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);

/// A shared reference to an engine object (scene object or component).
///
/// It tests as null when empty or when its object was destroyed, as game code expects of a
/// missing object; reaching through a destroyed object still works and each engine call on
/// it writes one error line and does nothing. Reaching through an empty reference throws
/// `NullReferenceError`.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> object) : ptr_(std::move(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Shared()) {}

    /// False when empty or destroyed.
    explicit operator bool() const { return ptr_ && !ptr_->IsDestroyed(); }
    bool IsAlive() const { return static_cast<bool>(*this); }

    T* operator->() const {
        if (!ptr_) ThrowNullReference(typeid(T));
        return ptr_.get();
    }
    T& operator*() const { return *operator->(); }

    /// The raw object, null when empty; may be destroyed.
    T* Get() const { return ptr_.get(); }
    const std::shared_ptr<T>& Shared() const { return ptr_; }
    void Reset() { ptr_.reset(); }

    /// Checked down-cast; empty when the object is not a U.
    template <class U> Ref<U> As() const { return Ref<U>(std::dynamic_pointer_cast<U>(ptr_)); }

    /// Identity comparison. Comparing with nullptr answers whether the reference tests as null.
    template <class U> bool operator==(const Ref<U>& other) const {
        return ptr_.get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return !static_cast<bool>(*this); }

private:
    std::shared_ptr<T> ptr_;
};

template <class T> struct RefHash {
    std::size_t operator()(const Ref<T>& ref) const { return std::hash<T*>{}(ref.Get()); }
};

} // namespace engine
