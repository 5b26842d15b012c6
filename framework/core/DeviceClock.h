#pragma once

#include <chrono>
#include <functional>

namespace framework {

/// The device's own UTC clock (not the network-synchronised one). Module lifecycles time their
/// initialisation with it; tests replace its source to make durations exact.
class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    DeviceClock() = delete;

    /// Now, from the source; the engine's wall clock (`engine::WallClock`) unless one was set.
    /// Safe from any thread.
    static TimePoint UtcNow();
    /// Replaces the source; an empty function restores the engine's wall clock.
    static void SetSource(std::function<TimePoint()> source);

    /// Seconds from `from` to `to`.
    static double SecondsBetween(TimePoint from, TimePoint to);
};

} // namespace framework
