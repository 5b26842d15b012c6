#pragma once

#include <atomic>
#include <functional>

namespace framework {

/// Process-wide framework state (singletons, registries, static events) lives until the process
/// ends. Tests that need several lives of it in one process reset it between engines: each holder
/// registers how to forget its state the first time it is used.
class StaticState {
public:
    StaticState() = delete;

    /// Adds a reset; thread-safe. Resets run in registration order.
    static void Register(std::function<void()> reset);
    /// A leaked flag that starts false and goes back to false on every reset.
    static std::atomic<bool>& NewFlag();
    /// Forgets every registered state (tests only; never while an engine runs framework objects).
    static void ResetForTests();
};

} // namespace framework
