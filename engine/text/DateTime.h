#pragma once

#include "engine/text/Culture.h"
#include "engine/text/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether a date-time is a moment in UTC, a wall-clock time of the device's time zone, or
/// neither said.
enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day, as `DateTime::FromParts` takes it.
struct DateParts {
    int year = 1;        ///< 1..9999
    int month = 1;       ///< 1..12
    int day = 1;         ///< 1..days of the month
    int hour = 0;        ///< 0..23
    int minute = 0;      ///< 0..59
    int second = 0;      ///< 0..59
    int millisecond = 0; ///< 0..999
};

/// A date and time in the proleptic Gregorian calendar, from 0001-01-01 00:00:00 to
/// 9999-12-31 23:59:59.9999999, counted in ticks of 100 ns since 0001-01-01 00:00:00 (the
/// same ticks the game's stored dates use). Comparisons look at the ticks only, not the kind.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    /// Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    /// Ticks of 1601-01-01 00:00:00, where file times start.
    static constexpr std::int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

    /// 0001-01-01 00:00:00, unspecified: the smallest date-time, often read as "not set".
    constexpr DateTime() = default;
    /// None outside 0..kMaxTicks.
    static std::optional<DateTime> FromTicks(std::int64_t ticks,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    /// None when a part is out of its range (February 30th included).
    static std::optional<DateTime> FromParts(const DateParts& parts,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return {kMaxTicks, DateTimeKind::Unspecified}; }

    /// The device clock in UTC and in the device's time zone, moved by `SetClockOffset`.
    static DateTime UtcNow();
    static DateTime Now();
    /// Moves the device clock, as a player changing the device's time would; tests set it back
    /// to zero. Safe from any thread.
    static void SetClockOffset(TimeSpan offset);
    static TimeSpan ClockOffset();

    /// File times count 100 ns since 1601-01-01 00:00 UTC. None outside the date-time range.
    static std::optional<DateTime> FromFileTimeUtc(std::int64_t fileTime);
    /// The moment of the file time as a local date-time.
    static std::optional<DateTime> FromFileTime(std::int64_t fileTime);
    /// Local date-times are converted to UTC first, unspecified ones are taken as UTC; none
    /// before 1601.
    std::optional<std::int64_t> ToFileTimeUtc() const;
    /// Unspecified date-times are taken as local, as a local clock reading would be.
    std::optional<std::int64_t> ToFileTime() const;

    /// Unspecified date-times are taken as local.
    DateTime ToUniversalTime() const;
    /// Unspecified date-times are taken as UTC.
    DateTime ToLocalTime() const;

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000);
    }
    engine::DayOfWeek DayOfWeek() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    /// Results beyond the range saturate at the smallest or largest date-time.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const {
        return ticks_ <=> other.ticks_;
    }

    /// Standard formats: "d" short date, "t" short time, "T" long time, "g" short date and short
    /// time, "G" (or "") short date and long time, all from the culture; "o" round trip
    /// (2025-07-22T13:30:00.0000000Z), "s" sortable (2025-07-22T13:30:00), "u"
    /// (2025-07-22 13:30:00Z). Custom patterns: yyyy yy y, MM M, dd d, HH H, hh h, mm m, ss s,
    /// f..fffffff, F..FFFFFFF, tt t, K (Z for UTC, the offset for local), literals in quotes or
    /// after '\'; every other character is copied (':' and '/' included). None for month and day
    /// names and for any other single-letter format.
    std::optional<std::string> Format(std::string_view format,
                                      const Culture& culture = Culture::Current()) const;
    /// "G" in the current culture.
    std::string ToString() const;
    /// "G" in the invariant culture: 07/22/2025 13:30:00.
    std::string ToInvariantString() const;

    /// Reads text written with exactly that format (standard or custom). Two-digit years below 50
    /// are 20xx. A "K" offset gives a local date-time, "Z" a UTC one, otherwise unspecified.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              const Culture& culture = Culture::Current());
    /// Reads the culture's "G", "g" and "d" forms, the invariant "G" form, and the ISO forms
    /// ("o", "s" with or without a zone, "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"); blanks around
    /// are ignored.
    static std::optional<DateTime> Parse(std::string_view text,
                                         const Culture& culture = Culture::Current());

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace engine
