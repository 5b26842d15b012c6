/*
 * Checks DateTime as a tick count with a kind attached: building it from parts, file times, time
 * zone conversion, the movable clock, and formatting and parsing by culture. The tables give
 * literal expected values, so the arithmetic is not tested against itself. Several tests change
 * process-wide state, namely the time zone and the clock offset, and put it back before they end.
 * Invalid input is expected to come back as an empty optional, while sums past either end of the
 * range are clamped.
 */
#include "engine/text/DateTime.h"

#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Dereferences the optional without a check, so it is meant for valid parts only; tests of refused
// input call FromParts directly. Parts left out keep their defaults, so {.year = 1970} means
// midnight on 1 January.
DateTime At(DateParts parts, DateTimeKind kind = DateTimeKind::Unspecified) {
    return *DateTime::FromParts(parts, kind);
}

using testing_support::ScopedTimeZone;

TEST(DateTime, TicksCountFromTheFirstDayOfYearOne) {
    struct Row {
        DateParts parts;
        std::int64_t ticks;
    };
    // One tick is 100 ns, so 500 milliseconds add 5000000, as the last row shows. The year 2000
    // row is 730119 days of 864000000000 ticks each. The empty parts give tick 0, the first
    // instant of year 1.
    const std::vector<Row> rows = {
        {{}, 0},
        {{.year = 1970}, DateTime::kUnixEpochTicks},
        {{.year = 1601}, DateTime::kFileTimeEpochTicks},
        {{.year = 2000}, 630822816000000000},
        {{.year = 2025, .month = 7, .day = 22, .hour = 13, .minute = 30}, 638887878000000000},
        {{.year = 2024, .month = 2, .day = 29, .hour = 23, .minute = 59, .second = 59},
         638448479990000000},
        {{.year = 2023, .month = 8, .day = 2, .hour = 21, .minute = 20, .millisecond = 500},
         638266080005000000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ticks);
        const auto moment = At(row.parts);
        // The ticks are compared with the table and then split back into parts, so both directions
        // of the calendar arithmetic are covered, leap day included.
        EXPECT_EQ(moment.Ticks(), row.ticks);
        EXPECT_EQ(moment.Year(), row.parts.year);
        EXPECT_EQ(moment.Month(), row.parts.month);
        EXPECT_EQ(moment.Day(), row.parts.day);
        EXPECT_EQ(moment.Hour(), row.parts.hour);
        EXPECT_EQ(moment.Minute(), row.parts.minute);
        EXPECT_EQ(moment.Second(), row.parts.second);
        EXPECT_EQ(moment.Millisecond(), row.parts.millisecond);
    }
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_EQ(At({.year = 2024, .month = 2, .day = 29}).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime().DayOfWeek(), DayOfWeek::Monday);
}

TEST(DateTime, RefusesPartsAndTicksOutOfRange) {
    // Each entry breaks one rule while the omitted parts stay valid, so a refusal can be traced to
    // that part. 29 February is refused for 2023, which is not a leap year.
    const std::vector<DateParts> bad = {
        {.year = 0},           {.year = 10000},
        {.month = 13},         {.year = 2023, .month = 2, .day = 29},
        {.day = 32},           {.hour = 24},
        {.minute = 60},        {.second = 60},
        {.millisecond = 1000}, {.month = 0},
    };
    for (const auto& parts : bad) {
        SCOPED_TRACE(std::to_string(parts.year) + "-" + std::to_string(parts.month) + "-" +
                     std::to_string(parts.day));
        EXPECT_FALSE(DateTime::FromParts(parts));
    }
    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromTicks(DateTime::kMaxTicks + 1));
    // Sums saturate instead of leaving the range.
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan::FromDays(1), DateTime::MaxValue());
    // A default DateTime already sits at the minimum, so going back one second must stay there and
    // not produce negative ticks.
    EXPECT_EQ(DateTime() - TimeSpan::FromSeconds(1), DateTime::MinValue());
}

TEST(DateTime, FileTimesCountFrom1601InUtc) {
    const auto unixEpoch = At({.year = 1970}, DateTimeKind::Utc);
    EXPECT_EQ(unixEpoch.ToFileTimeUtc(), 116444736000000000);
    const auto moment =
        At({.year = 2023, .month = 8, .day = 2, .hour = 21, .minute = 20, .millisecond = 500},
           DateTimeKind::Utc);
    // The file time is the tick count less the ticks at 1601: 638266080005000000 -
    // 504911232000000000 = 133354848005000000.
    EXPECT_EQ(moment.ToFileTimeUtc(), 133354848005000000);
    const auto back = DateTime::FromFileTimeUtc(133354848005000000);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, moment);
    EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
    // 1600 lies before the file time epoch and would need a negative count, which is refused in
    // this direction and in the reverse one below.
    EXPECT_FALSE(At({.year = 1600}).ToFileTimeUtc());
    EXPECT_FALSE(DateTime::FromFileTimeUtc(-1));
}

