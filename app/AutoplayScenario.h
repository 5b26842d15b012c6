#pragma once

namespace app {

/// What autoplay starts from so that the boot completes on its own: no forced or offered update.
/// The remote values already served are kept. The consent is asked and answered through its
/// popup, as on any fresh install.
class AutoplayScenario {
public:
    /// Call once the engine runs and the remote values are loaded, before the boot.
    static void Apply();
};

} // namespace app
