#pragma once

#include "engine/object/Component.h"

#include <functional>
#include <memory>
#include <utility>

namespace game {

/// A handler that runs `body(owner, arguments...)` while `owner` lives and does nothing once it
/// is destroyed or freed. It holds the owner weakly, so a component may keep such handlers in its
/// own lists (or hand them to its buttons, longer-lived timers and events) without keeping itself
/// allocated.
template <class T, class Body> auto WeakHandler(T& owner, Body body) {
    std::weak_ptr<T> weak = owner.template Self<T>().Shared();
    return [weak, body = std::move(body)](auto&&... arguments) {
        auto strong = weak.lock();
        if (strong && !strong->IsDestroyed())
            body(*strong, std::forward<decltype(arguments)>(arguments)...);
    };
}

/// `WeakHandler` as an action without arguments.
template <class T, class Body> std::function<void()> WeakAction(T& owner, Body body) {
    return WeakHandler(owner, std::move(body));
}

/// `WeakAction` calling a member function without arguments.
template <class T, class Base> std::function<void()> WeakAction(T& owner, void (Base::*method)()) {
    return WeakAction(owner, [method](T& self) { (self.*method)(); });
}

} // namespace game
