#pragma once

#include "framework/core/DeviceClock.h"

#include <optional>
#include <utility>
#include <vector>

namespace game::GameUtilities {

/// One level's play time by the device's UTC clock, with the spans the app spent paused.
struct LevelTimeStat {
    using TimePoint = framework::DeviceClock::TimePoint;

    std::optional<TimePoint> StartTime;
    std::optional<TimePoint> EndTime;
    /// (pause start, pause end) pairs.
    std::vector<std::pair<TimePoint, TimePoint>> PauseIntervals;

    /// Seconds from start to end less the paused seconds; 0 while either end is missing.
    double Duration() const;
};

} // namespace game::GameUtilities
