#include "engine/text/TextFormat.h"

#include "engine/application/Application.h"
#include "engine/log/EngineLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

const DateTime kMoment = *DateTime::FromParts(
    {.year = 2026, .month = 12, .day = 20, .hour = 13, .minute = 30, .second = 5});

/// Makes a culture current for one scope.
class ScopedCulture {
public:
    explicit ScopedCulture(const char* name) { Culture::SetCurrent(Culture::Find(name)); }
    ~ScopedCulture() { Culture::SetCurrent(nullptr); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;
};

TEST(TextFormat, FillsItemsTheWayTheGameTextsExpect) {
    struct Row {
        std::string expected;
        std::string actual;
    };
    const std::vector<Row> rows = {
        {"Hint Amount :3", TextFormat::FormatInvariant("Hint Amount :{0}", 3)},
        {"Consent for 755 is True",
         TextFormat::FormatInvariant("Consent for {0} is {1}", 755, true)},
        {"Banner ad enabled = False",
         TextFormat::FormatInvariant("Banner ad enabled = {0}", false)},
        {"CH2Q10P3", TextFormat::FormatInvariant("CH{0}Q{1}P{2}", 2, 10, 3)},
        {"05:07:09", TextFormat::FormatInvariant("{0:D2}:{1:D2}:{2:D2}", 5, 7, 9)},
        {"125:00:59", TextFormat::FormatInvariant("{0:D2}:{1:D2}:{2:D2}", 125, 0, 59)},
        {"1.50", TextFormat::FormatInvariant("{0:0.00}", 1.5)},
        {"1.50k", TextFormat::FormatInvariant("{0:0.00}{1}", "1.50", "k")},
        {"Revenue in dollars: 0.0015",
         TextFormat::FormatInvariant("Revenue in dollars: {0}", 0.0015)},
        {"Timer has started at 12/20/2026 13:30:05.",
         TextFormat::FormatInvariant("Timer has started at {0:G}.", kMoment)},
        {"EventTimer 1.02:03:04",
         TextFormat::FormatInvariant("EventTimer {0}",
                                     TimeSpan(TimeSpan::kTicksPerDay + 2 * TimeSpan::kTicksPerHour +
                                              3 * TimeSpan::kTicksPerMinute +
                                              4 * TimeSpan::kTicksPerSecond))},
        {"Duration: 0:00:01:30.0000000",
         TextFormat::FormatInvariant("Duration: {0:G}", TimeSpan::FromSeconds(90))},
        {"minVersion 1.4.0",
         TextFormat::FormatInvariant("minVersion {0}", *Version::Parse("1.4.0"))},
        {"{literal} 7", TextFormat::FormatInvariant("{{literal}} {0}", 7)},
        {"[   42|42   ]", TextFormat::FormatInvariant("[{0,5}|{0,-5}]", 42)},
        {"[  \u00e9t\u00e9]", TextFormat::FormatInvariant("[{0,5}]", "\u00e9t\u00e9")},
        {"second first", TextFormat::FormatInvariant("{1} {0}", "first", "second")},
        {"-1 ff FFFFFFFF", TextFormat::FormatInvariant("{0} {1:x} {2:X}", -1, 255, -1)},
        {"18446744073709551615",
         TextFormat::FormatInvariant("{0}", std::numeric_limits<std::uint64_t>::max())},
        {"x=", TextFormat::FormatInvariant("x={0}", static_cast<const char*>(nullptr))},
        {"no items", TextFormat::FormatInvariant("no items")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST(TextFormat, CurrentCultureDecidesSeparatorsAndDatePatterns) {
    struct Row {
        const char* culture;
        std::string twoDecimals;
        std::string general;
    };
    const std::vector<Row> rows = {
        {"", "1234.50", "12/20/2026 13:30:05"},
        {"en-US", "1234.50", "12/20/2026 1:30:05 PM"},
        {"de-DE", "1234,50", "20.12.2026 13:30:05"},
        {"tr-TR", "1234,50", "20.12.2026 13:30:05"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.culture);
        ScopedCulture culture(row.culture);
        EXPECT_EQ(TextFormat::Format("{0:0.00}", 1234.5), row.twoDecimals);
        EXPECT_EQ(TextFormat::Format("{0:G}", kMoment), row.general);
        // The invariant form never follows the current culture.
        EXPECT_EQ(TextFormat::FormatInvariant("{0}", 0.5), "0.5");
    }
}

TEST(TextFormat, CurrentCultureFollowsTheDeviceUntilChosen) {
    ApplicationFacts facts;
    facts.uiCultureName = "de-CH";
    Application::Reset(facts);
    EXPECT_EQ(Culture::Current().name, "de-DE");
    facts.uiCultureName = "xx-YY";
    Application::Reset(facts);
    EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
    {
        ScopedCulture chosen("fr-FR");
        EXPECT_EQ(Culture::Current().name, "fr-FR");
    }
    Application::Reset();
    EXPECT_EQ(Culture::Current().name, "en-US");
    EXPECT_EQ(Culture::Find("de-AT")->name, "de-DE");
    EXPECT_EQ(Culture::Find("xx-YY"), nullptr);
    EXPECT_EQ(Culture::Find(""), &Culture::Invariant());
}

TEST(TextFormat, MalformedFormatsAreLoggedAndLeaveTheirItemsAsWritten) {
    struct Row {
        const char* format;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"value {1}", "value {1}"},
        {"value {0:D2}", "value {0:D2}"}, // D does not apply to a
                                          // double
        {"value {0", "value {0"},
        {"value } {0}", "value } 1.5"},
        {"value {x}", "value {x}"},
        {"value {0,}", "value {0,}"},
        {"value {0:Q}", "value {0:Q}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.format);
        LogCapture log;
        const std::array<FormatArgument, 1> arguments{FormatArgument(1.5)};
        EXPECT_EQ(TextFormat::FormatList(Culture::Invariant(), row.format, arguments),
                  row.expected);
        ASSERT_EQ(log.Count(LogSeverity::Error), 1);
        EXPECT_NE(log.Entries().front().message.find(row.format), std::string::npos);
        EXPECT_FALSE(TextFormat::TryFormatList(Culture::Invariant(), row.format, arguments));
    }
}

TEST(TextFormat, BooleansReadTrueAndFalse) {
    EXPECT_EQ(TextFormat::BoolText(true), "True");
    EXPECT_EQ(TextFormat::BoolText(false), "False");
    // A format does not change them.
    EXPECT_EQ(TextFormat::FormatInvariant("{0:D2}", true), "True");
}

} // namespace
} // namespace engine
