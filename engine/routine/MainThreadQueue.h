#pragma once

#include <functional>

namespace engine {

/// Work posted from any thread, run on the main thread at the next routine phase of a frame.
class MainThreadQueue {
public:
    /// Thread-safe.
    static void Post(std::function<void()> action);
    /// Runs what was posted so far; actions run outside the lock, and actions they post wait for
    /// the next call.
    static void Drain();
    static void Clear();

    /// Marks the calling thread as the main thread (the engine does it when it starts).
    static void BindMainThread();
    static bool IsMainThread();
};

} // namespace engine
