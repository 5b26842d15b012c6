#include "framework/runtime/Coroutines.h"

#include "framework/runtime/CoroutineManager.h"

namespace framework::Coroutines {

engine::RoutineHandle Extensions::Start(engine::Routine routine) {
    auto host = CoroutineManager::Instance();
    if (!host) return {};
    return host->StartRoutine(std::move(routine));
}

void Extensions::Stop(const engine::RoutineHandle& handle) {
    handle.Stop();
}

} // namespace framework::Coroutines
