#pragma once

#include "framework/core/StaticState.h"

#include <mutex>
#include <optional>
#include <utility>

namespace framework {

/// A value made once by a factory on first read and then kept: the lazy holder behind every
/// `Instance`. Safe to read from any thread; the factory runs once, under the holder's lock
/// (recursive, so a factory that reads its own holder does not dead-lock). Holders are meant to be
/// leaked statics, registered with `StaticState` for test resets.
template <class Value> class LazyValue {
public:
    template <class Factory> const Value& Get(Factory&& factory) {
        std::lock_guard lock(mutex_);
        if (!registered_) {
            registered_ = true;
            StaticState::Register([this] { Reset(); });
        }
        if (!value_) value_.emplace(std::forward<Factory>(factory)());
        return *value_;
    }

    void Reset() {
        std::optional<Value> dropped;
        {
            std::lock_guard lock(mutex_);
            dropped.swap(value_);
        }
    }

private:
    std::recursive_mutex mutex_;
    std::optional<Value> value_;
    bool registered_ = false;
};

} // namespace framework