TEST(DateTime, LocalTimesConvertThroughTheDeviceTimeZone) {
    // Fixes the zone for this test, so the expected hours do not depend on the machine.
    ScopedTimeZone zone("America/New_York");
    const auto winterUtc = At({.year = 2025, .month = 1, .day = 15, .hour = 12}, DateTimeKind::Utc);
    const auto winterLocal = winterUtc.ToLocalTime();
    EXPECT_EQ(winterLocal.Kind(), DateTimeKind::Local);
    // New York is five hours behind UTC in January, so 12:00 becomes 7:00. In July daylight saving
    // makes it four, and local 12:00 becomes 16:00 UTC. Testing both seasons catches a conversion
    // that uses one fixed offset.
    EXPECT_EQ(winterLocal.Hour(), 7);
    EXPECT_EQ(winterLocal.ToUniversalTime(), winterUtc);
    const auto summerLocal =
        At({.year = 2025, .month = 7, .day = 15, .hour = 12}, DateTimeKind::Local);
    EXPECT_EQ(summerLocal.ToUniversalTime().Hour(), 16);
    // A local file time is the file time of the same moment.
    EXPECT_EQ(summerLocal.ToFileTime(), summerLocal.ToUniversalTime().ToFileTimeUtc());
    const auto fromFile = DateTime::FromFileTime(*summerLocal.ToFileTime());
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(*fromFile, summerLocal);
    // A local moment carries its offset in the "o" format, and the offset is the one valid on that
    // date, -04:00 in July.
    EXPECT_EQ(summerLocal.Format("o", Culture::Invariant()), "2025-07-15T12:00:00.0000000-04:00");
}

TEST(DateTime, DeviceClockCanBeMoved) {
    const auto before = DateTime::UtcNow();
    DateTime::SetClockOffset(TimeSpan::FromDays(2));
    const auto moved = DateTime::UtcNow();
    // The offset is shared by the whole process, so it is reset before the checks; a failing one
    // then cannot leave the clock moved for later tests.
    DateTime::SetClockOffset({});
    EXPECT_EQ(moved.Kind(), DateTimeKind::Utc);
    EXPECT_GE((moved - before).TotalDays(), 2.0);
    // The real clock advances between the two readings, so the difference is slightly above 2
    // days. The margin of 0.1 day leaves 2.4 hours for a slow run.
    EXPECT_LT((moved - before).TotalDays(), 2.1);
    EXPECT_EQ(DateTime::ClockOffset(), TimeSpan());
}

TEST(DateTime, FormatsStandardAndCustomPatterns) {
    const auto afternoon = At({.year = 2026,
                               .month = 12,
                               .day = 20,
                               .hour = 13,
                               .minute = 30,
                               .second = 5,
                               .millisecond = 120},
                              DateTimeKind::Utc);
    // The kind stays Unspecified here, so "o" prints no suffix, whereas the UTC afternoon ends in
    // Z. Hour 0 also tests the 12-hour clock, where it must appear as 12 AM.
    const auto morning =
        At({.year = 2025, .month = 7, .day = 2, .hour = 0, .minute = 0, .second = 1});
    const Culture& invariant = Culture::Invariant();
    const Culture& us = *Culture::Find("en-US");
    const Culture& german = *Culture::Find("de-DE");
    struct Row {
        // Optional on both sides, so a refused pattern can stand in the same table with nullopt as
        // its expected result.
        std::optional<std::string> actual;
        std::optional<std::string> expected;
    };
    // An empty format means "G". A single letter is a standard format, so "%d" is needed to get
    // the bare day number 20. FFF drops trailing zeros, and the point as well when nothing is
    // left: 120 ms gives "05.12" and 0 ms gives "01". Patterns that need month or day names, such
    // as MMMM, dddd and D, are refused.
    const std::vector<Row> rows = {
        {afternoon.Format("G", invariant), "12/20/2026 13:30:05"},
        {afternoon.Format("", invariant), "12/20/2026 13:30:05"},
        {morning.Format("G", invariant), "07/02/2025 00:00:01"},
        {morning.Format("G", us), "7/2/2025 12:00:01 AM"},
        {afternoon.Format("G", us), "12/20/2026 1:30:05 PM"},
        {afternoon.Format("G", german), "20.12.2026 13:30:05"},
        {afternoon.Format("d", invariant), "12/20/2026"},
        {afternoon.Format("t", us), "1:30 PM"},
        {afternoon.Format("T", german), "13:30:05"},
        {afternoon.Format("g", german), "20.12.2026 13:30"},
        {afternoon.Format("o", invariant), "2026-12-20T13:30:05.1200000Z"},
        {morning.Format("o", invariant), "2025-07-02T00:00:01.0000000"},
        {afternoon.Format("s", invariant), "2026-12-20T13:30:05"},
        {afternoon.Format("u", invariant), "2026-12-20 13:30:05Z"},
        {afternoon.Format("yyyy-MM-dd HH:mm:ss.fff", invariant), "2026-12-20 13:30:05.120"},
        {afternoon.Format("ss.FFF", invariant), "05.12"},
        {morning.Format("ss.FFF", invariant), "01"},
        {afternoon.Format("yy/M/d h'h'", invariant), "26/12/20 1h"},
        {afternoon.Format("%d", invariant), "20"},
        {afternoon.Format("\\d\\a\\y dd", invariant), "day 20"},
        {afternoon.Format("MMMM", invariant), std::nullopt},
        {afternoon.Format("dddd", invariant), std::nullopt},
        {afternoon.Format("D", invariant), std::nullopt},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].actual, rows[i].expected);
    }
    EXPECT_EQ(afternoon.ToInvariantString(), "12/20/2026 13:30:05");
}

