#pragma once

#include "framework/module/InitializationResult.h"

#include <functional>

namespace framework {

/// Where the framework meets remote configuration, which lives in a layer above it: remote
/// configuration registers its ready wait here, and framework modules wait through the gate.
///
/// Main thread. The state is process-wide (reset with StaticState).
class RemoteConfigurationGate {
public:
    using ReadyCallback = std::function<void(InitializationResult)>;
    using WhenReadySource = std::function<void(ReadyCallback)>;

    RemoteConfigurationGate() = delete;

    /// Remote configuration's `WhenReady`; an empty one unregisters it.
    static void SetWhenReady(WhenReadySource source);
    /// Calls back once remote configuration has finished its start (ready or failed), at once
    /// when it has. Without a registered wait it answers `FailedToInitialize` at once, as remote
    /// configuration without a provider does.
    static void WhenReady(ReadyCallback callback);
};

} // namespace framework
