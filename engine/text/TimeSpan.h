#pragma once

#include "engine/text/Culture.h"

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed duration in ticks of 100 ns. Sums saturate at the smallest and largest span.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    /// Rounded to the nearest tick; beyond the range saturates, NaN gives zero.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan MinValue() {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    static constexpr TimeSpan MaxValue() {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }

    constexpr std::int64_t Ticks() const { return ticks_; }
    /// The parts of the span, each with the span's sign (-1.5 h has Hours() -1, Minutes() -30).
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// Formats: "" , "c", "t", "T": the constant form [-][d.]hh:mm:ss[.fffffff]; "g": the short
    /// general form [-][d:]h:mm:ss[.FFFFFFF] (fraction without trailing zeros); "G": the long
    /// general form [-]d:hh:mm:ss.fffffff. The general forms use the culture's decimal
    /// separator. None for any other format.
    std::optional<std::string> Format(std::string_view format,
                                      const Culture& culture = Culture::Invariant()) const;
    /// The constant form, "1.02:03:04.5000000".
    std::string ToString() const;
    /// Reads the constant form: optional blanks around, an optional '-', then either whole days
    /// alone or [d.]h:mm[:ss[.fraction]] with hours below 24, minutes and seconds below 60 and up
    /// to 7 fraction digits.
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    std::int64_t ticks_ = 0;
};

} // namespace engine