// Writes a moment in each format and culture and reads it back. The value has a single second so
// that a format which leaves seconds out visibly loses it.
TEST(DateTime, ParsesWhatItWrites) {
    const Culture& invariant = Culture::Invariant();
    const Culture& us = *Culture::Find("en-US");
    const Culture& german = *Culture::Find("de-DE");
    const auto moment = At({.year = 2025, .month = 7, .day = 22, .second = 1});
    // The expected result for formats without seconds: 00:00:01 comes back as 00:00:00.
    const auto toTheMinute = moment - TimeSpan::FromSeconds(1);
    struct Row {
        const char* format;
        DateTime expected;
    };
    const std::vector<Row> rows = {
        {"G", moment}, {"g", toTheMinute}, {"d", moment.Date()},
        {"o", moment}, {"s", moment},      {"yyyy-MM-dd HH:mm", toTheMinute},
    };
    for (const Culture* culture : {&invariant, &us, &german}) {
        SCOPED_TRACE(culture->name);
        for (const auto& row : rows) {
            SCOPED_TRACE(row.format);
            const auto text = moment.Format(row.format, *culture);
            // An assertion and not an expectation, because the next line dereferences the text.
            ASSERT_TRUE(text);
            EXPECT_EQ(DateTime::ParseExact(*text, row.format, *culture), row.expected);
        }
        // Parse is not told the format, so it must recognise the culture's own "G" layout, for
        // example day first with dots for German.
        EXPECT_EQ(DateTime::Parse(*moment.Format("G", *culture), *culture), moment);
    }
    EXPECT_EQ(DateTime::Parse("07/22/2025 00:00:01", german), moment); // invariant fallback
    // Parse accepts surrounding spaces and a bare ISO date. ParseExact is stricter: with "G" a
    // date without a time is refused below.
    EXPECT_EQ(DateTime::Parse(" 2025-07-22 "), moment.Date());
    const auto utc = DateTime::Parse("2025-07-22T00:00:01.0000000Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    // The parsed value is UTC and moment is Unspecified, yet they compare equal: equality looks at
    // the ticks and not at the kind, which is why the kind has its own check.
    EXPECT_EQ(*utc, moment);
    // PM adds 12 to hours 1 to 11, so 1:05 becomes 13:05, while 12 AM means hour 0. The second
    // input also shows that the marker may be in lower case.
    EXPECT_EQ(DateTime::ParseExact("7/22/2025 1:05:00 PM", "G", us),
              At({.year = 2025, .month = 7, .day = 22, .hour = 13, .minute = 5}));
    EXPECT_EQ(DateTime::ParseExact("7/22/2025 12:05:00 am", "G", us),
              At({.year = 2025, .month = 7, .day = 22, .minute = 5}));
    // In turn: empty text, month 13, 30 February, a missing time, trailing text and a two-digit
    // year where four digits are required.
    for (const char* bad : {"", "13/01/2025 00:00:00", "02/30/2025 00:00:00", "07/22/2025",
                            "07/22/2025 00:00:01 extra", "07/22/25 00:00:01"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::ParseExact(bad, "G", invariant));
    }
}

} // namespace
} // namespace engine
