#include "engine/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(NumberText, InvariantDoublesAreTheShortestRoundTripText) {
    struct Row {
        double value;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.5, "1.5"},
        {-60, "-60"},
        {100, "100"},
        {0, "0"},
        {-0.0, "-0"},
        {123456789.125, "123456789.125"},
        {1e16, "10000000000000000"},
        {1e17, "1E+17"},
        {1e20, "1E+20"},
        {1.5e300, "1.5E+300"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        const auto text = NumberText::Invariant(row.value);
        EXPECT_EQ(text, row.expected);
        const auto back = NumberText::ParseDouble(text);
        ASSERT_TRUE(back);
        if (!std::isnan(row.value)) {
            EXPECT_EQ(*back, row.value);
        }
    }
}

TEST(NumberText, FloatsUseTheirOwnShortestDigits) {
    EXPECT_EQ(NumberText::Invariant(0.1f), "0.1");
    EXPECT_EQ(NumberText::Invariant(16777216.0f), "16777216");
    EXPECT_EQ(NumberText::Invariant(1e9f), "1E+09");
    EXPECT_EQ(NumberText::Invariant(1.0f / 3.0f), "0.33333334");
}

TEST(NumberText, StandardAndCustomFormats) {
    const Culture& invariant = Culture::Invariant();
    const Culture& german = *Culture::Find("de-DE");
    struct Row {
        std::optional<std::string> actual;
        std::optional<std::string> expected;
    };
    const std::vector<Row> rows = {
        // Custom patterns round the 15-digit decimal form half away from zero.
        {NumberText::Format(1.5, "0.00", invariant), "1.50"},
        {NumberText::Format(1.005, "0.00", invariant), "1.01"},
        {NumberText::Format(0.125, "0.00", invariant), "0.13"},
        {NumberText::Format(2.5, "0", invariant), "3"},
        {NumberText::Format(-0.001, "0.00", invariant), "-0.00"},
        {NumberText::Format(1234567.891, "#,##0.00", invariant), "1,234,567.89"},
        {NumberText::Format(1234567.891, "#,##0.00", german), "1.234.567,89"},
        {NumberText::Format(0.5, "#.##", invariant), ".5"},
        {NumberText::Format(2.0, "0.##", invariant), "2"},
        {NumberText::Format(12345.0, "00", invariant), "12345"},
        {NumberText::Format(7.0, "000", invariant), "007"},
        {NumberText::Format(1.23, "0.00' pts'", invariant), "1.23 pts"},
        {NumberText::Format(5, "0.00", invariant), "5.00"},
        {NumberText::Format(-4, "#", invariant), "-4"},
        {NumberText::Format(0, "#", invariant), ""},
        {NumberText::Format(1e20, "0.00", invariant), "100000000000000000000.00"},
        // Fixed forms are correctly rounded from the exact binary value.
        {NumberText::Format(3.14159, "F2", invariant), "3.14"},
        {NumberText::Format(0.125, "F2", invariant), "0.12"},
        {NumberText::Format(1234.5, "N1", invariant), "1,234.5"},
        {NumberText::Format(1234.5, "F", german), "1234,50"},
        {NumberText::Format(1234567, "N0", invariant), "1,234,567"},
        {NumberText::Format(42, "F1", invariant), "42.0"},
        // Integer forms.
        {NumberText::Format(7, "D2", invariant), "07"},
        {NumberText::Format(-7, "D3", invariant), "-007"},
        {NumberText::Format(std::int64_t{-1}, "X", invariant), "FFFFFFFFFFFFFFFF"},
        {NumberText::Format(static_cast<std::int16_t>(-1), "x", invariant), "ffff"},
        {NumberText::Format(255, "x4", invariant), "00ff"},
        {NumberText::Format(123456, "G3", invariant), "1.23E+05"},
        {NumberText::Format(std::numeric_limits<std::int64_t>::min(), "", invariant),
         "-9223372036854775808"},
        // General forms with a precision.
        {NumberText::Format(123.456, "G4", invariant), "123.5"},
        {NumberText::Format(0.1, "R", invariant), "0.1"},
        {NumberText::Format(1.5, "G", german), "1,5"},
        // Formats that do not apply.
        {NumberText::Format(1.5, "D2", invariant), std::nullopt},
        {NumberText::Format(1.5, "X", invariant), std::nullopt},
        {NumberText::Format(1, "R", invariant), std::nullopt},
        {NumberText::Format(1, "Q", invariant), std::nullopt},
        {NumberText::Format(1, "F100", invariant), std::nullopt},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].actual, rows[i].expected);
    }
}

TEST(NumberText, ParsesCultureNumbersAndRefusesGarbage) {
    const Culture& invariant = Culture::Invariant();
    const Culture& german = *Culture::Find("de-DE");
    struct Row {
        const char* text;
        const Culture* culture;
        std::optional<double> expected;
    };
    const std::vector<Row> rows = {
        {"1.5", &invariant, 1.5},
        {"  -1.5E+3 ", &invariant, -1500},
        {"1,234.5", &invariant, 1234.5},
        {"1,5", &german, 1.5},
        {"1.234,5", &german, 1234.5},
        {".5", &invariant, 0.5},
        {"+2", &invariant, 2},
        {"1e999", &invariant, std::numeric_limits<double>::infinity()},
        {"-1e999", &invariant, -std::numeric_limits<double>::infinity()},
        {"1e-999", &invariant, 0.0},
        {"Infinity", &invariant, std::numeric_limits<double>::infinity()},
        {"", &invariant, std::nullopt},
        {"-", &invariant, std::nullopt},
        {"1.5x", &invariant, std::nullopt},
        {"1e", &invariant, std::nullopt},
        {"0x10", &invariant, std::nullopt},
        {"1,5", &invariant, 15}, // a group separator where the culture puts one
        {"1.5", &german, 15},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(NumberText::ParseDouble(row.text, *row.culture), row.expected);
    }
    EXPECT_TRUE(std::isnan(*NumberText::ParseDouble("NaN")));

    EXPECT_EQ(NumberText::ParseInteger(" 42 "), 42);
    EXPECT_EQ(NumberText::ParseInteger("-9223372036854775808"),
              std::numeric_limits<std::int64_t>::min());
    for (const char* bad : {"", "+-5", "9223372036854775808", "4.2", "12a", "+"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(NumberText::ParseInteger(bad));
    }
}

} // namespace
} // namespace engine
