#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;
constexpr std::int64_t kHour = TimeSpan::kTicksPerHour;
constexpr std::int64_t kMinute = TimeSpan::kTicksPerMinute;
constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;

TEST(TimeSpan, FormatsTheConstantAndGeneralForms) {
    const Culture& german = *Culture::Find("de-DE");
    struct Row {
        std::int64_t ticks;
        const char* constant;
        const char* shortGeneral;
        const char* longGeneral;
    };
    const std::vector<Row> rows = {
        {0, "00:00:00", "0:00:00", "0:00:00:00.0000000"},
        {90 * kSecond, "00:01:30", "0:01:30", "0:00:01:30.0000000"},
        {kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 5'000'000, "1.02:03:04.5000000",
         "1:2:03:04.5", "1:02:03:04.5000000"},
        {-(26 * kHour + 1), "-1.02:00:00.0000001", "-1:2:00:00.0000001", "-1:02:00:00.0000001"},
        {125 * kHour, "5.05:00:00", "5:5:00:00", "5:05:00:00.0000000"},
        {TimeSpan::MinValue().Ticks(), "-10675199.02:48:05.4775808", "-10675199:2:48:05.4775808",
         "-10675199:02:48:05.4775808"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.constant);
        const TimeSpan span(row.ticks);
        EXPECT_EQ(span.ToString(), row.constant);
        for (const char* format : {"", "c", "t", "T"}) EXPECT_EQ(span.Format(format), row.constant);
        EXPECT_EQ(span.Format("g"), row.shortGeneral);
        EXPECT_EQ(span.Format("G"), row.longGeneral);
        EXPECT_EQ(TimeSpan::Parse(row.constant), span);
    }
    EXPECT_EQ(TimeSpan(kSecond / 2).Format("G", german), "0:00:00:00,5000000");
    EXPECT_FALSE(TimeSpan().Format("hh\\:mm"));
}

TEST(TimeSpan, ParsesTheConstantFormAndRefusesOthers) {
    struct Row {
        const char* text;
        std::optional<std::int64_t> ticks;
    };
    const std::vector<Row> rows = {
        {"3", 3 * kDay},
        {" 1:2 ", kHour + 2 * kMinute},
        {"23:59:59", 23 * kHour + 59 * kMinute + 59 * kSecond},
        {"-0:00:01.5", -(kSecond + kSecond / 2)},
        {"2.00:00:00.1234567", 2 * kDay + 1234567},
        {"24:00:00", std::nullopt},
        {"1:60", std::nullopt},
        {"1:2:60", std::nullopt},
        {"0:00:00.12345678", std::nullopt},
        {"1.5", std::nullopt},
        {"1:", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"10675200", std::nullopt},
        {"00:00:00 x", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto span = TimeSpan::Parse(row.text);
        ASSERT_EQ(span.has_value(), row.ticks.has_value());
        if (span) {
            EXPECT_EQ(span->Ticks(), *row.ticks);
        }
    }
}

TEST(TimeSpan, PartsKeepTheSignAndSumsSaturate) {
    const auto span = -TimeSpan::FromHours(1.5);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -30);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -90);
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1); // rounded to the nearest tick
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
}

} // namespace
} // namespace engine
