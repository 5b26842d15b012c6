#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace framework {

/// What every lazy holder shares, compiled once: its lock and the one registration of its reset
/// with `StaticState`.
class LazyValueBase {
public:
    LazyValueBase(const LazyValueBase&) = delete;
    LazyValueBase& operator=(const LazyValueBase&) = delete;

protected:
    LazyValueBase() = default;
    ~LazyValueBase() = default;

    /// Registers `reset` for this holder the first time; the caller holds `mutex_`.
    void RegisterResetOnce(void (*reset)(LazyValueBase&));

    std::recursive_mutex mutex_;

private:
    bool registered_ = false;
};

/// A value made once by a factory on first read and then kept: the lazy holder behind every
/// `Instance`. Safe to read from any thread; the factory runs once, under the holder's lock
/// (recursive, so a factory that reads its own holder does not dead-lock). Holders are meant to be
/// leaked statics, registered with `StaticState` for test resets.
template <class Value> class LazyValue : public LazyValueBase {
public:
    LazyValue() = default;

    template <class Factory> const Value& Get(Factory&& factory) {
        std::lock_guard lock(mutex_);
        RegisterResetOnce(&ResetHolder);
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
    static void ResetHolder(LazyValueBase& holder) { static_cast<LazyValue&>(holder).Reset(); }

    std::optional<Value> value_;
};

} // namespace framework
