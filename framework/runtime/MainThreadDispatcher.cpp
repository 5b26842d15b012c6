#include "framework/runtime/MainThreadDispatcher.h"

#include "engine/routine/Waits.h"

#include <deque>
#include <mutex>

namespace framework {

namespace {

using QueuedAction = std::function<void(MainThreadDispatcher&)>;

struct Queue {
    std::mutex mutex;
    std::deque<QueuedAction> actions;
};

Queue& TheQueue() {
    static auto* queue = [] {
        auto* made = new Queue();
        StaticState::Register([made] {
            std::deque<QueuedAction> dropped;
            std::lock_guard lock(made->mutex);
            dropped.swap(made->actions);
        });
        return made;
    }();
    return *queue;
}

/// The batch of the drain that runs on this thread, while one runs: the main thread's enqueues
/// made during a drain join it, so they run in that same drain.
thread_local std::deque<QueuedAction>* t_drain = nullptr;

engine::Routine RunOnce(std::function<void()> action) {
    action();
    co_await engine::NextFrame();
}

} // namespace

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    auto shared = std::make_shared<engine::Routine>(std::move(routine));
    QueuedAction start = [shared](MainThreadDispatcher& dispatcher) {
        dispatcher.StartRoutine(std::move(*shared));
    };
    if (t_drain) {
        t_drain->push_back(std::move(start));
        return;
    }
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(start));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Enqueue(RunOnce(std::move(action)));
}

engine::Task<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    engine::TaskSource<bool> source;
    Enqueue([action = std::move(action), source]() mutable {
        try {
            action();
        } catch (...) {
            source.TrySetException(std::current_exception());
            return;
        }
        source.SetResult(true);
    });
    return source.GetTask();
}

void MainThreadDispatcher::OnFrame() {
    std::deque<QueuedAction> batch;
    {
        auto& queue = TheQueue();
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.actions);
    }
    // Run outside the lock, so an action may wait for a worker that queues; what the worker
    // queues meanwhile waits in the shared queue for the next drain.
    struct DrainScope {
        std::deque<QueuedAction>* previous;
        explicit DrainScope(std::deque<QueuedAction>* batch) : previous(t_drain) {
            t_drain = batch;
        }
        ~DrainScope() { t_drain = previous; }
    } scope(&batch);
    while (!batch.empty()) {
        auto action = std::move(batch.front());
        batch.pop_front();
        action(*this);
    }
}

} // namespace framework
