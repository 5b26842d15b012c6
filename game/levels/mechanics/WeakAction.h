#pragma once

#include "engine/object/Component.h"

#include <functional>
#include <memory>
#include <utility>

namespace game {

/// An action that runs `body(owner)` while `owner` lives and does nothing once it is destroyed
/// or freed. It holds the owner weakly, so a component may keep such actions in its own lists
/// (or hand them to longer-lived timers and events) without keeping itself allocated.
template <class T, class Body> std::function<void()> WeakAction(T& owner, Body body) {
    std::weak_ptr<T> weak = owner.template Self<T>().Shared();
    return [weak, body = std::move(body)] {
        auto strong = weak.lock();
        if (strong && !strong->IsDestroyed()) body(*strong);
    };
}

/// `WeakAction` calling a member function without arguments.
template <class T, class Base> std::function<void()> WeakAction(T& owner, void (Base::*method)()) {
    return WeakAction(owner, [method](T& self) { (self.*method)(); });
}

} // namespace game
