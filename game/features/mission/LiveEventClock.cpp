/*
 * Converts event timers to and from stored text and counts them down in game time. TimeLeftAtStart
 * reconciles the stored end date with the stored time left, and SecondTicker takes one second at a
 * time off such a span.
 */
#include "game/features/mission/LiveEventClock.h"

#include "engine/log/EngineLog.h"

namespace game {

std::string LiveEventClock::EndText(engine::TimeSpan span) {
    return (engine::DateTime::Now() + span).ToString();
}

std::optional<engine::DateTime> LiveEventClock::ReadEnd(const std::string& text,
                                                        const std::string& key) {
    auto end = engine::DateTime::Parse(text);
    if (!end) {
        engine::EngineLog::Error("\"" + key +
                                 "\" does not read as a date in the current culture (\"" + text +
                                 "\"); the timer is taken as run out");
    }
    return end;
}

std::optional<engine::TimeSpan> LiveEventClock::ReadTimeLeft(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return engine::TimeSpan::Parse(text);
}

engine::TimeSpan LiveEventClock::TimeLeftAtStart(engine::DateTime end,
                                                 const std::string& storedTimeLeft) {
    const engine::TimeSpan left = end - engine::DateTime::Now();
    const auto stored = ReadTimeLeft(storedTimeLeft);
    // With the end 2 hours away, a stored 1:30:00 wins and a stored 3:00:00 loses. An end already
    // past gives a negative span, which is not clamped to zero.
    return stored && *stored < left ? *stored : left;
}

bool SecondTicker::Advance(float frameSeconds) {
    secondsToTick_ -= frameSeconds;
    if (secondsToTick_ > 0.f) return false;
    // Frames of 0.4 s leave 0.6, 0.2, then -0.2: the third one ticks and its extra 0.2 s is not
    // carried over.
    secondsToTick_ = 1.f;
    return true;
}

bool SecondTicker::CountDown(engine::TimeSpan& timeLeft, float frameSeconds) {
    if (!Advance(frameSeconds)) return false;
    timeLeft -= engine::TimeSpan::FromSeconds(1);
    return true;
}

} // namespace game
