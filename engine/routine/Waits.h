#pragma once

#include "engine/routine/Scheduler.h"

#include <coroutine>
#include <functional>

namespace engine {

/// Awaitables for routines and tasks. Each resumes its coroutine at a phase of a later frame
/// (see Scheduler); a stopped chain is never resumed.
namespace waits {

struct Seconds {
    Scheduler::TimeBase base;
    double seconds;
    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> self) const {
        Scheduler::Current().ResumeAfter(base, seconds, self.promise().Anchor(), self);
    }
    void await_resume() const noexcept {}
};

struct Frame {
    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> self) const {
        Scheduler::Current().ResumeNextFrame(self.promise().Anchor(), self);
    }
    void await_resume() const noexcept {}
};

struct FrameEnd {
    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> self) const {
        Scheduler::Current().ResumeAtEndOfFrame(self.promise().Anchor(), self);
    }
    void await_resume() const noexcept {}
};

struct PhysicsStep {
    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> self) const {
        Scheduler::Current().ResumeAfterPhysicsStep(self.promise().Anchor(), self);
    }
    void await_resume() const noexcept {}
};

struct Predicate {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> self) {
        Scheduler::Current().ResumeWhen(std::move(predicate), self.promise().Anchor(), self);
    }
    void await_resume() const noexcept {}
};

} // namespace waits

/// Waits `seconds` of scaled time; resumes in the first routine phase at or past that time.
inline waits::Seconds WaitSeconds(double seconds) {
    return {Scheduler::TimeBase::Scaled, seconds};
}
/// Waits `seconds` of real time, ignoring the time scale.
inline waits::Seconds WaitRealtime(double seconds) {
    return {Scheduler::TimeBase::Realtime, seconds};
}
/// Resumes in the next frame's routine phase.
inline waits::Frame NextFrame() {
    return {};
}
/// Resumes at the end of this frame (or of the next one, when this frame's end has passed).
inline waits::FrameEnd EndOfFrame() {
    return {};
}
/// Resumes after the next physics step.
inline waits::PhysicsStep NextPhysicsStep() {
    return {};
}
/// Continues at once when the predicate holds, else checks it once a frame. Name a capturing
/// lambda in a variable before awaiting it: g++ 12 destroys a lambda temporary written inside a
/// `co_await` expression twice when its captures need destroying.
inline waits::Predicate Until(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

} // namespace engine
