#include "engine/text/Version.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Version, ComparesPartByPartWithMissingPartsLowest) {
    struct Row {
        const char* higher;
        const char* lower;
    };
    const std::vector<Row> rows = {
        {"1.0.51", "1.0.50"},  {"1.0.50.0", "1.0.50"}, {"1.1", "1.0.99"}, {"1.2.0", "1.2"},
        {"2.0", "1.99.99.99"}, {"1.4.1", "1.4.0"},     {"1.10", "1.9"},   {"1.0.0.1", "1.0.0.0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.higher) + " > " + row.lower);
        const auto higher = Version::Parse(row.higher);
        const auto lower = Version::Parse(row.lower);
        ASSERT_TRUE(higher && lower);
        EXPECT_GT(*higher, *lower);
        EXPECT_LT(*lower, *higher);
        EXPECT_NE(*higher, *lower);
    }
    EXPECT_EQ(*Version::Parse("1.4.0"), *Version::Parse("1.4.0"));
    EXPECT_LE(*Version::Parse("1.4.0"), *Version::Parse("1.4.0"));
}

TEST(Version, ParsesTwoToFourWholeParts) {
    const auto full = Version::Parse("1.2.3.4");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Major(), 1);
    EXPECT_EQ(full->Minor(), 2);
    EXPECT_EQ(full->Build(), 3);
    EXPECT_EQ(full->Revision(), 4);
    EXPECT_EQ(full->ToString(), "1.2.3.4");
    EXPECT_EQ(Version::Parse(" 1 . 2 ")->ToString(), "1.2");
    EXPECT_EQ(Version::Parse("1.0.50")->Revision(), -1);
    EXPECT_EQ(Version(1, 4, 0).ToString(), "1.4.0");
    for (const char* bad : {"1.0.50-beta", "1", "", "1..2", "1.2.3.4.5", "-1.0", "1.-2", "a.b",
                            "1.2.", ".1.2", "1.2147483648", "v1.2"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Version::Parse(bad));
    }
}

} // namespace
} // namespace engine
