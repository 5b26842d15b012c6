#include "engine/routine/Scheduler.h"

#include "engine/object/ObjectWorld.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/RoutineAnchor.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Scheduler* g_currentScheduler = nullptr;
} // namespace

Scheduler::Scheduler() {
    assert(g_currentScheduler == nullptr && "one engine at a time");
    g_currentScheduler = this;
}

Scheduler::~Scheduler() {
    Clear();
    if (g_currentScheduler == this) g_currentScheduler = nullptr;
}

Scheduler& Scheduler::Current() {
    assert(g_currentScheduler != nullptr && "no engine is running");
    return *g_currentScheduler;
}

double Scheduler::Now(TimeBase base) const {
    return base == TimeBase::Scaled ? Time::ElapsedPrecise() : Time::RealtimeSinceStartupPrecise();
}

void Scheduler::Add(std::vector<Entry>& list, Entry entry) {
    entry.sequence = ++sequence_;
    entry.frame = Time::FrameCount();
    list.push_back(std::move(entry));
}

void Scheduler::ResumeAfter(TimeBase base, double seconds, std::weak_ptr<RoutineAnchor> anchor,
                            std::coroutine_handle<> handle) {
    Entry entry{.anchor = std::move(anchor), .handle = handle};
    entry.due = Now(base) + seconds;
    Add(base == TimeBase::Scaled ? scaled_ : realtime_, std::move(entry));
}

void Scheduler::ResumeNextFrame(std::weak_ptr<RoutineAnchor> anchor,
                                std::coroutine_handle<> handle) {
    Add(nextFrame_, Entry{.anchor = std::move(anchor), .handle = handle});
}

void Scheduler::ResumeAtEndOfFrame(std::weak_ptr<RoutineAnchor> anchor,
                                   std::coroutine_handle<> handle) {
    Add(endOfFrame_, Entry{.anchor = std::move(anchor), .handle = handle});
}

void Scheduler::ResumeAfterPhysicsStep(std::weak_ptr<RoutineAnchor> anchor,
                                       std::coroutine_handle<> handle) {
    Add(afterPhysics_, Entry{.anchor = std::move(anchor), .handle = handle});
}

void Scheduler::ResumeWhen(std::function<bool()> predicate, std::weak_ptr<RoutineAnchor> anchor,
                           std::coroutine_handle<> handle) {
    Add(predicates_,
        Entry{.anchor = std::move(anchor), .handle = handle, .predicate = std::move(predicate)});
}

DelayedCallHandle Scheduler::CallAfter(double seconds, std::function<void()> action,
                                       TimeBase base) {
    auto cancelled = std::make_shared<bool>(false);
    Entry entry{.action = std::move(action), .cancelled = cancelled};
    entry.due = Now(base) + seconds;
    Add(base == TimeBase::Scaled ? scaled_ : realtime_, std::move(entry));
    return DelayedCallHandle(cancelled);
}

void Scheduler::Run(Entry& entry) {
    if (entry.action) {
        if (*entry.cancelled) return;
        *entry.cancelled = true;
        ObjectWorld::Invoke(entry.action);
        return;
    }
    ResumeAnchored(entry.anchor, entry.handle);
}

void Scheduler::RunRoutinePhase() {
    MainThreadQueue::Drain();
    const std::uint64_t frame = Time::FrameCount();
    auto eligible = [frame](const Entry& e) { return e.frame < frame; };

    // Timed entries in order of due time, then registration.
    std::vector<Entry> due;
    for (auto* list : {&scaled_, &realtime_}) {
        const double now = Now(list == &scaled_ ? TimeBase::Scaled : TimeBase::Realtime);
        auto split = std::stable_partition(list->begin(), list->end(), [&](const Entry& e) {
            return !(eligible(e) && e.due <= now);
        });
        std::move(split, list->end(), std::back_inserter(due));
        list->erase(split, list->end());
    }
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });

    auto split = std::stable_partition(nextFrame_.begin(), nextFrame_.end(),
                                       [&](const Entry& e) { return !eligible(e); });
    std::move(split, nextFrame_.end(), std::back_inserter(due));
    nextFrame_.erase(split, nextFrame_.end());

    for (auto& entry : due) Run(entry);

    // Predicates are polled after the timed waits; they may see what those changed.
    std::vector<Entry> polled;
    polled.swap(predicates_);
    for (auto& entry : polled) {
        auto anchor = entry.anchor.lock();
        if (!anchor || anchor->stopped) continue;
        bool ready = false;
        if (eligible(entry)) {
            ObjectWorld::Invoke([&] { ready = entry.predicate(); });
        }
        if (ready) {
            Run(entry);
        } else {
            predicates_.push_back(std::move(entry));
        }
    }
}

void Scheduler::RunEndOfFrame() {
    std::vector<Entry> batch;
    batch.swap(endOfFrame_);
    for (auto& entry : batch) Run(entry);
}

void Scheduler::RunAfterPhysicsStep() {
    std::vector<Entry> batch;
    batch.swap(afterPhysics_);
    for (auto& entry : batch) Run(entry);
}

void Scheduler::Clear() {
    for (auto* list :
         {&scaled_, &realtime_, &nextFrame_, &endOfFrame_, &afterPhysics_, &predicates_}) {
        std::vector<Entry> dropped;
        dropped.swap(*list);
    }
}

std::size_t Scheduler::PendingCount() const {
    return scaled_.size() + realtime_.size() + nextFrame_.size() + endOfFrame_.size() +
           afterPhysics_.size() + predicates_.size();
}

} // namespace engine
