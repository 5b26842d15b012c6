#pragma once

#include "framework/core/LazyValue.h"

#include <memory>

namespace framework {

/// One plain object of `T`, made with its parameterless constructor on the first read of
/// `Instance()` (thread-safe) and kept for the rest of the process.
template <class T> class Singleton {
public:
    static T& Instance() { return *Shared(); }
    /// The instance as a shared owner, for registries that keep what they are handed.
    static std::shared_ptr<T> Shared() {
        return Holder().Get([] { return std::shared_ptr<T>(new T()); });
    }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static LazyValue<std::shared_ptr<T>>& Holder() {
        static auto* holder = new LazyValue<std::shared_ptr<T>>();
        return *holder;
    }
};

} // namespace framework
