#pragma once

#include <chrono>

namespace engine {

/// Where a simulated device's wall clock starts and which time zone it keeps.
struct DeviceStart {
    /// The UTC instant the device's clock shows when the engine starts.
    std::chrono::sys_seconds instant{std::chrono::sys_days{std::chrono::year{2026} /
                                                           std::chrono::January / 5} +
                                     std::chrono::hours{9}};
    /// How far the device's time zone is ahead of UTC; fixed, without daylight-saving changes.
    std::chrono::minutes utcOffset{0};
};

/// The device's wall clock and time zone, the one source of every wall-clock reading and
/// measured duration. While an engine runs on the simulated clock it shows the engine's start
/// instant plus the unscaled seconds the engine has run, in the start's fixed time zone, so a
/// headless run repeats to the tick; otherwise it is the host's clock and time zone.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    WallClock() = delete;

    /// Now in UTC. Safe from any thread.
    static TimePoint UtcNow();
    /// How far the device's time zone is ahead of UTC at the UTC instant. Safe from any thread.
    static std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds utc);
    /// True while the clock follows a simulated engine. Safe from any thread.
    static bool IsSimulated();

    /// Where the clock starts for engines on the simulated clock (the defaults of `DeviceStart`
    /// until set); a running one shows it plus the seconds it has run at once. Main thread.
    static void SetStart(const DeviceStart& start);
    static DeviceStart Start();

    /// The engine's side: starts following a simulated engine from the start, moves with the
    /// engine's unscaled time, and goes back to the host's clock when the engine stops.
    static void Follow();
    static void Advance(double unscaledSeconds);
    static void Release();
};

} // namespace engine
