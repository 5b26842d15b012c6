/*
 * Builds the time text from the span's day, hour and minute parts; seconds are dropped, not
 * rounded.
 */
#include "game/features/mission/LiveEventTimeText.h"

#include <cstdio>

namespace game {

std::string LiveEventTimeText::Format(engine::TimeSpan timeLeft, std::string_view afterDays,
                                      std::string_view afterHours, std::string_view afterMinutes) {
    char hours[8];
    char minutes[8];
    // With the separators "d ", "h " and "m", 1 day 2:05:59 reads "1d 02h 05m".
    std::snprintf(hours, sizeof hours, "%02d", timeLeft.Hours());
    std::snprintf(minutes, sizeof minutes, "%02d", timeLeft.Minutes());
    std::string text = std::to_string(timeLeft.Days());
    text.append(afterDays).append(hours).append(afterHours).append(minutes).append(afterMinutes);
    return text;
}

} // namespace game
