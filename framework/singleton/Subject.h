#pragma once

#include "framework/core/ConcurrentEvent.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace framework {

namespace detail {

template <class T> struct IsPointerLike : std::is_pointer<T> {};
template <class U> struct IsPointerLike<std::shared_ptr<U>> : std::true_type {};

/// Numbers, flags, enumerations and texts by value; objects behind pointers are equal when both
/// are absent, when they are the same object, or when the held object's equality says so.
template <class T> bool SubjectValuesEqual(const T& held, const T& next) {
    if constexpr (IsPointerLike<T>::value) {
        if (held == next) return true;
        if (!held || !next) return false;
        if constexpr (std::equality_comparable<std::remove_cvref_t<decltype(*held)>>)
            return *held == *next;
        else
            return false;
    } else {
        return held == next;
    }
}

} // namespace detail

/// One observable value. Subscribing calls back at once with `init` true; each later change of
/// the value calls every subscriber, in subscription order, with `init` false. Setting a value
/// equal to the held one calls nobody. Values are a main-thread matter; subscribing is safe from
/// any thread.
template <class T> class Subject {
public:
    using SubscriptionCallback = std::function<void(bool init, const T& value)>;

    explicit Subject(T initialValue) : value_(std::move(initialValue)) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    const T& Value() const { return value_; }
    operator const T&() const { return value_; }

    void SetValue(T newValue) {
        if (detail::SubjectValuesEqual(value_, newValue)) return;
        value_ = newValue;
        e_.Raise(false, newValue);
    }

    /// Adds the callback, then calls it with (true, current value). A missing callback changes
    /// nothing and answers 0.
    SubscriptionToken Subscribe(SubscriptionCallback callback) {
        if (!callback) return 0;
        auto token = e_.Subscribe(callback);
        const T current = value_;
        callback(true, current);
        return token;
    }
    /// Removes the subscription of that token; answers false when it is unknown.
    bool Unsubscribe(SubscriptionToken token) { return e_.Unsubscribe(token); }

private:
    T value_;
    ConcurrentEvent<bool, const T&> e_;
};

} // namespace framework
