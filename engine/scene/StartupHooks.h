#pragma once

#include <functional>
#include <string>

namespace engine {

enum class StartupPhase {
    Earliest,         ///< Before anything else, when the engine boots.
    BeforeFirstScene, ///< After the earliest hooks, before the first scene loads.
    AfterFirstScene,  ///< Once the first scene has loaded and its objects were created.
};

/// Code that runs at the engine's start-up phases. Hooks run in registration order, once per
/// boot; a hook registered for a phase that already ran in the current boot runs at the next.
class StartupHooks {
public:
    static void Register(StartupPhase phase, std::string name, std::function<void()> hook);
    static void Run(StartupPhase phase);
    /// Removes every hook (tests).
    static void Clear();
};

} // namespace engine
