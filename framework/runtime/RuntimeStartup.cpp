#include "framework/runtime/RuntimeStartup.h"

#include "engine/scene/StartupHooks.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/PauseStateManager.h"

namespace framework {

void RuntimeStartup::RegisterHooks() {
    using engine::StartupHooks;
    using engine::StartupPhase;
    StartupHooks::Register(StartupPhase::BeforeFirstScene, "GlobalEventsManager",
                           &GlobalEventsManager::RunStartupHook);
    StartupHooks::Register(StartupPhase::BeforeFirstScene, "InternetConnectionManager",
                           &InternetConnectionManager::RunStartupHook);
    StartupHooks::Register(StartupPhase::AfterFirstScene, "PauseStateManager",
                           &PauseStateManager::RunStartupHook);
}

} // namespace framework
