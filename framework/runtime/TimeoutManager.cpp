#include "framework/runtime/TimeoutManager.h"

#include "engine/object/ObjectWorld.h"
#include "engine/routine/Waits.h"

#include <algorithm>

namespace framework {

void TimeoutManager::CreateContext(const std::string& name, float seconds) {
    auto& context = contexts_[name];
    if (!context) context = std::make_shared<TimeoutContext>();
    context->timedOut = false;
    StartRoutine(RunTimer(context, seconds));
}

engine::Routine TimeoutManager::RunTimer(std::shared_ptr<TimeoutContext> context, double seconds) {
    co_await engine::WaitRealtime(seconds);
    Raise(*context);
}

void TimeoutManager::Raise(TimeoutContext& context) {
    context.timedOut = true;
    // Each registration fires once: the list is emptied before the listeners run, so a listener
    // that withdraws or re-adds itself changes nothing of this raise.
    auto listeners = std::move(context.Timeout);
    context.Timeout.clear();
    for (const auto& listener : listeners) {
        if (listener.action) engine::ObjectWorld::Invoke(listener.action);
    }
}

void TimeoutManager::StartListeningForTimeout(const std::string& name, TimeoutCallback callback) {
    auto it = contexts_.find(name);
    if (it == contexts_.end()) {
        CreateContext(name, DefaultTimeout);
        it = contexts_.find(name);
    }
    auto& context = *it->second;
    if (context.timedOut) {
        if (callback.action) callback.action();
        return;
    }
    const bool known = std::any_of(context.Timeout.begin(), context.Timeout.end(),
                                   [&](const auto& held) { return held.SameListener(callback); });
    if (!known) context.Timeout.push_back(std::move(callback));
}

void TimeoutManager::StopListeningForTimeout(const std::string& name,
                                             const TimeoutCallback& callback) {
    auto it = contexts_.find(name);
    if (it == contexts_.end()) return;
    std::erase_if(it->second->Timeout,
                  [&](const auto& held) { return held.SameListener(callback); });
}

bool TimeoutManager::HasTimedOut(const std::string& name) const {
    auto it = contexts_.find(name);
    return it != contexts_.end() && it->second->timedOut;
}

void TimeoutManager::ResetTimeout(const std::string& name) {
    if (auto it = contexts_.find(name); it != contexts_.end()) it->second->timedOut = false;
}

} // namespace framework
