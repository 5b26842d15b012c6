#pragma once

namespace app {

/// The device the app plays on: what its native bridge answers that the publisher's modules ask
/// for at start-up (the advertising id, notifications allowed).
class SimulatedDevice {
public:
    /// The advertising id the device reports.
    static constexpr const char* kAdvertisingId = "00000000-0000-4000-8000-00000000a11d";

    /// Scripts the engine's native bridge; call once the engine runs.
    static void Script();
};

} // namespace app
