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

engine::Routine RunOnce(std::function<void()> action) {
    action();
    co_await engine::NextFrame();
}

} // namespace

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    auto shared = std::make_shared<engine::Routine>(std::move(routine));
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.actions.emplace_back([shared](MainThreadDispatcher& dispatcher) {
        dispatcher.StartRoutine(std::move(*shared));
    });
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
    for (auto& action : batch) action(*this);
}

} // namespace framework
