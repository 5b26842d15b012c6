#include "framework/core/StaticState.h"

#include <mutex>
#include <vector>

namespace framework {

namespace {

struct StateRegistry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};

// Leaked on purpose: holders reach it from their own statics, whatever the exit order.
StateRegistry& Resets() {
    static auto* registry = new StateRegistry();
    return *registry;
}

} // namespace

void StaticState::Register(std::function<void()> reset) {
    std::lock_guard lock(Resets().mutex);
    Resets().resets.push_back(std::move(reset));
}

std::atomic<bool>& StaticState::NewFlag() {
    auto* flag = new std::atomic<bool>(false);
    Register([flag] { *flag = false; });
    return *flag;
}

void StaticState::ResetForTests() {
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(Resets().mutex);
        resets = Resets().resets;
    }
    // Outside the lock: a reset may destroy objects whose destructors use other holders.
    for (const auto& reset : resets) reset();
}

} // namespace framework
