#include "engine/time/WallClock.h"

#include <atomic>
#include <cstdint>
#include <ctime>

namespace engine {

namespace {

using Ticks = WallClock::TimePoint::duration;

// Written by the main thread, read from any: the start instant and zone are published before
// the flag that turns them on.
std::atomic<bool> g_simulated{false};
std::atomic<std::int64_t> g_startTicks{0};
std::atomic<std::int64_t> g_elapsedTicks{0};
std::atomic<std::int64_t> g_offsetSeconds{0};
// Main thread only.
DeviceStart g_start;

} // namespace

WallClock::TimePoint WallClock::UtcNow() {
    if (!g_simulated.load(std::memory_order_acquire)) return std::chrono::system_clock::now();
    return TimePoint(Ticks(g_startTicks.load(std::memory_order_relaxed) +
                           g_elapsedTicks.load(std::memory_order_relaxed)));
}

std::chrono::seconds WallClock::UtcOffsetAt(std::chrono::sys_seconds utc) {
    if (g_simulated.load(std::memory_order_acquire))
        return std::chrono::seconds(g_offsetSeconds.load(std::memory_order_relaxed));
    const auto seconds = static_cast<std::time_t>(utc.time_since_epoch().count());
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    return std::chrono::seconds(local.tm_gmtoff);
}

bool WallClock::IsSimulated() {
    return g_simulated.load(std::memory_order_acquire);
}

void WallClock::SetStart(const DeviceStart& start) {
    g_start = start;
    g_startTicks.store(
        std::chrono::duration_cast<Ticks>(g_start.instant.time_since_epoch()).count(),
        std::memory_order_relaxed);
    g_offsetSeconds.store(std::chrono::seconds(g_start.utcOffset).count(),
                          std::memory_order_relaxed);
}

DeviceStart WallClock::Start() {
    return g_start;
}

void WallClock::Follow() {
    SetStart(g_start);
    g_elapsedTicks.store(0, std::memory_order_relaxed);
    g_simulated.store(true, std::memory_order_release);
}

void WallClock::Advance(double unscaledSeconds) {
    g_elapsedTicks.store(
        std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(unscaledSeconds)).count(),
        std::memory_order_relaxed);
}

void WallClock::Release() {
    g_simulated.store(false, std::memory_order_release);
}

} // namespace engine
