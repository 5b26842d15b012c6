#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct RoutineAnchor;

/// Cancels a delayed call; empty handles do nothing.
class DelayedCallHandle {
public:
    DelayedCallHandle() = default;
    explicit DelayedCallHandle(std::shared_ptr<bool> cancelled)
        : cancelled_(std::move(cancelled)) {}
    void Cancel() const {
        if (cancelled_) *cancelled_ = true;
    }
    /// True until the call ran or was cancelled.
    bool IsPending() const { return cancelled_ && !*cancelled_; }

private:
    std::shared_ptr<bool> cancelled_;
};

/// Resumes waiting coroutines and runs delayed calls at their frame phases.
///
/// Anything registered during frame N is resumed in frame N + 1 at the earliest, except
/// end-of-frame and physics-step waits, which also resume later in the frame they were
/// registered in when their phase is still ahead.
class Scheduler {
public:
    enum class TimeBase { Scaled, Realtime };

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Current();

    void ResumeAfter(TimeBase base, double seconds, std::weak_ptr<RoutineAnchor> anchor,
                     std::coroutine_handle<> handle);
    void ResumeNextFrame(std::weak_ptr<RoutineAnchor> anchor, std::coroutine_handle<> handle);
    void ResumeAtEndOfFrame(std::weak_ptr<RoutineAnchor> anchor, std::coroutine_handle<> handle);
    void ResumeAfterPhysicsStep(std::weak_ptr<RoutineAnchor> anchor,
                                std::coroutine_handle<> handle);
    /// The predicate is checked once a frame, in the routine phase.
    void ResumeWhen(std::function<bool()> predicate, std::weak_ptr<RoutineAnchor> anchor,
                    std::coroutine_handle<> handle);

    /// Runs `action` once after `seconds` (scaled time unless `base` is real time). The call is
    /// not tied to any object and runs even after whoever asked for it is gone.
    DelayedCallHandle CallAfter(double seconds, std::function<void()> action,
                                TimeBase base = TimeBase::Scaled);

    // Frame phases, called by the engine.
    void RunRoutinePhase();
    void RunEndOfFrame();
    void RunAfterPhysicsStep();
    /// Drops every pending wait and call (shutdown).
    void Clear();

    std::size_t PendingCount() const;

private:
    struct Entry {
        std::weak_ptr<RoutineAnchor> anchor{};
        std::coroutine_handle<> handle{};
        std::function<void()> action{};
        std::shared_ptr<bool> cancelled{};
        std::function<bool()> predicate{};
        double due = 0.0;
        std::uint64_t sequence = 0;
        std::uint64_t frame = 0;
    };
    void Add(std::vector<Entry>& list, Entry entry);
    static void Run(Entry& entry);
    double Now(TimeBase base) const;

    std::vector<Entry> scaled_;
    std::vector<Entry> realtime_;
    std::vector<Entry> nextFrame_;
    std::vector<Entry> endOfFrame_;
    std::vector<Entry> afterPhysics_;
    std::vector<Entry> predicates_;
    std::uint64_t sequence_ = 0;
};

} // namespace engine
