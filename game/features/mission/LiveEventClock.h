#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <optional>
#include <string>

namespace game {

/// How the live events keep their timers in the stored preferences: the end as local date and
/// time in the device culture's general format, the time left as invariant time-span text.
class LiveEventClock {
public:
    /// Local now plus `span`, in the current culture's general date-and-time form.
    static std::string EndText(engine::TimeSpan span);
    /// The stored end read with the current culture. Text written under another culture may
    /// no longer read: that is logged, naming `key`, and answered as none.
    static std::optional<engine::DateTime> ReadEnd(const std::string& text, const std::string& key);
    /// The constant form: [-][d.]hh:mm:ss[.fffffff].
    static std::string TimeLeftText(engine::TimeSpan span) { return span.ToString(); }
    /// None when the text is empty or not a time span.
    static std::optional<engine::TimeSpan> ReadTimeLeft(const std::string& text);
    /// The stored time left after a restart: the smaller of `end` − now and the stored value;
    /// a stored value that does not read leaves the end to govern.
    static engine::TimeSpan TimeLeftAtStart(engine::DateTime end,
                                            const std::string& storedTimeLeft);
};

/// Counts the seconds of game time between two countdown ticks: each tick drops what is left
/// of the frame beyond the second.
class SecondTicker {
public:
    /// Takes away one frame's game time; true when a tick is due (and starts the next second).
    bool Advance(float frameSeconds);
    /// `Advance`, taking a second off `timeLeft` on each tick.
    bool CountDown(engine::TimeSpan& timeLeft, float frameSeconds);

private:
    float secondsToTick_ = 1.f;
};

} // namespace game
