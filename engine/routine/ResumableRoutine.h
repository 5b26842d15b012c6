#pragma once

#include "engine/routine/Routine.h"

#include <functional>
#include <optional>

namespace engine {

class Component;

/// A timed routine that keeps its place when stopped. It runs its steps on an owner component;
/// each step answers the seconds to wait before the next one, or nothing when the routine is
/// done. Starting it runs its next step at once: the first one, or, after a stop, the one that
/// was to follow the wait it was stopped in (the rest of that wait is dropped). Starting it
/// while it runs, or once it is done, does nothing. The owner's release stops it as it stops
/// the owner's other routines. It must stay where it is while it runs.
class ResumableRoutine {
public:
    using Step = std::function<std::optional<double>()>;

    ResumableRoutine() = default;
    explicit ResumableRoutine(Step step) : step_(std::move(step)) {}

    void Start(Component& owner);
    /// Leaves the routine in the wait it is in; nothing when it is not running.
    void Stop();
    bool IsRunning() const { return running_.IsRunning(); }
    bool IsDone() const { return done_; }

private:
    Routine Run();

    Step step_;
    bool done_ = false;
    RoutineHandle running_;
};

} // namespace engine
