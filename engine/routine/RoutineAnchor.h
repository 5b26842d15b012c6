#pragma once

#include <coroutine>
#include <memory>

namespace engine {

/// Lifetime of one top-level coroutine chain. Waits and task continuations keep a weak
/// reference and a handle; they resume the handle only while the anchor lives and is not
/// stopped, so nothing ever resumes a frame that was destroyed.
struct RoutineAnchor {
    /// The outermost frame of the chain.
    std::coroutine_handle<> root;
    /// Routine chains own their frame; a task's frame owns itself.
    bool ownsRoot = true;
    bool stopped = false;
    bool finished = false;
    int running = 0;

    RoutineAnchor() = default;
    RoutineAnchor(const RoutineAnchor&) = delete;
    RoutineAnchor& operator=(const RoutineAnchor&) = delete;
    ~RoutineAnchor() { DestroyFrame(); }

    /// Stops the chain: its frame is destroyed now, or right after the resume in progress.
    void Stop();
    void DestroyFrame();
    bool IsRunning() const { return !stopped && !finished && root; }
};

/// Resumes `handle` on behalf of its chain, then finishes the chain if it completed or was
/// stopped meanwhile.
void ResumeAnchored(const std::weak_ptr<RoutineAnchor>& anchor, std::coroutine_handle<> handle);

} // namespace engine
