#include "engine/routine/Routine.h"

#include "engine/log/EngineLog.h"
#include "engine/object/TypeNames.h"

#include <algorithm>
#include <exception>

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    auto& promise = self.promise();
    auto anchor = promise.anchor.lock();
    if (promise.continuation && anchor && !anchor->stopped) return promise.continuation;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        EngineLog::Exception(ReadableTypeName(typeid(error)) + ": " + error.what());
    } catch (...) {
        EngineLog::Exception("Unknown exception thrown by a routine.");
    }
    if (auto owner = anchor.lock()) owner->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::shared_ptr<RoutineAnchor> Routine::Adopt() {
    auto anchor = std::make_shared<RoutineAnchor>();
    anchor->root = handle_;
    handle_.promise().anchor = anchor;
    handle_ = {};
    return anchor;
}

void RoutineHandle::Stop() const {
    if (auto anchor = anchor_.lock()) anchor->Stop();
}

bool RoutineHandle::IsRunning() const {
    auto anchor = anchor_.lock();
    return anchor && anchor->IsRunning();
}

RoutineHandle StartOwnedRoutine(std::vector<std::shared_ptr<RoutineAnchor>>& owners,
                                Routine routine) {
    owners.erase(std::remove_if(owners.begin(), owners.end(),
                                [](const auto& anchor) { return !anchor->IsRunning(); }),
                 owners.end());
    auto anchor = routine.Adopt();
    owners.push_back(anchor);
    auto root = anchor->root;
    ResumeAnchored(anchor, root);
    return RoutineHandle(anchor);
}

void StopOwnedRoutines(std::vector<std::shared_ptr<RoutineAnchor>>& owners) {
    auto stopping = std::move(owners);
    owners.clear();
    for (const auto& anchor : stopping) anchor->Stop();
}

namespace {
std::vector<std::shared_ptr<RoutineAnchor>>& RunnerRoutines() {
    static std::vector<std::shared_ptr<RoutineAnchor>> routines;
    return routines;
}
} // namespace

RoutineHandle RoutineRunner::Start(Routine routine) {
    return StartOwnedRoutine(RunnerRoutines(), std::move(routine));
}

void RoutineRunner::StopAll() {
    StopOwnedRoutines(RunnerRoutines());
}

} // namespace engine
