#pragma once

#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/RoutineAnchor.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Thrown when a task's result is read before it completed.
class TaskNotCompletedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

struct Unit {};

/// Shared state of a task: its result and the coroutines waiting for it. Touched on the main
/// thread only; completions from other threads are posted there.
template <class T> struct TaskState {
    using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;
    std::optional<Stored> value;
    std::exception_ptr error;
    std::vector<std::pair<std::weak_ptr<RoutineAnchor>, std::coroutine_handle<>>> continuations;

    bool IsDone() const { return value.has_value() || error != nullptr; }

    void ResumeContinuations() {
        auto waiting = std::move(continuations);
        continuations.clear();
        for (auto& [anchor, handle] : waiting) ResumeAnchored(anchor, handle);
    }
    void Abandon() { continuations.clear(); }
};

/// Registry of task frames still suspended, destroyed when the engine shuts down.
void RegisterTaskFrame(RoutineAnchor* anchor);
void UnregisterTaskFrame(RoutineAnchor* anchor);

template <class T> struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::shared_ptr<RoutineAnchor> anchor = std::make_shared<RoutineAnchor>();

    TaskPromiseBase() {
        anchor->ownsRoot = false;
        RegisterTaskFrame(anchor.get());
    }
    ~TaskPromiseBase() {
        anchor->root = {};
        anchor->finished = true;
        UnregisterTaskFrame(anchor.get());
        if (!state->IsDone()) state->Abandon();
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        state->error = std::current_exception();
        state->ResumeContinuations();
    }
    std::weak_ptr<RoutineAnchor> Anchor() const { return anchor; }
};

template <class T> struct TaskPromise : TaskPromiseBase<T> {
    void return_value(T value) {
        this->state->value.emplace(std::move(value));
        this->state->ResumeContinuations();
    }
};

template <> struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() {
        state->value.emplace();
        state->ResumeContinuations();
    }
};

} // namespace detail

/// An asynchronous result that coroutines await (`co_await task`). Coroutines returning a Task
/// start at once and run to their first wait; awaiting continues on the main thread. A task
/// that never completes leaves its awaiters waiting; their frames are released at shutdown.
template <class T = void> class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() {
            this->anchor->root = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->state);
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool IsCompleted() const { return state_ && state_->IsDone(); }
    bool IsFaulted() const { return state_ && state_->error != nullptr; }

    /// The result of a completed task; rethrows its exception.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw TaskNotCompletedError("The task has not completed.");
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
    }

    bool await_ready() const noexcept { return IsCompleted(); }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> self) const {
        state_->continuations.emplace_back(self.promise().Anchor(), self);
    }
    auto await_resume() const {
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return T(*state_->value);
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

/// Completes a task from outside a coroutine (a callback, another thread).
template <class T = void> class TaskSource {
public:
    TaskSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }

    /// Completes the task once; later calls answer false. From another thread the completion is
    /// posted to the main thread and this answers true.
    template <class... Value> bool TrySetResult(Value&&... value) {
        if (!MainThreadQueue::IsMainThread()) {
            auto state = state_;
            auto stored = std::make_shared<typename detail::TaskState<T>::Stored>(
                std::forward<Value>(value)...);
            MainThreadQueue::Post([state, stored] {
                if (state->IsDone()) return;
                state->value.emplace(std::move(*stored));
                state->ResumeContinuations();
            });
            return true;
        }
        if (state_->IsDone()) return false;
        state_->value.emplace(std::forward<Value>(value)...);
        state_->ResumeContinuations();
        return true;
    }
    template <class... Value> void SetResult(Value&&... value) {
        TrySetResult(std::forward<Value>(value)...);
    }
    bool TrySetException(const std::exception_ptr& error) {
        if (!MainThreadQueue::IsMainThread()) {
            auto state = state_;
            MainThreadQueue::Post([state, error] {
                if (state->IsDone()) return;
                state->error = error;
                state->ResumeContinuations();
            });
            return true;
        }
        if (state_->IsDone()) return false;
        state_->error = error;
        state_->ResumeContinuations();
        return true;
    }
    bool IsCompleted() const { return state_->IsDone(); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

/// A task that is already complete.
template <class T> Task<std::decay_t<T>> CompletedTask(T&& value) {
    TaskSource<std::decay_t<T>> source;
    source.SetResult(std::forward<T>(value));
    return source.GetTask();
}
inline Task<void> CompletedTask() {
    TaskSource<void> source;
    source.SetResult();
    return source.GetTask();
}

/// Destroys the frames of tasks still waiting (engine shutdown).
void DestroySuspendedTaskFrames();

} // namespace engine
