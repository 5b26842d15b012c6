#pragma once

namespace framework {

/// The start-up hooks of the framework's runtime managers.
class RuntimeStartup {
public:
    RuntimeStartup() = delete;

    /// Registers, with the engine's start-up phases: before the first scene loads the global-events
    /// object, then the connectivity poll; after the first scene has loaded the pause-state
    /// manager. The app calls it once before it boots the engine.
    static void RegisterHooks();
};

} // namespace framework
