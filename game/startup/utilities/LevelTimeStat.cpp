/*
 * Turns a level's start, end and pauses into played seconds: a 100 s span with pauses of 10 s and
 * 5 s gives 85.
 */
#include "game/startup/utilities/LevelTimeStat.h"

namespace game::GameUtilities {

double LevelTimeStat::Duration() const {
    if (!StartTime || !EndTime) return 0.0;
    double seconds = framework::DeviceClock::SecondsBetween(*StartTime, *EndTime);
    for (const auto& [pausedAt, resumedAt] : PauseIntervals) {
        seconds -= framework::DeviceClock::SecondsBetween(pausedAt, resumedAt);
    }
    return seconds;
}

} // namespace game::GameUtilities
