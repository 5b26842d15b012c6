#pragma once

#include "engine/text/TimeSpan.h"

#include <string>
#include <string_view>

namespace game {

/// The time left of a live event as the panels show it: days, then hours and minutes as two
/// digits, each followed by its separator.
class LiveEventTimeText {
public:
    static std::string Format(engine::TimeSpan timeLeft, std::string_view afterDays,
                              std::string_view afterHours, std::string_view afterMinutes);
};

} // namespace game
