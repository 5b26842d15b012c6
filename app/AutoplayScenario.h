#pragma once

namespace app {

/// What autoplay starts from so that the boot completes on its own: the consent answer already
/// stored, no forced or offered update, and (on the simulated device) notifications allowed.
/// What the data folder or the remote values already hold is kept.
class AutoplayScenario {
public:
    /// Call once the engine runs and the remote values are loaded, before the boot.
    static void Apply();
};

} // namespace app
