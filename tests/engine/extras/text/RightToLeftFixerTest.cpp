#include "engine/extras/text/RightToLeftFixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(RightToLeftFixer, TurnsLogicalOrderIntoDisplayOrder) {
    struct Row {
        const char* name;
        std::string logical;
        TextDirection base;
        std::string display;
    };
    const std::vector<Row> rows = {
        {"latin stays", "Level 7", TextDirection::Auto, "Level 7"},
        {"empty", "", TextDirection::Auto, ""},
        {"hebrew word reversed", "\u05E9\u05DC\u05D5\u05DD", TextDirection::Auto,
         "\u05DD\u05D5\u05DC\u05E9"},
        // Numbers inside right-to-left text keep their digit order.
        {"hebrew then number", "\u05E8\u05DE\u05D4 12", TextDirection::RightToLeft,
         "12 \u05D4\u05DE\u05E8"},
        {"number then hebrew", "12 \u05E8\u05DE\u05D4", TextDirection::RightToLeft,
         "\u05D4\u05DE\u05E8 12"},
        // A latin run keeps its order and place inside the right-to-left line.
        {"mixed in a right-to-left line", "\u05E9\u05DC\u05D5\u05DD world 123",
         TextDirection::RightToLeft, "world 123 \u05DD\u05D5\u05DC\u05E9"},
        {"mixed in a left-to-right line", "abc \u05E9\u05DC\u05D5\u05DD 123", TextDirection::Auto,
         "abc 123 \u05DD\u05D5\u05DC\u05E9"},
        {"forced left to right", "\u05E9\u05DC\u05D5\u05DD abc", TextDirection::LeftToRight,
         "\u05DD\u05D5\u05DC\u05E9 abc"},
        // Arabic letters take their joined forms; lam and alef become one ligature.
        {"lam alef ligature", "\u0644\u0627", TextDirection::Auto, "\uFEFB"},
        {"arabic word shaped", "\u0633\u0644\u0627\u0645", TextDirection::Auto,
         "\uFEE1\uFEFC\uFEB3"},
        {"lines keep their order", "\u05D0\u05D1\nabc\n\u05D2\u05D3", TextDirection::Auto,
         "\u05D1\u05D0\nabc\n\u05D3\u05D2"},
        {"invalid utf-8 unchanged", "\xFF\xFE \u05D0", TextDirection::Auto, "\xFF\xFE \u05D0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RightToLeftFixer::Fix(row.logical, row.base), row.display);
    }
}

} // namespace
} // namespace engine
