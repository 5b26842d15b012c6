#pragma once

#include "engine/routine/RoutineAnchor.h"

#include <coroutine>
#include <memory>
#include <vector>

namespace engine {

/// A timed routine: a coroutine that waits with `co_await WaitSeconds(t)`, `NextFrame()`,
/// `EndOfFrame()`, `NextPhysicsStep()`, `Until(predicate)`, a task, or another routine.
///
/// Routines are lazy: nothing runs until an owner starts it (`Component::StartRoutine`,
/// `RoutineRunner::Start`), which runs it at once up to its first wait. Awaiting a routine
/// from another runs it as part of the caller's chain; stopping the chain stops both. An
/// exception escaping a routine is logged and stops its chain.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::weak_ptr<RoutineAnchor> anchor;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<>
            await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        const std::weak_ptr<RoutineAnchor>& Anchor() const { return anchor; }
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting chain.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        handle_.promise().anchor = caller.promise().Anchor();
        handle_.promise().continuation = caller;
        return handle_;
    }
    void await_resume() const noexcept {}

    /// Hands the frame to a new anchor that owns it.
    std::shared_ptr<RoutineAnchor> Adopt();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

/// Stops or inspects a started routine; empty handles do nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineAnchor> anchor) : anchor_(std::move(anchor)) {}
    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineAnchor> anchor_;
};

/// Starts `routine` as a chain kept in `owners` (a component's list or the runner's).
RoutineHandle StartOwnedRoutine(std::vector<std::shared_ptr<RoutineAnchor>>& owners,
                                Routine routine);
/// Stops every chain in the list and empties it.
void StopOwnedRoutines(std::vector<std::shared_ptr<RoutineAnchor>>& owners);

/// Owner of routines that survive scene loads.
class RoutineRunner {
public:
    static RoutineHandle Start(Routine routine);
    static void StopAll();
};

} // namespace engine
