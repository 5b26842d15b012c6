#include "framework/runtime/InternetConnectionManager.h"

#include "engine/routine/Waits.h"
#include "framework/log/Extensions.h"
#include "framework/text/TextValue.h"

#include <mutex>
#include <optional>

namespace framework {

namespace {

struct Reachability {
    std::mutex mutex;
    std::optional<engine::NetworkReachability> value;
    ConcurrentEvent<engine::NetworkReachability> changed;
};

Reachability& Shared() {
    static auto* shared = [] {
        auto* made = new Reachability();
        StaticState::Register([made] {
            {
                std::lock_guard lock(made->mutex);
                made->value.reset();
            }
            made->changed.Clear();
        });
        return made;
    }();
    return *shared;
}

} // namespace

engine::NetworkReachability InternetConnectionManager::NetworkReachability() {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    if (!shared.value) shared.value = engine::Application::InternetReachability();
    return *shared.value;
}

ConcurrentEvent<engine::NetworkReachability>&
InternetConnectionManager::NetworkReachabilityChanged() {
    return Shared().changed;
}

void InternetConnectionManager::RunStartupHook() {
    Instance();
}

void InternetConnectionManager::OnCreate() {
    if (!polling_.IsRunning()) polling_ = StartRoutine(Poll());
}

engine::Routine InternetConnectionManager::Poll() {
    while (true) {
        SetNetworkReachability(engine::Application::InternetReachability());
        co_await engine::WaitRealtime(kPollSeconds);
    }
}

void InternetConnectionManager::SetNetworkReachability(engine::NetworkReachability reachability) {
    auto& shared = Shared();
    {
        std::lock_guard lock(shared.mutex);
        if (shared.value == reachability) return;
        shared.value = reachability;
    }
    shared.changed.Raise(reachability);
    try {
        // The plain form: the line ends with the identifier's closing bracket, no blank.
        Utilities::Extensions::Debug(GetSceneObject(),
                                     "Internet Reachability changed to: " + EnumName(reachability));
    } catch (...) {
        // A line that cannot be written must not stop the poll.
    }
}

} // namespace framework
