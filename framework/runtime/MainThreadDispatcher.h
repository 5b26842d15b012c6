#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "framework/singleton/SingletonBehaviour.h"

#include <functional>

namespace framework {

/// Hands work from any thread to the main thread. Work queued by then runs at the dispatcher's
/// next per-frame call, in queue order, on the dispatcher's scene object.
///
/// The queue is taken out under its lock and run outside it, so an action may wait for a worker
/// that queues work itself. Work the main thread queues while a drain runs (from an action of that
/// drain) joins it and runs in that same drain; work other threads queue meanwhile runs in the
/// next drain, as it would after waiting for the lock. The dispatcher's object must exist
/// (`Instance()` read once on the main thread) before a worker first queues.
class MainThreadDispatcher : public SingletonBehaviour<MainThreadDispatcher> {
public:
    /// Queues the start of `routine` on the dispatcher's object.
    void Enqueue(engine::Routine routine);
    /// Queues `action` inside a one-step routine: it runs the action, waits a frame and ends, so
    /// a failing action ends only its own routine.
    void Enqueue(std::function<void()> action);
    /// Queues `action` as `Enqueue(action)` does; the task completes with true once it returned,
    /// or faults with what it threw.
    engine::Task<bool> EnqueueAsync(std::function<void()> action);

protected:
    void OnFrame() override;
};

} // namespace framework
